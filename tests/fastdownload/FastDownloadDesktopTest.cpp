// What a user sees and types: buttons that stay put during a run, a time typed digit by
// digit, and every text at the theme's size.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <map>
#include <memory>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "tests/support/EventWait.h"
#include "tests/support/FastDownloadDataWidgetProbe.h"
#include "tests/fastdownload/FastDownloadRunFixture.h"
#include "tests/support/ReadableTexts.h"
#include "tests/support/RecordingDataSource.h"
#include "ux/CMessageTip.h"
#include "ux/CProgressBar.h"

using DM::CFastDownloadDataWidget;

namespace {

const char* const kHistory = test::kFastHistoryCall;

// The widget in a window of the host's size, laid out and on screen.
class FastDownloadDesktop : public test::FastDownloadRunFixture
{
protected:
    FastDownloadDesktop()
    {
        w->resize(900, 560);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(test::waitUntil([this] { return w->isActiveWindow(); }));
        test::flushEvents();
    }

    // Where each button sits in the window, by id.
    std::map<int, QPoint> buttonPlaces() const
    {
        std::map<int, QPoint> places;
        for (auto id : {DM::kFastPickButton, DM::kFastStartButton, DM::kFastSelectAllButton,
                        DM::kFastClearAllButton})
            places[id] = probe().button(id)->mapTo(w.get(), QPoint(0, 0));
        return places;
    }
};

}  // namespace

TEST_F(FastDownloadDesktop, ButtonsStayPutBeforeDuringAndAfterARun)
{
    w->stockTree()->marketItem(QStringLiteral("SF"))->setCheckState(Qt::Checked);
    probe().box(DM::kFastMin1Box)->click();
    const std::map<int, QPoint> idle = buttonPlaces();

    probe().button(DM::kFastStartButton)->click();
    ASSERT_TRUE(ds->waitForCount(kHistory, 1));
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "started";
    reportFromThread(2, 1);
    ASSERT_FALSE(probe().statusLabel()->isHidden());
    ASSERT_FALSE(w->progressBar()->isHidden());
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "running, status shown";
    reportFromThread(2, 2);
    ASSERT_FALSE(w->isDownloading());
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "done";

    probe().button(DM::kFastStartButton)->click();
    ASSERT_TRUE(ds->waitForCount(kHistory, 2));
    probe().button(DM::kFastStartButton)->click();  // stopped by the user
    test::flushEvents();
    EXPECT_EQ(buttonPlaces(), idle) << "stopped";
}

TEST_F(FastDownloadDesktop, TimeOfDayIsTypedDigitByDigit)
{
    probe().box(DM::kFastTimedBox)->click();
    QTimeEdit* edit = w->timeEdit();
    ASSERT_TRUE(edit->isEnabled());
    const struct
    {
        const char* keys;
        QTime time;
    } cases[] = {
        {"0930", QTime(9, 30)},
        {"1505", QTime(15, 5)},
        {"2359", QTime(23, 59)},
        {"0000", QTime(0, 0)},
    };
    for (const auto& c : cases) {
        edit->setTime(QTime(12, 34));
        // A click into the hour field, as the user starts typing: the edit has the focus.
        QTest::mouseClick(edit->findChild<QLineEdit*>(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(4, edit->height() / 2));
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit->time(), c.time) << c.keys << " shows " << edit->text().toStdString();
    }
}

TEST_F(FastDownloadDesktop, EveryTextAtTheThemeSizeAndWhole)
{
    probe().statusLabel()->setText(QStringLiteral("正在下载SFag2711"));
    probe().statusLabel()->show();
    test::expectReadableTexts(w.get());
}
