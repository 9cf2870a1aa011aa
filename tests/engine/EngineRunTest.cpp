/*
 * Drives the engine through whole runs and checks the requests, the messages and the state left
 * behind. A test stores rules with addScheme, starts them with supplementSolution and waits for
 * the call a worker thread makes on m_ds. It then plays the library's part: fire answers through a
 * recorded callback, onReceiveMsg delivers a service message. A report whose done equals its total
 * ends the current rule and brings up the next pending one; a failure report ends the run. Worker
 * messages come at their own time, so several tests wait for the worker to end before clearing the
 * message list.
 */
#include <gtest/gtest.h>

#include "client/SHMStockListCache.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/ReceiveMsgCode.h"
#include "module/core/SupplementMsgType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/EventWait.h"

namespace {

using DM::CAdvancedRequestParam;
using test::SupplementMsg;

const char kHistory[] = "getHistoryDataAsync2";

class SchemeEngineRunAsync : public test::EngineFixture
{
protected:
    // Progress messages of callback reports and service messages, without the worker's
    // own "call made" message (100, 0), whose moment is the worker's.
    std::vector<SupplementMsg> reports() const
    {
        // A real report carries the rule's caption in text2, so a callback report of (100, 0) with
        // a caption would still be kept.
        std::vector<SupplementMsg> out;
        for (const auto& m : messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS))
            if (!(m.a == 100 && m.b == 0 && m.text2.isEmpty()))
                out.push_back(m);
        return out;
    }

    std::vector<QString> errors() const
    {
        std::vector<QString> out;
        for (const auto& m : messagesOfType(DM::SUPPLEMENT_MSG_ERROR))
            out.push_back(m.text1);
        return out;
    }

    int finished() const
    {
        return static_cast<int>(messagesOfType(DM::SUPPLEMENT_MSG_FINISHED).size());
    }

    // Waits for the n-th history call.
    void waitForHistory(int n) { ASSERT_TRUE(waitForCalls(kHistory, n)) << n; }

    // Ends the latest history download with a one-step report.
    void completeLatest(const char* name = kHistory)
    {
        // Done equals total, so this one report is also the last; the flush then lets the engine
        // handle it, which brings up the next rule or finishes the run.
        ASSERT_TRUE(m_ds->fire(name, 1, 1, "SH600000"));
        flush();
    }

    // Works on its own copy of the rule. For most types the id comes back as dataCode in the
    // request, which is how tests tell whose call was recorded.
    static CAdvancedRequestParam withMeta(CAdvancedRequestParam r, int metaId)
    {
        r.metaId = metaId;
        return r;
    }
};

TEST_F(SchemeEngineRunAsync, RulesRunInKeyOrderAndEachEndsOnItsLastReport)
{
    // Added tick, K-line, inner-outer; keys order K (U+004B), 内 (U+5185), 分 (U+5206).
    addScheme("s", {withMeta(rule(DM::ADVANCED_DATA_TICK, 0), 3000),
                    withMeta(rule(DM::ADVANCED_DATA_KLINE), 3001),
                    withMeta(rule(DM::ADVANCED_DATA_INNER_OUTER), 4002)});
    engine()->supplementSolution("s");
    waitForHistory(1);
    EXPECT_EQ(m_ds->calls(kHistory)[0].request.dataCode, 3001);

    ASSERT_TRUE(m_ds->fire(kHistory, 3, 1, "SH600000"));
    ASSERT_TRUE(m_ds->fire(kHistory, 3, 2, "SH600001"));
    flush();
    // The current rule has already left the pending map, so three rules minus the running one
    // leaves two.
    EXPECT_EQ(probe().pendingRules().size(), 2) << "the next rule waits for the last report";
    EXPECT_EQ(m_ds->count(kHistory), 1);
    ASSERT_TRUE(m_ds->fire(kHistory, 3, 3, "SH000001"));
    waitForHistory(2);
    EXPECT_EQ(m_ds->calls(kHistory)[1].request.dataCode, 4002);

    // Taken before the second rule reports, so the list holds the K-line rule's three steps and
    // nothing else.
    const auto progress = reports();
    ASSERT_EQ(progress.size(), 3u);
    const int expected[3][2] = {{3, 1}, {3, 2}, {3, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(progress[i].a, expected[i][0]);
        EXPECT_EQ(progress[i].b, expected[i][1]);
        EXPECT_EQ(progress[i].text2, QStringLiteral("K线数据"));
    }
    EXPECT_EQ(progress[0].text1, QStringLiteral("SH600000"));

    completeLatest();
    waitForHistory(3);
    EXPECT_EQ(m_ds->calls(kHistory)[2].request.dataCode, 3000);
    // The tick rule is in flight with no pending rule behind it; the run still counts as
    // unfinished until that rule's last report.
    EXPECT_EQ(finished(), 0);
    completeLatest();
    ASSERT_TRUE(test::waitUntil([&] { return finished() == 1; }));
    const auto done = messagesOfType(DM::SUPPLEMENT_MSG_FINISHED)[0];
    EXPECT_EQ(done.a, 0);
    EXPECT_EQ(done.b, 0);
    EXPECT_TRUE(done.text1.isEmpty() && done.text2.isEmpty());
    EXPECT_TRUE(probe().runningSolution().isEmpty());
    EXPECT_FALSE(probe().supplementing());
    EXPECT_TRUE(engine()->isStarted()) << "the widget owns the busy flag";
}

TEST_F(SchemeEngineRunAsync, TheFinishedMessageFollowsTheEndOfTheRun)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE)});
    auto* e = engine();
    bool idleWhenToldAndRestarted = false;
    int restarts = 0;
    // A receiver that opens a modal box (or starts again) inside the emission must see the
    // run already over, and a run it starts there must survive.
    QObject::connect(e, &DM::CAdvancedSupplementManager::sigSendSupplementMsg, e,
                     [&](int type, int, int, QString, QString) {
                         // One restart is enough: without the counter the second run's finished
                         // message would start a third run, and so on.
                         if (type != DM::SUPPLEMENT_MSG_FINISHED || restarts > 0)
                             return;
                         // Read during the emission itself, since the state afterwards would
                         // already be that of the restarted run.
                         idleWhenToldAndRestarted =
                             !DM::CAdvancedSupplementManagerProbe(e).supplementing() &&
                             DM::CAdvancedSupplementManagerProbe(e).runningSolution().isEmpty();
                         ++restarts;
                         e->supplementSolution("s");
                     });
    e->supplementSolution("s");
    waitForHistory(1);
    completeLatest();
    ASSERT_TRUE(test::waitUntil([&] { return restarts == 1; }));
    EXPECT_TRUE(idleWhenToldAndRestarted);
    waitForHistory(2);
    // Clean-up done after the emission would wipe the new run's state and show up here.
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).supplementing());
    EXPECT_EQ(DM::CAdvancedSupplementManagerProbe(e).runningSolution(), QStringLiteral("s"));
    completeLatest();
    ASSERT_TRUE(test::waitUntil([&] { return finished() == 2; }));
}

TEST_F(SchemeEngineRunAsync, ACallbackFailureStopsTheRunOnce)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    engine()->supplementSolution("s");
    waitForHistory(1);
    // The -1 in the total marks the failure; the text "boom" is not passed on, and the error shown
    // is a fixed one.
    ASSERT_TRUE(m_ds->fire(kHistory, -1, 0, "boom"));
    ASSERT_TRUE(test::waitUntil([&] { return !errors().empty(); }));
    flush();
    EXPECT_EQ(errors(), std::vector<QString>{QStringLiteral("下载错误")});
    EXPECT_EQ(m_ds->count("stopDownload"), 1);
    // The pending tick rule is dropped, not tried: one call, an empty pending map and no finished
    // message.
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_TRUE(probe().pendingRules().isEmpty());
    EXPECT_FALSE(probe().supplementing());
    EXPECT_EQ(finished(), 0);
}

TEST_F(SchemeEngineRunAsync, ReportsOfAnotherKeyOrOutsideARunAreIgnored)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    auto* e = engine();
    // The numbers are step index and step count: (0, 1) is the last step, since 0 + 1 == 1, and
    // (-1, 0) is a failure. Either would act on a running rule, so here it is the idle state that
    // must stop them.
    DM::CAdvancedSupplementManagerProbe(e).callSuppleProgress(
        0, 1, QStringLiteral("advancedsuppledata"), 0);
    DM::CAdvancedSupplementManagerProbe(e).callSuppleProgress(
        -1, 0, QStringLiteral("advancedsuppledata"), 0);
    EXPECT_TRUE(messages().empty()) << "no run in progress";

    e->supplementSolution("s");
    waitForHistory(1);
    ASSERT_TRUE(waitForWorkerEnds(1));
    clearMessages();
    // Now a run is in progress but the key differs, so the same two reports must neither end nor
    // fail the K-line rule.
    DM::CAdvancedSupplementManagerProbe(e).callSuppleProgress(0, 1, QStringLiteral("suppledata"),
                                                              0);
    DM::CAdvancedSupplementManagerProbe(e).callSuppleProgress(-1, 0, QStringLiteral("suppledata"),
                                                              0);
    flush();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).supplementing());
}

TEST_F(SchemeEngineRunAsync, ServiceProgressMessages)
{
    // The text is read as done_total, the reverse of the message's (total, done): "2_3" gives a =
    // 3 and b = 2. "-1_3" is a failure because both parts are numbers, while "-1_x" does not parse
    // and is ignored.
    struct Case
    {
        const char* text;
        bool progress;  // a progress message (total, done) is emitted
        int total, done;
        bool ends;   // the next rule starts
        bool fails;  // the run stops with "下载错误"
    } cases[] = {
        {"3_3", true, 3, 3, true, false},    {"3_3_9", true, 3, 3, true, false},
        {"2_3", true, 3, 2, false, false},   {"3", false, 0, 0, false, false},
        {"", false, 0, 0, false, false},     {"_3", false, 0, 0, false, false},
        {"a_b", false, 0, 0, false, false},  {"-1_3", false, 0, 0, false, true},
        {"-1_x", false, 0, 0, false, false},
    };
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // m_ds is emptied per case, so call counts start again at zero and the waits below speak
        // of this case's run.
        m_ds->clear();
        clearMessages();
        engine()->supplementSolution("s");
        waitForHistory(1);
        ASSERT_TRUE(waitForWorkerEnds(1));
        clearMessages();
        engine()->onReceiveMsg(DM::RECEIVE_MSG_PROGRESS, c.text);
        flush();
        const auto progress = reports();
        ASSERT_EQ(progress.size(), c.progress ? 1u : 0u);
        if (c.progress) {
            EXPECT_EQ(progress[0].a, c.total);
            EXPECT_EQ(progress[0].b, c.done);
            // A service message names no instrument, so text1 stays empty; the caption comes from
            // the current rule.
            EXPECT_TRUE(progress[0].text1.isEmpty());
            EXPECT_EQ(progress[0].text2, QStringLiteral("K线数据"));
        }
        // The next rule is taken at once; its worker's call follows on its own thread.
        EXPECT_EQ(probe().pendingRules().size(), c.ends || c.fails ? 0 : 1);
        if (c.ends) {
            ASSERT_TRUE(waitForCalls(kHistory, 2));
        }
        EXPECT_EQ(m_ds->count(kHistory), c.ends ? 2 : 1);
        EXPECT_EQ(errors().size(), c.fails ? 1u : 0u);
        EXPECT_EQ(probe().supplementing(), !c.fails);
        if (c.fails) {
            EXPECT_EQ(m_ds->count("stopDownload"), 1);
        }
        // Cases that did not fail still have a rule in flight; stopping it lets the next case
        // start from idle.
        engine()->stopSupplement();
        flush();
    }

    // Idle, a service message is someone else's: nothing shows.
    clearMessages();
    engine()->onReceiveMsg(DM::RECEIVE_MSG_PROGRESS, "-1_3");
    engine()->onReceiveMsg(DM::RECEIVE_MSG_PROGRESS, "3_3");
    flush();
    EXPECT_TRUE(messages().empty());
}

TEST_F(SchemeEngineRunAsync, ConnectionDropsAreReportedOncePerDataType)
{
    const QString dropped = QStringLiteral("网络断开,请稍后重试");
    auto* e = engine();
    e->onReceiveMsg(DM::RECEIVE_MSG_DISCONNECTED, "");  // reported even while idle
    EXPECT_EQ(errors(), std::vector<QString>{dropped});

    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    e->supplementSolution("s");
    waitForHistory(1);
    clearMessages();
    // The drop reported while idle counts for the K-line type, and starting a run does not forget
    // it, so neither of these is shown.
    e->onReceiveMsg(DM::RECEIVE_MSG_DISCONNECTED, "");
    e->onReceiveMsg(DM::RECEIVE_MSG_DISCONNECTED, "");
    EXPECT_EQ(errors().size(), 0u) << "the K-line type was reported already";

    completeLatest();  // the tick rule is current now
    waitForHistory(2);
    e->onReceiveMsg(DM::RECEIVE_MSG_DISCONNECTED, "");
    e->onReceiveMsg(DM::RECEIVE_MSG_DISCONNECTED, "");
    // The type has changed, so the first drop is shown and the second is held back.
    EXPECT_EQ(errors().size(), 1u);

    e->stopSupplement();  // forgets the last report
    e->onReceiveMsg(DM::RECEIVE_MSG_DISCONNECTED, "");
    EXPECT_EQ(errors().size(), 2u);
    // Pause and resume messages add no error, so the count stays at 2.
    e->onReceiveMsg(DM::RECEIVE_MSG_PAUSED, "");
    e->onReceiveMsg(DM::RECEIVE_MSG_RESUME, "");
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(SchemeEngineRunAsync, BlockingTypesMakeTheirOwnReportAndWaitForTheService)
{
    // flag is what the call is expected to receive: true for the incremental dividend range and
    // false for the full one, which is why dividends appear twice.
    struct Case
    {
        int dataType;
        int rangeId;
        const char* call;
        bool flag;
    } cases[] = {
        {DM::ADVANCED_DATA_DIVIDEND, DM::DATE_RANGE_INCREMENTAL, "downloadDividData", true},
        {DM::ADVANCED_DATA_DIVIDEND, DM::DATE_RANGE_ALL, "downloadDividData", false},
        {DM::ADVANCED_DATA_DIVIDEND_BONUS, DM::DATE_RANGE_ALL, "downRreDividData", false},
        {DM::ADVANCED_DATA_SECTOR_STOCK, DM::DATE_RANGE_ALL, "downSectorStock", false},
        {DM::ADVANCED_DATA_INDUSTRY_STOCK, DM::DATE_RANGE_ALL, "downIndustryData", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        m_ds->clear();
        clearMessages();
        engine()->m_solutions.clear();
        addScheme("s", {rule(c.dataType, 86400000, c.rangeId)});
        engine()->supplementSolution("s");
        ASSERT_TRUE(waitForCalls(c.call, 1));
        const QString caption = DM::getDataTypeName(c.dataType);
        // Two messages come from the worker: its own report and the "call made" one. The test does
        // not fix their order, hence the search further down.
        ASSERT_TRUE(test::waitUntil(
            [&] { return messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS).size() == 2; }));
        flush();
        const auto call = m_ds->calls(c.call)[0];
        EXPECT_EQ(call.flag, c.flag);
        // The sector call carries neither a finance parameter nor a callback, so the end of this
        // rule has to come from a service message.
        if (c.dataType == DM::ADVANCED_DATA_SECTOR_STOCK) {
            EXPECT_FALSE(call.hasFinanceParam);
            EXPECT_TRUE(call.callback.empty());
        }
        // The own report reads as step 2 of 1: it does not end the rule.
        const auto own = reports();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].a, 1);
        EXPECT_EQ(own[0].b, 2);
        EXPECT_EQ(own[0].text1, caption);
        EXPECT_EQ(own[0].text2, caption);
        bool madeCall = false;
        for (const auto& m : messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS))
            madeCall = madeCall || (m.a == 100 && m.b == 0 && m.text1 == caption);
        EXPECT_TRUE(madeCall);
        EXPECT_EQ(finished(), 0);

        // A single rule is running, so "4_4" ends the whole run; the finished message is out by
        // the time onReceiveMsg returns, and no wait is needed.
        engine()->onReceiveMsg(DM::RECEIVE_MSG_PROGRESS, "4_4");
        EXPECT_EQ(finished(), 1);
    }
}

TEST_F(SchemeEngineRunAsync, AFailedBlockingCallStopsTheRun)
{
    // The blocking call fails through its result, not through a callback, yet the run stops with
    // the same error text. The stop call made is the dividend type's own.
    m_ds->setBlockingResult(false);
    addScheme("s", {rule(DM::ADVANCED_DATA_DIVIDEND)});
    engine()->supplementSolution("s");
    ASSERT_TRUE(test::waitUntil([&] { return !errors().empty(); }));
    EXPECT_EQ(errors(), std::vector<QString>{QStringLiteral("下载错误")});
    EXPECT_EQ(m_ds->count("stopDownDrData"), 1);
    EXPECT_FALSE(probe().supplementing());
}

TEST_F(SchemeEngineRunAsync, TheRequestOfEveryDataType)
{
    // Rows whose wanted values differ from the given ones are types with a fixed period and code:
    // a rule with 60000 and 3001 for ADVANCED_DATA_LONGHUBANG is requested as 86400000 and 5002.
    // The other rows pass both values through unchanged.
    struct Case
    {
        int dataType;
        qint64 period;
        int metaId;
        const char* call;
        qint64 wantPeriod;
        int wantCode;
    } cases[] = {
        {DM::ADVANCED_DATA_KLINE, 60000, 3001, kHistory, 60000, 3001},
        {DM::ADVANCED_DATA_TICK, 0, 3000, kHistory, 0, 3000},
        {DM::ADVANCED_DATA_INNER_OUTER, 300000, 4002, kHistory, 300000, 4002},
        {DM::ADVANCED_DATA_STRUCTURED_FUND, 86400000, 5003, kHistory, 86400000, 5003},
        {DM::ADVANCED_DATA_LONGHUBANG, 60000, 3001, kHistory, 86400000, 5002},
        {DM::ADVANCED_DATA_HSGT_CAPITAL_STAT, 60000, 3001, kHistory, 86400000, 2013},
        {DM::ADVANCED_DATA_LIANGRONG, 60000, 3001, kHistory, 86400000, 2016},
        {DM::ADVANCED_DATA_FINANCE, 86400000, 3001, "downFinanceData2", 86400000, 3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataType);
        m_ds->clear();
        engine()->m_solutions.clear();
        CAdvancedRequestParam r = rule(c.dataType, c.period);
        r.metaId = c.metaId;
        // Table ids are set for each type; the finance row shows that they do not switch the call
        // to downFinanceData.
        r.tableIds = {24501, 24502};
        if (c.dataType == DM::ADVANCED_DATA_STRUCTURED_FUND) {
            // Structured funds come with their codes; the worker does not expand them.
            r.requestCodes[QStringLiteral("SZ")].insert(QStringLiteral("150001"));
        }
        addScheme("s", {r});
        engine()->supplementSolution("s");
        ASSERT_TRUE(waitForCalls(c.call, 1));
        const auto request = m_ds->calls(c.call)[0].request;
        EXPECT_EQ(request.period, c.wantPeriod);
        EXPECT_EQ(request.dataCode, c.wantCode);
        EXPECT_FALSE(request.incremental);
        EXPECT_EQ(request.startTime, DM::tradeDateToMs(20240311))
            << "全部 starts at the first date";
        // For the other types the codes come from expanding the rule, which with this fixture
        // yields SH 600000.
        const std::string market = c.dataType == DM::ADVANCED_DATA_STRUCTURED_FUND ? "SZ" : "SH";
        const std::string code =
            c.dataType == DM::ADVANCED_DATA_STRUCTURED_FUND ? "150001" : "600000";
        EXPECT_EQ(request.markets, std::vector<std::string>{market});
        ASSERT_EQ(request.codes.size(), 1u);
        EXPECT_EQ(request.codes[0], std::vector<std::string>{code});
        EXPECT_EQ(m_ds->count("downFinanceData"), 0) << "finance goes without table ids";
        // The callback is filed under the call's own name, so finance has to be answered through
        // downFinanceData2. Waiting for the run to end lets the next case start from idle.
        ASSERT_TRUE(m_ds->fire(c.call, 1, 1, "x"));
        ASSERT_TRUE(test::waitUntil([&] { return !probe().supplementing(); }));
    }

    // The incremental range sets the flag.
    m_ds->clear();
    engine()->m_solutions.clear();
    CAdvancedRequestParam inc = rule(DM::ADVANCED_DATA_KLINE, 86400000, DM::DATE_RANGE_INCREMENTAL);
    // An incremental request begins at the stored endTime, so the rule is given one.
    inc.endTime = DM::tradeDateToMs(20240313);
    addScheme("s", {inc});
    engine()->supplementSolution("s");
    waitForHistory(1);
    EXPECT_TRUE(m_ds->calls(kHistory)[0].request.incremental);
}

TEST_F(SchemeEngineRunAsync, StopCallsTheStopOfTheCurrentTypeOnlyWhileRunning)
{
    // The stop call depends on the type of the current rule; types without one still have their
    // run ended, with none of the three stop calls made.
    struct Case
    {
        int dataType;
        const char* started;
        const char* stop;  // null: nothing to stop
    } cases[] = {
        {DM::ADVANCED_DATA_KLINE, kHistory, "stopDownload"},
        {DM::ADVANCED_DATA_LIANGRONG, kHistory, "stopDownload"},
        {DM::ADVANCED_DATA_FINANCE, "downFinanceData2", "stopDownFinanceData"},
        {DM::ADVANCED_DATA_DIVIDEND, "downloadDividData", "stopDownDrData"},
        {DM::ADVANCED_DATA_DIVIDEND_BONUS, "downRreDividData", nullptr},
        {DM::ADVANCED_DATA_SECTOR_STOCK, "downSectorStock", nullptr},
        {DM::ADVANCED_DATA_INDUSTRY_STOCK, "downIndustryData", nullptr},
    };
    const char* stops[] = {"stopDownload", "stopDownFinanceData", "stopDownDrData"};
    // Sums the three stop calls, so a stop of the wrong kind fails the test as well as a missing
    // one.
    auto stopCalls = [&] {
        int n = 0;
        for (const char* s : stops)
            n += m_ds->count(s);
        return n;
    };
    // Idle: the library's downloads belong to someone else.
    engine()->stopSupplement();
    EXPECT_EQ(stopCalls(), 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.started);
        m_ds->clear();
        clearMessages();
        engine()->m_solutions.clear();
        addScheme("s", {rule(c.dataType)});
        engine()->supplementSolution("s");
        ASSERT_TRUE(waitForCalls(c.started, 1));
        ASSERT_TRUE(waitForWorkerEnds(1));
        engine()->stopSupplement();
        EXPECT_EQ(stopCalls(), c.stop ? 1 : 0);
        if (c.stop) {
            EXPECT_EQ(m_ds->count(c.stop), 1);
        }
        EXPECT_FALSE(probe().supplementing());
        EXPECT_TRUE(probe().runningSolution().isEmpty());
        engine()->stopSupplement();  // a second stop finds nothing running
        EXPECT_EQ(stopCalls(), c.stop ? 1 : 0);
    }
}

TEST_F(SchemeEngineRunAsync, RefusalsLeaveARunningSchemeAlone)
{
    auto* e = engine();
    e->supplementSolution("none");
    // operator[] inserts an empty scheme under this name, which is then refused for having no
    // rules, not for being unknown.
    e->m_solutions["empty"];
    e->supplementSolution("empty");
    EXPECT_EQ(errors(),
              (std::vector<QString>{QStringLiteral("无该方案"), QStringLiteral("请添加方案规则")}));
    EXPECT_FALSE(e->isStarted());

    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    e->supplementSolution("s");
    waitForHistory(1);
    // A refusal must leave the run state untouched: the name stays "s" and the tick rule stays
    // pending.
    e->supplementSolution("none");
    EXPECT_EQ(DM::CAdvancedSupplementManagerProbe(e).runningSolution(), QStringLiteral("s"));
    EXPECT_EQ(DM::CAdvancedSupplementManagerProbe(e).pendingRules().size(), 1);
    completeLatest();
    waitForHistory(2);
}

TEST_F(SchemeEngineRunAsync, ASecondStartWhileARuleIsInFlightStartsNoSecondWorker)
{
    addScheme("a", {withMeta(rule(DM::ADVANCED_DATA_KLINE), 3001),
                    withMeta(rule(DM::ADVANCED_DATA_TICK, 0), 3000)});
    addScheme("b", {withMeta(rule(DM::ADVANCED_DATA_INNER_OUTER), 4002)});
    auto* e = engine();
    e->supplementSolution("a");
    waitForHistory(1);
    e->supplementSolution("b");  // a timed run arriving during a manual one
    flush();
    // The name and the pending rules become b's at once, but a's K-line download is left to finish
    // and is not stopped, so one call stands.
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_EQ(DM::CAdvancedSupplementManagerProbe(e).runningSolution(), QStringLiteral("b"));
    EXPECT_EQ(DM::CAdvancedSupplementManagerProbe(e).pendingRules().keys(),
              QList<QString>{"内外盘数据(日线数据)"});
    EXPECT_EQ(m_ds->count("stopDownload"), 0);

    completeLatest();  // a's K-line rule ends; b's rule follows
    waitForHistory(2);
    EXPECT_EQ(m_ds->calls(kHistory)[1].request.dataCode, 4002);
    completeLatest();
    ASSERT_TRUE(test::waitUntil([&] { return finished() == 1; }));
    flush();
    // Two calls in total: a's K-line rule and b's rule. The tick rule of a was replaced while
    // pending and does not run.
    EXPECT_EQ(m_ds->count(kHistory), 2);
}

TEST_F(SchemeEngineRunAsync, WithoutADownloaderTheRunStops)
{
    // The missing downloader shows up as the ordinary download error; the run ends there, without
    // going on to the tick rule.
    m_ds->setDownloaderAvailable(false);
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    engine()->supplementSolution("s");
    ASSERT_TRUE(test::waitUntil([&] { return !errors().empty(); }));
    flush();
    EXPECT_EQ(errors(), std::vector<QString>{QStringLiteral("下载错误")});
    EXPECT_FALSE(probe().supplementing());
    EXPECT_EQ(m_ds->count(kHistory), 0);
}

TEST_F(SchemeEngineRunAsync, IncrementalTimesAreStoredOnlyWhenTheRuleSucceeds)
{
    // The rule covers 11 to 12 March. A successful run moves it to 12 to 15 March; a failed or
    // stopped one leaves it unchanged, so the next attempt starts from the same date.
    const qint64 oldEnd = DM::tradeDateToMs(20240312);
    CAdvancedRequestParam inc = rule(DM::ADVANCED_DATA_KLINE, 86400000, DM::DATE_RANGE_INCREMENTAL);
    inc.startTime = DM::tradeDateToMs(20240311);
    inc.endTime = oldEnd;
    // The times take no part in finding the rule: this key, taken before the run, still leads to
    // it after the write-back.
    const QString key = inc.getKey();

    enum End { Report, Service, Failure, Stop };
    struct Case
    {
        End end;
        bool stored;
    } cases[] = {{Report, true}, {Service, true}, {Failure, false}, {Stop, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        m_ds->clear();
        clearMessages();
        engine()->m_solutions.clear();
        addScheme("s", {inc});
        engine()->supplementSolution("s");
        waitForHistory(1);
        // The request starts at the old end, 12 March, not at the stored start of 11 March.
        EXPECT_EQ(m_ds->calls(kHistory)[0].request.startTime, oldEnd);
        ASSERT_TRUE(waitForWorkerEnds(1));
        // Success can come from either channel, the callback's 2 of 2 or the service's "2_2"; both
        // have to write the times back.
        switch (c.end) {
            case Report:
                ASSERT_TRUE(m_ds->fire(kHistory, 2, 2, "x"));
                break;
            case Service:
                engine()->onReceiveMsg(DM::RECEIVE_MSG_PROGRESS, "2_2");
                break;
            case Failure:
                ASSERT_TRUE(m_ds->fire(kHistory, -1, 0, "x"));
                break;
            case Stop:
                engine()->stopSupplement();
                ASSERT_TRUE(m_ds->fire(kHistory, 2, 2, "x"));  // a late report changes nothing
                break;
        }
        ASSERT_TRUE(test::waitUntil([&] { return !probe().supplementing(); }));
        flush();
        const CAdvancedRequestParam stored = engine()->m_solutions["s"][key];
        if (c.stored) {
            EXPECT_EQ(stored.startTime, oldEnd);
            EXPECT_EQ(stored.endTime, DM::tradeDateToMs(20240315));
        } else {
            EXPECT_EQ(stored.startTime, inc.startTime);
            EXPECT_EQ(stored.endTime, oldEnd);
        }
    }
}

TEST_F(SchemeEngineRunAsync, TheWriteBackNamesTheSchemeTheRuleWasStartedFor)
{
    const qint64 oldEnd = DM::tradeDateToMs(20240312);
    CAdvancedRequestParam inc = rule(DM::ADVANCED_DATA_KLINE, 86400000, DM::DATE_RANGE_INCREMENTAL);
    inc.endTime = oldEnd;
    // Both schemes hold the same rule under the same key, so it takes the scheme's name to tell
    // the write-back where to go.
    addScheme("a", {inc});
    addScheme("b", {inc});
    auto* e = engine();
    e->supplementSolution("a");
    waitForHistory(1);
    e->supplementSolution("b");  // replaces the pending rules while a's rule downloads
    completeLatest();
    waitForHistory(2);
    // The running scheme is already b at this point, so a write-back that used the current name
    // would have changed b instead of a.
    EXPECT_EQ(e->m_solutions["a"].first().startTime, oldEnd);
    EXPECT_EQ(e->m_solutions["a"].first().endTime, DM::tradeDateToMs(20240315));
    EXPECT_EQ(e->m_solutions["b"].first().endTime, oldEnd) << "b's rule has not run yet";
}

TEST_F(SchemeEngineRunAsync, ReportsOfAStoppedRuleAreDropped)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    auto* e = engine();
    e->supplementSolution("s");
    waitForHistory(1);
    ASSERT_TRUE(waitForWorkerEnds(1));
    e->stopSupplement();
    clearMessages();
    // Index 0 addresses the first recorded call, whose rule the stop has ended. Done equals total,
    // so if the report were accepted it would end a rule.
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x", 0));
    flush();
    EXPECT_TRUE(messages().empty());

    e->supplementSolution("s");
    waitForHistory(2);
    ASSERT_TRUE(waitForWorkerEnds(1));
    clearMessages();
    // Both runs started the same K-line rule, so its type or key cannot tell them apart; the
    // callback has to belong to the current start.
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x", 0));  // the old rule's last report
    flush();
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(m_ds->count(kHistory), 2) << "the new run's rule is still current";
    // The same report through the second call's callback is accepted, and the tick rule then makes
    // the third call.
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x", 1));
    waitForHistory(3);
}

}  // namespace
