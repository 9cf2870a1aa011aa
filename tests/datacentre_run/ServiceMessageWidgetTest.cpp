// The data service's messages to a running widget: pause, resume, lost connection and
// progress text.
#include <gtest/gtest.h>

#include <thread>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "tests/datacentre_run/RunFixture.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CSimpleTextWidget.h"

namespace {

using test::DataCentreRunTest;

// Supplies a run whose request has two known positions, 600000 at index 0 and 600001 at index 1.
// The pause tests depend on that order, because a pause is located by the place of its code in the
// request.
class DataCentreServiceAsyncTest : public DataCentreRunTest
{
protected:
    // A K-line download of SH 600000 and 600001.
    void startTwo()
    {
        DM::CSuppleDialogTreeItem* sh = probe().mainTree()->marketItem(QStringLiteral("SH"));
        ASSERT_NE(sh, nullptr);
        for (DM::CSuppleDialogTreeItem* c : sh->childList())
            if (c->text() == QStringLiteral("股票"))
                c->setCheckState(Qt::Checked);
        // No stock text is given, so the codes come from the node checked in the tree.
        ASSERT_TRUE(startWith("", "getHistoryDataAsync2"));
        ASSERT_EQ(ds->calls("getHistoryDataAsync2").back().request.codes,
                  std::vector<std::vector<std::string>>({{"600000", "600001"}}));
    }
};

// The position named by a pause becomes an offset that is added to later reports, so the shown
// progress carries on after a resume instead of beginning again.
TEST_F(DataCentreServiceAsyncTest, PauseAtANamedPositionThenResumeByPress)
{
    startTwo();
    // The message names the code as the library does, X600001. The position is found only if the
    // request's codes are translated the same way before comparing.
    ds->setStockCodeInOrvo("SH", "600001", "X600001");
    widget()->onReceiveMsg(1, "SH.X600001");
    EXPECT_TRUE(probe().paused());
    EXPECT_EQ(status(), QStringLiteral("暂停补充"));
    EXPECT_EQ(probe().statusLine()->colorKey(), QStringLiteral("clr_global_rise"));
    EXPECT_TRUE(statusShown());
    EXPECT_EQ(startText(), QStringLiteral("继续"));
    EXPECT_EQ(probe().progressOffset(), 1);
    // This bars a resume by message 27 but not one by the button, as the press below shows.
    EXPECT_FALSE(probe().resumeAllowed());

    start();  // resume: nothing new is started
    EXPECT_FALSE(probe().paused());
    EXPECT_TRUE(probe().downloading());
    EXPECT_EQ(startText(), QStringLiteral("暂停"));
    EXPECT_FALSE(probe().kindList()->isEnabled());
    EXPECT_EQ(ds->count("getHistoryDataAsync2"), 1);
    // The offset of 1 is added to both numbers: 2 + 1 = 3 done of 5 + 1 = 6.
    report("getHistoryDataAsync2", 5, 2);
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... 3/6"));

    // A second pause adds its position.
    widget()->onReceiveMsg(1, "SH.X600001");
    // The code is at index 1 again, and 1 + 1 = 2.
    EXPECT_EQ(probe().progressOffset(), 2);
    start();
    // 1 of 1 completes the run. Completion also sets the offset back to 0, so the next run does
    // not begin with the positions of this one.
    report("getHistoryDataAsync2", 1, 1);
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_EQ(probe().progressOffset(), 0);
    EXPECT_EQ(finished(), 1);
}

// Neither message can pause the run, and both hide the status and put the start caption back. Only
// the text without a dot also ends the download and unlocks the kind list.
TEST_F(DataCentreServiceAsyncTest, PauseMessagesWithoutAPositionOfTheRequest)
{
    startTwo();
    widget()->onReceiveMsg(1, "SZ.000002");  // no item of the request
    EXPECT_FALSE(probe().paused());
    EXPECT_FALSE(statusShown());
    EXPECT_EQ(startText(), QStringLiteral("开始"));
    // No item matched, so the offset equals the number of items in the request, 2.
    EXPECT_EQ(probe().progressOffset(), 2);
    EXPECT_TRUE(probe().downloading());

    widget()->onReceiveMsg(1, "nodot");
    EXPECT_FALSE(probe().paused());
    EXPECT_FALSE(statusShown());
    EXPECT_EQ(startText(), QStringLiteral("开始"));
    EXPECT_FALSE(probe().downloading());
    EXPECT_TRUE(probe().kindList()->isEnabled());
}

// The stop leaves stopRequested set and the next pause message uses it up: the flag is cleared and
// the message does not pause, although it names a position of the request.
TEST_F(DataCentreServiceAsyncTest, PauseNoticeAfterTheUsersStop)
{
    startTwo();
    cancel();
    EXPECT_TRUE(probe().stopRequested());
    widget()->onReceiveMsg(1, "SH.600000");
    EXPECT_FALSE(probe().paused());
    EXPECT_FALSE(statusShown());
    EXPECT_FALSE(probe().stopRequested());
    EXPECT_EQ(startText(), QStringLiteral("开始"));
}

TEST_F(DataCentreServiceAsyncTest, LostConnectionStaysPausedUntilTheNextReport)
{
    startTwo();
    // The text does not matter for code 0. The same kind of text under code 1 would have ended the
    // run.
    widget()->onReceiveMsg(0, "no dot here");
    EXPECT_TRUE(probe().paused());
    EXPECT_TRUE(probe().downloading());
    EXPECT_EQ(status(), QStringLiteral("当前未与服务器连接,请检查网络状态!"));
    EXPECT_TRUE(statusShown());
    EXPECT_EQ(startText(), QStringLiteral("继续"));
    EXPECT_FALSE(probe().kindList()->isEnabled());

    report("getHistoryDataAsync2", 2, 1);
    EXPECT_FALSE(probe().paused());
    EXPECT_EQ(startText(), QStringLiteral("暂停"));
    // 1 of 2 is shown as reported, since a lost connection adds no offset.
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... 1/2"));
    EXPECT_FALSE(probe().kindList()->isEnabled());
}

// An idle widget must not become paused, or the next press would be taken for a resume of a run
// that does not exist.
TEST_F(DataCentreServiceAsyncTest, NoticesForAnIdleWidgetChangeNothing)
{
    widget()->onReceiveMsg(0, "");
    widget()->onReceiveMsg(1, "SH.600000");
    EXPECT_FALSE(probe().paused());
    EXPECT_EQ(status(), QString());
    emit widget()->sigUpdateSuppleBtnAndState();
    test::flushEvents();
    EXPECT_EQ(startText(), QStringLiteral("补充"));
    EXPECT_TRUE(probe().kindList()->isEnabled());
    start();  // no selection: only the tip, not a resume
    EXPECT_FALSE(probe().downloading());
}

// Resume message 27 acts only when the press would resume: paused, and the pause was not
// the service's own (which clears resume allowed).
TEST_F(DataCentreServiceAsyncTest, ResumeMessageTable)
{
    // paused and allowed describe the widget after the notice and before message 27; resumes tells
    // whether 27 then ends the pause.
    struct Row
    {
        const char* name;
        int code;  // the notice before 27, or -1 for none
        const char* text;
        bool paused, allowed, resumes;
    };
    const Row rows[] = {
        {"lost connection", 0, "", true, true, true},
        {"service pause", 1, "SH.600000", true, false, false},
        {"running", -1, "", false, true, false},
        {"pause at no position", 1, "nodot", false, false, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!probe().downloading())
            startTwo();
        ++n;
        if (row.code >= 0)
            widget()->onReceiveMsg(row.code, row.text);
        EXPECT_EQ(probe().paused(), row.paused);
        EXPECT_EQ(probe().resumeAllowed(), row.allowed);
        const int calls = ds->count("getHistoryDataAsync2");
        widget()->onReceiveMsg(27, "");
        // Both halves are needed: a row that was never paused is also unpaused after 27 and must
        // not count as resumed.
        EXPECT_EQ(!probe().paused() && row.paused, row.resumes);
        if (row.resumes) {
            EXPECT_EQ(startText(), QStringLiteral("暂停"));
            EXPECT_TRUE(probe().downloading());
        }
        // A resume continues the run at hand, so message 27 must not lead to another library call
        // in any row.
        EXPECT_EQ(ds->count("getHistoryDataAsync2"), calls);
        cancel();
        ds->clear();
    }
    EXPECT_EQ(n, 4);
}

// Code 5 carries numbers separated by underscores, the total first and the done count second:
// 6_2_3_SH600000 shows 2/6, and 6_6 completes the run.
TEST_F(DataCentreServiceAsyncTest, ProgressMessages)
{
    startTwo();
    widget()->onReceiveMsg(5, "x_y");  // not numbers: ignored, not a completion
    widget()->onReceiveMsg(5, "7");
    test::flushEvents();
    EXPECT_TRUE(probe().downloading());
    widget()->onReceiveMsg(5, "6_2_3_SH600000");
    test::flushEvents();
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... 2/6"));
    // From another thread it is handed to the widget's thread first.
    std::thread([w = widget()] { w->onReceiveMsg(5, "6_6"); }).join();
    // The join shows that onReceiveMsg has returned, yet the run is still alive: the completing
    // message waits in this thread's event queue until the flush.
    EXPECT_TRUE(probe().downloading());
    test::flushEvents();
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_EQ(finished(), 1);
}

}  // namespace
