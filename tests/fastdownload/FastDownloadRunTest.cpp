/*
 * Drives the fast-download widget through whole runs: start, progress, completion, failure, stop,
 * dropped connection, repeat and timed start. A test picks instruments and boxes, presses start,
 * waits until the data source has recorded a request, and then answers it through its callback.
 * Requests are sent off the test's thread and reports are handed back through the event loop, so
 * waitCalls has to come before reading or answering a request. Timer slots are called directly
 * instead of waiting for the timers to fire.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimeEdit>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "tests/support/EventWait.h"
#include "tests/support/FastDownloadDataWidgetProbe.h"
#include "tests/fastdownload/FastDownloadRunFixture.h"
#include "tests/support/FastDownloadFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingDataSource.h"
#include "ux/CMessageTip.h"
#include "ux/CProgressBar.h"
#include "ux/CSpinBox.h"

using DM::CFastDownloadDataWidget;

namespace {

const char* const kHistory = test::kFastHistoryCall;

qint64 localMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
}

// The first line is the heading, which the reader drops. What remains is one row with three SZ
// codes, so a fund stage expects 3 and ends with a report of 3 out of 3.
const QByteArray kFundFile =
    "key1,key2,mother,a,b\n"
    "161022,x,161022.SZ,150152.SZ,150153.SZ\n";

class FastDownloadRunAsync : public test::FastDownloadRunFixture
{
};

}  // namespace

// Each refusal shows exactly one tip, anchored at the start button, and leaves the widget idle.
TEST_F(FastDownloadRunAsync, RefusedStartsShowTheirTipAtTheStartButton)
{
    struct Case
    {
        std::vector<DM::EFastDownloadControlId> boxes;
        bool instruments;
        bool addData;
        const char* tip;
    };
    const Case cases[] = {
        {{}, true, false, "请指定需要下载的周期"},
        {{DM::kFastMin1Box}, false, false, "请指定需要下载的股票"},
        {{DM::kFastNonDateBox}, false, true, "请指定需要下载的股票"},
        {{DM::kFastNonDateBox}, true, false, "下载方式不正确"},
    };
    for (const Case& k : cases) {
        // A click toggles a box, so a widget kept from the previous row would carry its ticks into
        // the next one.
        w = std::make_unique<CFastDownloadDataWidget>();
        w->createTree();
        tips.clear();
        for (auto id : k.boxes)
            tick(id);
        if (k.instruments)
            chooseSF();
        if (k.addData)
            w->stockTree()->addDataItem(QStringLiteral("分级基金"), false);
        pressStart();
        // The checks below read the last tip, so the test has to end here if there is none.
        ASSERT_EQ(tips.tips().size(), 1) << k.tip;
        EXPECT_EQ(tips.lastText(), QString::fromUtf8(k.tip));
        EXPECT_EQ(tips.tips().last().anchor.data(), probe().button(DM::kFastStartButton));
        EXPECT_EQ(tips.tips().last().alignment, 64);
        EXPECT_FALSE(w->isDownloading());
    }
    // Lets queued work run first; a request still waiting in the event loop would otherwise escape
    // the count of zero.
    test::flushEvents();
    EXPECT_EQ(ds->count(kHistory), 0);
}

// Follows a run of two periods over the two SF codes. The second request goes out after the first
// has ended, and a run that ends by itself does not call stopDownload.
TEST_F(FastDownloadRunAsync, PeriodRunSendsOneRequestAtATimeAndCompletes)
{
    chooseSF();
    tick(DM::kFastMin1Box);
    tick(DM::kFastDayBox);
    pressStart();
    EXPECT_TRUE(w->isDownloading());
    EXPECT_EQ(probe().button(DM::kFastStartButton)->text(), QStringLiteral("停止补充"));
    // Two codes times two periods.
    EXPECT_EQ(probe().expectedCount(), 4);
    ASSERT_TRUE(waitCalls(1));
    const rv::RPCHistoryDataParamD first = request(0);
    EXPECT_EQ(first.period, 60000);
    EXPECT_EQ(first.dataCode, 3001);
    EXPECT_EQ(first.markets, (std::vector<std::string>{"SF"}));
    EXPECT_EQ(first.codes, (std::vector<std::vector<std::string>>{{"al2501", "cu2501"}}));
    EXPECT_EQ(first.startTime, localMs(2024, 3, 15));
    EXPECT_EQ(first.endTime, localMs(2024, 3, 15) + 86399999);
    EXPECT_NE(ds->calls(kHistory).at(0).thread, std::this_thread::get_id());

    // One of two codes is done. The bar counts over the whole run, so it shows 1 of 4 and not 1 of
    // 2.
    reportFromThread(2, 1, "al2501");
    EXPECT_EQ(status(), QStringLiteral("正在下载al2501"));
    EXPECT_EQ(probe().doneCount(), 1);
    EXPECT_EQ(w->progressBar()->maximum(), 4);
    EXPECT_EQ(w->progressBar()->value(), 1);
    test::flushEvents();
    EXPECT_EQ(ds->count(kHistory), 1);  // not released before the request ends

    reportFromThread(2, 2);
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(request(1).period, 86400000);
    // The ended request has left the queue, while the one in flight stays in it until its own end.
    EXPECT_EQ(probe().workingQueue().size(), 1);
    reportFromThread(2, 1);
    reportFromThread(2, 2);
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_TRUE(w->progressBar()->isHidden());
    EXPECT_EQ(probe().button(DM::kFastStartButton)->text(), QStringLiteral("开始补充"));
    EXPECT_EQ(ds->count(kHistory), 2);
    EXPECT_EQ(ds->count("stopDownload"), 0);
}

// With a single code, the first report of 1 out of 1 is already the end of its request.
TEST_F(FastDownloadRunAsync, OneInstrumentTwoPeriods)
{
    chooseOne();
    tick(DM::kFastTickBox);
    tick(DM::kFastMin5Box);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(request(0).dataCode, 3000);
    reportFromThread(1, 1, "600000");
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(request(1).period, 300000);
    EXPECT_EQ(request(1).codes, (std::vector<std::vector<std::string>>{{"600000"}}));
    reportFromThread(1, 1, "600000");
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_FALSE(w->isDownloading());
}

// A failure ends its own request but not the run. The message is kept and shown at the end, even
// though the day request after it succeeds.
TEST_F(FastDownloadRunAsync, FailuresEndTheirRequestAndTheRunShowsThem)
{
    chooseSF();
    tick(DM::kFastMin1Box);
    tick(DM::kFastDayBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    reportFromThread(-1, 0, "服务器忙");
    ASSERT_TRUE(waitCalls(2));  // the failure released the next request
    reportFromThread(2, 1);
    reportFromThread(2, 2);
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("服务器忙"));

    pressStart();
    ASSERT_TRUE(waitCalls(3));
    // A failure without a text falls back to the general message.
    reportFromThread(-1, 0, "");
    ASSERT_TRUE(waitCalls(4));
    reportFromThread(-1, 0, "");
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("下载失败,请重试!"));
}

// The run starts and then fails without a report from the library, so the widget must not stay in
// its downloading state waiting for one.
TEST_F(FastDownloadRunAsync, WithoutADownloaderTheRunFailsAtOnce)
{
    ds->setDownloaderAvailable(false);
    chooseSF();
    tick(DM::kFastDayBox);
    pressStart();
    test::flushEvents();
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("下载失败,请重试!"));
    EXPECT_EQ(ds->count(kHistory), 0);
}

// Stopping has to clear everything that could start work again: both timers, the done count and
// the visible progress.
TEST_F(FastDownloadRunAsync, StopEndsTheRunAndDropsLaterReports)
{
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastRepeatBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    EXPECT_TRUE(probe().repeatTimer()->isActive());
    w->onReceiveMsg(0, "");  // arms the fund timer too
    pressStart();            // a new run
    ASSERT_TRUE(waitCalls(2));
    // The fund timer armed by the drop survives the start of the new run, which gives the stop
    // below an active timer to end.
    reportFromThread(2, 1);
    EXPECT_TRUE(probe().fundTimer()->isActive());

    pressStart();  // stop
    EXPECT_FALSE(w->isDownloading());
    EXPECT_TRUE(w->progressBar()->isHidden());
    EXPECT_TRUE(probe().statusLabel()->isHidden());
    EXPECT_FALSE(probe().repeatTimer()->isActive());
    EXPECT_FALSE(probe().fundTimer()->isActive());
    EXPECT_EQ(probe().doneCount(), 0);
    EXPECT_EQ(ds->count("stopDownload"), 2);  // the dropped run and this one

    // This report would complete the request if it were accepted, and would bring the status label
    // back.
    reportFromThread(2, 2);
    EXPECT_TRUE(probe().statusLabel()->isHidden());
    EXPECT_FALSE(w->isDownloading());
}

// Late reports must be tied to the request and run they were made for. Their numbers alone do not
// tell them apart, since 2 of 2 is a valid end for the current request as well.
TEST_F(FastDownloadRunAsync, ReportsOfAnEarlierRequestOrRunAreDropped)
{
    chooseSF();
    tick(DM::kFastMin1Box);
    tick(DM::kFastDayBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    reportFromThread(2, 2);
    ASSERT_TRUE(waitCalls(2));
    const int done = probe().doneCount();
    reportFromThread(2, 2, "late", 0);  // the first request again
    EXPECT_EQ(probe().doneCount(), done);
    EXPECT_TRUE(w->isDownloading());
    EXPECT_EQ(ds->count(kHistory), 2);

    pressStart();  // stop
    pressStart();  // a new run of the same requests
    ASSERT_TRUE(waitCalls(3));
    // Index 1 is the day request of the stopped run. The new run holds requests with the same
    // content, so comparing periods or codes could not tell the two runs apart.
    reportFromThread(2, 2, "late", 1);  // the stopped run's request
    EXPECT_EQ(probe().doneCount(), 0);
    EXPECT_TRUE(w->isDownloading());
}

// A repeat uses the stored requests instead of reading the controls again: the codes stay the same
// and only the time range moves to the newest calendar day. A tick that falls into a run is
// ignored.
TEST_F(FastDownloadRunAsync, RepeatTimerRestartsTheStoredRequestsForTheNewDay)
{
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastRepeatBox);
    pressStart();
    EXPECT_TRUE(probe().repeatTimer()->isActive());
    // The interval is in milliseconds, so 20 minutes are 1200000.
    EXPECT_EQ(probe().repeatTimer()->interval(), 20 * 60000);
    ASSERT_TRUE(waitCalls(1));

    w->slotTimeout();  // during a run: nothing
    test::flushEvents();
    EXPECT_EQ(ds->count(kHistory), 1);

    reportFromThread(2, 2);
    EXPECT_FALSE(w->isDownloading());
    world.setCalendar({20240315, 20240318});
    w->slotTimeout();
    EXPECT_TRUE(w->isDownloading());
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(request(1).startTime, localMs(2024, 3, 18));
    EXPECT_EQ(request(1).codes, request(0).codes);
    EXPECT_EQ(ds->count("stopDownload"), 0);  // nothing of ours was running
    reportFromThread(2, 2);
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));

    tick(DM::kFastRepeatBox);  // unchecked: the next tick stops the timer
    w->slotTimeout();
    EXPECT_FALSE(probe().repeatTimer()->isActive());
    EXPECT_FALSE(w->isDownloading());
}

// A run of the fund stage alone leaves no period requests to repeat. The tick must then do
// nothing, because a run started with an empty queue would have no request whose report could end
// it.
TEST_F(FastDownloadRunAsync, RepeatTickAfterAFundOnlyRunIsSkipped)
{
    world.writeFundFile(kFundFile);
    chooseSF();
    tick(DM::kFastNonDateBox);
    tick(DM::kFastRepeatBox);
    w->stockTree()->addDataItem(QStringLiteral("分级基金"), false);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(request(0).dataCode, 5003);
    reportFromThread(3, 3, "150153");
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    w->slotTimeout();
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(probe().button(DM::kFastStartButton)->text(), QStringLiteral("开始补充"));
}

// Code 0 reports the dropped connection. It ends the run, stops the library's download and
// shortens the repeat timer to 10 seconds for one retry, after which the timer returns to its
// normal interval.
TEST_F(FastDownloadRunAsync, DroppedConnectionEndsTheRunAndRetriesOnce)
{
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastRepeatBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    w->onReceiveMsg(1, "");  // other codes do nothing
    EXPECT_TRUE(w->isDownloading());

    ASSERT_FALSE(w->isVisible());  // the widget is hidden and still ends its run
    w->onReceiveMsg(0, "");
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("下载过程中断线，10秒后自动重新下载..."));
    EXPECT_EQ(probe().repeatTimer()->interval(), 10000);
    EXPECT_TRUE(probe().repeatTimer()->isActive());
    EXPECT_EQ(probe().fundTimer()->interval(), 300000);
    EXPECT_TRUE(probe().fundTimer()->isActive());
    EXPECT_EQ(ds->count("stopDownload"), 1);
    // The widget has given this request up, so its report must not count towards the retry.
    reportFromThread(2, 1);  // the dropped run's request
    EXPECT_EQ(probe().doneCount(), 0);

    w->slotTimeout();  // the retry
    EXPECT_TRUE(w->isDownloading());
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(probe().repeatTimer()->interval(), 20 * 60000);  // back to N minutes
    reportFromThread(2, 2);
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));

    // The same code while nothing is running must neither replace the final status nor arm another
    // retry.
    w->onReceiveMsg(0, "");  // idle: nothing
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
}

// The drop arms the timer by itself. Since the repeat box is not ticked, the retry also switches
// the timer off, and no further run follows.
TEST_F(FastDownloadRunAsync, RetryHappensOnceEvenWithoutTheRepeatBox)
{
    chooseSF();
    tick(DM::kFastDayBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    w->onReceiveMsg(0, "");
    EXPECT_TRUE(probe().repeatTimer()->isActive());
    w->slotTimeout();
    ASSERT_TRUE(waitCalls(2));
    EXPECT_FALSE(probe().repeatTimer()->isActive());
    reportFromThread(2, 2);
    EXPECT_FALSE(w->isDownloading());
}

// A drop cuts a run short at whatever stage is in flight; the retry starts that run again.
TEST_F(FastDownloadRunAsync, DropDuringAnyStageArmsOneRetryOfThatRun)
{
    struct Case
    {
        const char* stage;
        bool periods;       // a period run (then the fund stage) rather than a fund-only run
        int reportsBefore;  // reports that end the stages before the drop
        int retryDataCode;  // what the retry asks for first
    };
    const Case cases[] = {
        {"period stage", true, 0, 3001},
        {"fund stage after the periods", true, 1, 3001},
        {"fund-only run", false, 0, 5003},
    };
    world.writeFundFile(kFundFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Forgets the requests of the previous row, so that waitCalls(1) and request(0) refer to
        // this one.
        ds->clear();
        w = std::make_unique<CFastDownloadDataWidget>();
        w->createTree();
        chooseSF();
        if (c.periods)
            tick(DM::kFastDayBox);
        tick(DM::kFastNonDateBox);
        w->stockTree()->addDataItem(QStringLiteral("分级基金"), false);
        pressStart();
        ASSERT_TRUE(waitCalls(1));
        // Ending the only period request moves the run on to its fund stage, where the drop is
        // then made.
        if (c.reportsBefore > 0) {
            reportFromThread(2, 2);
            ASSERT_TRUE(waitCalls(2));
            EXPECT_EQ(request(1).dataCode, 5003);
        }
        // Remembers how many requests came before the drop. Indexes start at 0, so the retry's
        // first request is request(sent): with two sent before, it is the third call at index 2.
        const int sent = ds->count(kHistory);

        w->onReceiveMsg(0, "");
        EXPECT_FALSE(w->isDownloading());
        EXPECT_EQ(status(), QStringLiteral("下载过程中断线，10秒后自动重新下载..."));
        EXPECT_TRUE(probe().repeatTimer()->isActive());
        EXPECT_EQ(probe().repeatTimer()->interval(), 10000);

        w->slotTimeout();  // the retry
        EXPECT_TRUE(w->isDownloading());
        ASSERT_TRUE(waitCalls(sent + 1));
        // The retry repeats the run from its beginning. A drop in the fund stage that followed the
        // periods asks for 3001 again, not 5003.
        EXPECT_EQ(request(sent).dataCode, c.retryDataCode);
        EXPECT_FALSE(probe().repeatTimer()->isActive());  // one retry only
    }
}

// One run covers both stages: the widget stays in its downloading state between them and completes
// after the fund request. The fund request is sent once.
TEST_F(FastDownloadRunAsync, FundStageFollowsThePeriodRun)
{
    // Has to exist before the run starts, so that the message written at the start of the fund
    // stage is captured.
    test::LogCapture log;
    world.writeFundFile(kFundFile);
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastNonDateBox);
    w->stockTree()->addDataItem(QStringLiteral("分级基金"), false);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    reportFromThread(2, 2);
    ASSERT_TRUE(waitCalls(2));
    const rv::RPCHistoryDataParamD fund = request(1);
    EXPECT_EQ(fund.dataCode, 5003);
    EXPECT_EQ(fund.markets, (std::vector<std::string>{"SZ"}));
    EXPECT_EQ(fund.startTime, localMs(2024, 3, 13));
    EXPECT_TRUE(w->isDownloading());
    // The expected count is set anew for the fund stage: its 3 codes, not added to the 2 of the
    // period stage.
    EXPECT_EQ(probe().expectedCount(), 3);
    EXPECT_EQ(log.messages(20000),
              (std::vector<std::string>{"[CFastDownloadDataWidget::downFundData]start..."}));

    reportFromThread(2, 2, "late", 0);  // a period report cannot end the fund stage
    EXPECT_TRUE(w->isDownloading());
    reportFromThread(3, 1, "161022");
    reportFromThread(3, 3, "150153");
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    test::flushEvents();
    EXPECT_EQ(ds->count(kHistory), 2);  // no second fund stage
}

// No fund file is written here, so the fund stage finds no codes. It must then finish the run
// itself, as no request goes out whose report could do so.
TEST_F(FastDownloadRunAsync, EmptyFundStageCompletesThePeriodRun)
{
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastNonDateBox);
    w->stockTree()->addDataItem(QStringLiteral("分级基金"), false);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    reportFromThread(2, 2);
    EXPECT_FALSE(w->isDownloading());
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
}

// The timed box is enough for this path: neither the nonDate box nor an extra data item is set.
// The timer is armed by the drop and fires once, since the slot stops it before the fund request
// is sent.
TEST_F(FastDownloadRunAsync, FundTimerRunsTheFundStageWhenTimed)
{
    world.writeFundFile(kFundFile);
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastTimedBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    w->onReceiveMsg(0, "");
    ASSERT_TRUE(probe().fundTimer()->isActive());
    w->slotDeferredDownFund();
    EXPECT_FALSE(probe().fundTimer()->isActive());
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(request(1).dataCode, 5003);
    reportFromThread(3, 3);
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
}

// The clock signal may skip a second, so the test is whether the set time lies between the
// previous and the current time, not whether it equals the current one. From 15:04:59 to 15:05:01
// the time 15:05:00 has been passed, and the run starts.
TEST_F(FastDownloadRunAsync, TimeOfDayStartsWhenTheSetSecondWasPassed)
{
    chooseSF();
    tick(DM::kFastDayBox);
    tick(DM::kFastTimedBox);
    w->timeEdit()->setTime(QTime(15, 5, 0));
    w->slotCheckUpdateTime(QStringLiteral("15:04:58"));
    w->slotCheckUpdateTime(QStringLiteral("15:04:59"));
    EXPECT_FALSE(w->isDownloading());
    w->slotCheckUpdateTime(QStringLiteral("15:05:01"));  // 15:05:00 was skipped
    EXPECT_TRUE(w->isDownloading());
    ASSERT_TRUE(waitCalls(1));
    w->slotCheckUpdateTime(QStringLiteral("15:05:00"));  // during a run: nothing
    reportFromThread(2, 2);
    // The set time is already behind, so the end of the run does not lead to a second start.
    w->slotCheckUpdateTime(QStringLiteral("15:05:02"));
    EXPECT_FALSE(w->isDownloading());

    // The widget's own clock, across midnight.
    w->timeEdit()->setTime(QTime(0, 0, 0));
    world.setNow(localMs(2024, 3, 15, 23, 59, 59));
    // A text that is no time makes the slot use the world's clock instead.
    w->slotCheckUpdateTime(QStringLiteral("--:--:--"));
    EXPECT_FALSE(w->isDownloading());
    // The step from 23:59:59 to 00:00:01 passes 00:00:00, although the new time is smaller than
    // the previous one. A plain comparison of the two would miss this start.
    world.setNow(localMs(2024, 3, 16, 0, 0, 1));
    w->slotCheckUpdateTime(QStringLiteral("--:--:--"));
    EXPECT_TRUE(w->isDownloading());
    ASSERT_TRUE(waitCalls(2));
    reportFromThread(2, 2);

    tick(DM::kFastTimedBox);  // unchecked: no start
    w->slotCheckUpdateTime(QStringLiteral("23:59:59"));
    w->slotCheckUpdateTime(QStringLiteral("00:00:00"));
    EXPECT_FALSE(w->isDownloading());
}

// The widget's state belongs to the thread it lives on. A message from elsewhere is therefore
// queued, and takes effect when the event loop runs.
TEST_F(FastDownloadRunAsync, MessagesFromAnotherThreadAreHandedOver)
{
    chooseSF();
    tick(DM::kFastDayBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    // Joining first makes sure the message has been posted before the state is checked, so the run
    // is still on because of the hand-over and not because of timing.
    std::thread([this] { w->onReceiveMsg(0, ""); }).join();
    EXPECT_TRUE(w->isDownloading());  // not yet: it runs on this thread
    test::flushEvents();
    EXPECT_FALSE(w->isDownloading());
}

// Callbacks held by the library can outlive the widget. This test has no result to compare; it
// passes if reports during and after the destruction do no harm.
TEST_F(FastDownloadRunAsync, LateCallbacksAfterTheWidgetIsGoneAreDropped)
{
    chooseSF();
    tick(DM::kFastMin1Box);
    tick(DM::kFastDayBox);
    pressStart();
    ASSERT_TRUE(waitCalls(1));
    // A copy of the callback, which stays callable after the widget is gone.
    const rv::HistoryDataCallback cb = ds->calls(kHistory).at(0).callback;
    std::atomic<bool> stop{false};
    // Keep ASSERT macros out of the stretch up to the join: they return from the test, and
    // destroying a thread that is still joinable ends the process.
    std::thread reporter([&] {
        while (!stop.load())
            cb(2, 1, "cu2501");
    });
    QCoreApplication::processEvents();
    w.reset();  // destroyed while reports keep coming
    // Handles what was queued before the destruction, while new reports are still arriving.
    test::flushEvents();
    stop = true;
    reporter.join();
    // One more report from the test's own thread, with the widget long gone and no other thread
    // involved.
    cb(2, 2, "cu2501");
    test::flushEvents();
    SUCCEED();
}
