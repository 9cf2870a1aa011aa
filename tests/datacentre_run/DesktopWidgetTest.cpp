// The dialog as a user sees it during a run: the buttons stay where the mouse found them,
// and every text is drawn whole at the theme's size.
#include <gtest/gtest.h>

#include <map>

#include "tests/datacentre_run/RunFixture.h"
#include "tests/support/ReadableTexts.h"
#include "ux/CMediumNormalButton.h"

namespace {

class DataCentreDesktopTest : public test::DataCentreRunTest
{
protected:
    void SetUp() override
    {
        DataCentreRunTest::SetUp();
        dialog->show();
        test::flushEvents();
    }

    // Where each button sits in the dialog, by its text at the start.
    std::map<int, QPoint> buttonPlaces() const
    {
        std::map<int, QPoint> places;
        for (UX::CMediumNormalButton* b : widget()->findChildren<UX::CMediumNormalButton*>())
            places[b->id()] = b->mapTo(dialog.get(), QPoint(0, 0));
        return places;
    }
};

}  // namespace

TEST_F(DataCentreDesktopTest, ButtonsStayPutBeforeDuringAndAfterARun)
{
    const std::map<int, QPoint> idle = buttonPlaces();
    ASSERT_EQ(idle.size(), 6u);
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    test::flushEvents();
    EXPECT_FALSE(statusShown());
    EXPECT_EQ(buttonPlaces(), idle) << "started, status hidden";
    report("getHistoryDataAsync2", 10, 3, "SH600000");
    ASSERT_TRUE(statusShown());
    ASSERT_TRUE(barShown());
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "running, status and bar shown";
    report("getHistoryDataAsync2", 10, 10, "SH600001");
    ASSERT_FALSE(barShown());
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "done";

    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2", 2));
    report("getHistoryDataAsync2", -1, 0, "failed");
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "failed";
}

TEST_F(DataCentreDesktopTest, EveryTextAtTheThemeSizeAndWhole)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    report("getHistoryDataAsync2", 12, 3, "SH600000");
    ASSERT_TRUE(statusShown());
    test::flushEvents();
    test::expectReadableTexts(widget());  // the panel; the frame's title has a font of its own
}
