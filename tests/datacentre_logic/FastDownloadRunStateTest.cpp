/*
 * Drives a CFastDownloadRun by hand through the events of a download and checks what it remembers
 * between them. storePeriods keeps the template requests, restartPeriods fills a working queue
 * from them, and pairs of report and requestEnded then walk that queue until requestEnded returns
 * false. A fund stage may follow, while drops, user stops, timer ticks and clock checks act on the
 * state of the same object. The tests pass in the counts, texts and times themselves, and the
 * new-day test also replaces the clock.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <string>
#include <vector>

#include "module/CSuppleDataDialog/core/FastDownloadRequests.h"
#include "module/CSuppleDataDialog/core/FastDownloadRun.h"
#include "tests/support/PlatformSeams.h"

namespace {

using DM::CFastDownloadRun;
using DM::EFastDownloadStage;
using DM::EFastDownloadTimeout;

rv::RPCHistoryDataParamD request(qint64 period)
{
    rv::RPCHistoryDataParamD r;
    r.markets = {"SH"};
    r.codes = {{"600000", "600001"}};
    r.period = period;
    r.dataCode = 3001;
    return r;
}

// Three period requests of two codes each, as a start builds them.
std::vector<rv::RPCHistoryDataParamD> threePeriods()
{
    return {request(0), request(60000), request(300000)};
}

// The text names no zone, so Qt reads it as local time and a time near midnight falls on the
// intended day in whatever zone the machine uses.
qint64 msAt(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toMSecsSinceEpoch();
}

// Three requests of two codes make 6 expected. Each requestEnded credits its request with both
// codes, so the shown progress goes 2, 4, 6 although the second request reported only one.
// requestEnded returns true while another request waits and false after the last.
TEST(FastDownloadRunState, PeriodRequestsGoOutInTurnAndCountEveryCode)
{
    CFastDownloadRun run;
    EXPECT_FALSE(run.restartPeriods());  // nothing stored: nothing starts
    EXPECT_EQ(run.stageKey(), QString());

    run.storePeriods(threePeriods(), 2, false);
    ASSERT_TRUE(run.restartPeriods());
    EXPECT_EQ(run.stage(), EFastDownloadStage::Periods);
    EXPECT_EQ(run.expectedCount(), 6);
    EXPECT_TRUE(run.isStageKey(QStringLiteral("suppledata")));
    EXPECT_FALSE(run.isStageKey(QStringLiteral("fundData")));

    std::vector<qint64> sent{run.currentRequest().period};
    // The first request reports one code and then its end; the second ends on its first
    // report (done reaches total): its other code still counts.
    EXPECT_FALSE(run.report(2, 1, QStringLiteral("600000")));
    EXPECT_TRUE(run.report(2, 2, QStringLiteral("600001")));
    ASSERT_TRUE(run.requestEnded());
    EXPECT_EQ(run.shownProgress(), 2);
    sent.push_back(run.currentRequest().period);
    EXPECT_TRUE(run.report(1, 1, QStringLiteral("600000")));
    ASSERT_TRUE(run.requestEnded());
    EXPECT_EQ(run.shownProgress(), 4);
    sent.push_back(run.currentRequest().period);
    // A done value above the total ends the request too, and the excess does not reach the shown
    // progress.
    EXPECT_TRUE(run.report(2, 5, QStringLiteral("600001")));
    EXPECT_FALSE(run.requestEnded());
    EXPECT_EQ(run.shownProgress(), 6);
    EXPECT_EQ(sent, (std::vector<qint64>{0, 60000, 300000}));
    EXPECT_TRUE(run.workingQueue().isEmpty());
    EXPECT_EQ(run.templateQueue().size(), 3);  // kept for the repeat
    EXPECT_EQ(run.outcomeText(), QStringLiteral("下载完成!"));
}

// A total of -1 marks a failure, and the third argument then carries its text instead of a code;
// an empty text is shown as the general one. A later success does not erase the failure, only
// restartPeriods does here.
TEST(FastDownloadRunState, FailuresAreRememberedUntilTheNextRun)
{
    struct Case
    {
        const char* name;
        QString failure;
        QString shown;
    };
    const Case cases[] = {
        {"named", QStringLiteral("连接已断开"), QStringLiteral("连接已断开")},
        {"unnamed", QString(), QStringLiteral("下载失败,请重试!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFastDownloadRun run;
        run.storePeriods(threePeriods(), 2, false);
        ASSERT_TRUE(run.restartPeriods());
        EXPECT_TRUE(run.report(-1, 0, c.failure));  // a failure ends the request
        ASSERT_TRUE(run.requestEnded());            // the next request still goes out
        EXPECT_TRUE(run.report(2, 2, QStringLiteral("600001")));
        EXPECT_EQ(run.outcomeText(), c.shown);
        // A later stage of the same run keeps it; the next run starts clean.
        run.beginFund(4);
        EXPECT_EQ(run.outcomeText(), c.shown);
        ASSERT_TRUE(run.restartPeriods());
        EXPECT_EQ(run.outcomeText(), QStringLiteral("下载完成!"));
    }
}

// beginFund cuts in after one reported code: the done count falls back to 0 and the key changes.
// report takes no key itself, so a caller has to ask isStageKey first to keep a late period report
// out of the fund count.
TEST(FastDownloadRunState, TheFundStageIsOneRequestWithItsOwnKeyAndCount)
{
    CFastDownloadRun run;
    run.storePeriods(threePeriods(), 2, false);
    ASSERT_TRUE(run.restartPeriods());
    run.report(2, 1, QStringLiteral("600000"));
    run.beginFund(5);
    EXPECT_TRUE(run.inFundStage());
    EXPECT_TRUE(run.isStageKey(QStringLiteral("fundData")));
    EXPECT_FALSE(run.isStageKey(QStringLiteral("suppledata")));  // a late period report
    EXPECT_EQ(run.doneCount(), 0);
    EXPECT_EQ(run.expectedCount(), 5);
    EXPECT_FALSE(run.report(5, 1, QStringLiteral("150001")));
    EXPECT_FALSE(run.requestEnded());  // the stage ends with its one request
    EXPECT_EQ(run.doneCount(), 1);     // and counts only what was reported
}

// inFundStage turns true here without any beginFund and with period requests still queued, so it
// does not prove that a fund request was sent.
TEST(FastDownloadRunState, AFailureAtOnceEndsTheRunWithoutAFundStage)
{
    CFastDownloadRun run;
    run.storePeriods(threePeriods(), 2, false);
    ASSERT_TRUE(run.restartPeriods());
    run.failAtOnce(CFastDownloadRun::failedText());
    EXPECT_TRUE(run.inFundStage());
    EXPECT_EQ(run.outcomeText(), QStringLiteral("下载失败,请重试!"));
}

// Requests carry the range of the day they were built on. restartPeriods has to work the range out
// again, in the templates as well as the working queue, or a repeat after midnight would ask for
// the old day.
TEST(FastDownloadRunState, ARestartAsksForTheNewDay)
{
    test::ScopedTradeDates noCalendar({});
    CFastDownloadRun run;
    std::vector<rv::RPCHistoryDataParamD> first;
    {
        test::ScopedClock clock(msAt("2026-03-02T23:59:00"));
        first = threePeriods();
        DM::refreshFastDownloadRange(first, false);
        run.storePeriods(first, 2, false);
        ASSERT_TRUE(run.restartPeriods());
        EXPECT_EQ(run.currentRequest().startTime, first.front().startTime);
    }
    test::ScopedClock nextDay(msAt("2026-03-03T00:01:00"));
    ASSERT_TRUE(run.restartPeriods());
    const DM::CFastDownloadRange day = DM::fastDownloadCurrentDay(false);
    // Without this the loop below would also pass if both clocks gave the same range.
    EXPECT_NE(day.start, first.front().startTime);
    for (const auto& r : run.workingQueue()) {
        EXPECT_EQ(r.startTime, day.start);
        EXPECT_EQ(r.endTime, day.end);
    }
    EXPECT_EQ(run.templateQueue().front().startTime, day.start);
}

// A running download gives Nothing even with a retry waiting; next a waiting retry is used up;
// only then does the repeat choice pick Repeat or StopTimer. So a drop without repeat gives
// RetryPeriods on the first tick and StopTimer on the second.
TEST(FastDownloadRunState, TheRepeatTimerTickDecides)
{
    struct Case
    {
        const char* name;
        bool fundOnly, dropped, downloading, repeat;
        EFastDownloadTimeout first, second;
    };
    using T = EFastDownloadTimeout;
    const Case cases[] = {
        {"running", false, true, true, true, T::Nothing, T::Nothing},
        {"no repeat", false, false, false, false, T::StopTimer, T::StopTimer},
        {"repeat", false, false, false, true, T::Repeat, T::Repeat},
        // The retry after a drop comes once, then the chosen interval holds again.
        {"retry periods", false, true, false, true, T::RetryPeriods, T::Repeat},
        {"retry periods, no repeat", false, true, false, false, T::RetryPeriods, T::StopTimer},
        {"retry fund", true, true, false, false, T::RetryFund, T::StopTimer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFastDownloadRun run;
        run.storePeriods(threePeriods(), 2, false);
        // The periods are stored in every case, so RetryFund comes from how the run was begun and
        // not from missing period requests.
        if (c.fundOnly)
            run.beginFundOnly();
        else
            ASSERT_TRUE(run.restartPeriods());
        if (c.dropped)
            run.connectionDropped();
        EXPECT_EQ(run.timeout(c.downloading, c.repeat), c.first);
        EXPECT_EQ(run.timeout(c.downloading, c.repeat), c.second);
    }
}

TEST(FastDownloadRunState, ANewStartOrTheUserStopDisarmsTheRetry)
{
    CFastDownloadRun run;
    run.connectionDropped();
    run.storePeriods(threePeriods(), 2, false);
    EXPECT_FALSE(run.retryArmed());
    run.connectionDropped();
    ASSERT_TRUE(run.restartPeriods());
    run.report(2, 1, QStringLiteral("600000"));
    run.userStopped();
    EXPECT_FALSE(run.retryArmed());
    EXPECT_EQ(run.doneCount(), 0);
    EXPECT_EQ(run.timeout(false, true), EFastDownloadTimeout::Repeat);
}

// The run remembers the second of its last check and is due when the set time lies after it and
// not after now: noon - 5 to noon + 3 holds noon. A now below the last second counts as a wrap
// past midnight, so 86398 to 2 holds 0. A clock set back looks the same: noon + 60 to noon is due,
// to noon - 10 is not. With no earlier check only an exact match counts.
TEST(FastDownloadRunState, TheTimeOfDayStartIsDueOnceTheClockPassesIt)
{
    struct Case
    {
        const char* name;
        std::vector<int> earlier;  // seconds of the earlier checks
        int now, set;
        bool timed, downloading, due;
    };
    const int noon = 12 * 3600;
    const int last = 86399;
    const Case cases[] = {
        {"first check, exact", {}, noon, noon, true, false, true},
        {"first check, later", {}, noon + 1, noon, true, false, false},
        {"each second", {noon - 1}, noon, noon, true, false, true},
        {"skipped seconds", {noon - 5}, noon + 3, noon, true, false, true},
        {"not yet", {noon - 5}, noon - 1, noon, true, false, false},
        {"already passed", {noon}, noon + 1, noon, true, false, false},
        {"same second again", {noon}, noon, noon, true, false, false},
        {"over midnight", {last - 1}, 2, 0, true, false, true},
        {"over midnight, to the last second", {last - 3}, 1, last, true, false, true},
        {"clock went back", {noon + 60}, noon, noon, true, false, true},
        {"clock went back past it", {noon + 60}, noon - 10, noon, true, false, false},
        {"not timed", {noon - 1}, noon, noon, false, false, false},
        {"downloading", {noon - 1}, noon, noon, true, true, false},
        // A check while not timed still marks the second: the set time is behind it.
        {"earlier checks count", {noon - 10, noon}, noon + 5, noon, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFastDownloadRun run;
        for (int s : c.earlier)
            EXPECT_FALSE(run.timeOfDayDue(s, c.set, false, false));
        EXPECT_EQ(run.timeOfDayDue(c.now, c.set, c.timed, c.downloading), c.due);
    }
}

}  // namespace
