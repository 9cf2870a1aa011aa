/*
 * Checks how the engine copes with reports that arrive on threads other than the user-interface
 * thread. A test stores a scheme, starts it, waits until m_ds has recorded the history call, and
 * then fires reports through the recorded callback. Flushing or waiting lets the user-interface
 * thread catch up before results are read. The cases cover a complete run, reports that outlive
 * their engine, a release in the middle of a stream of reports, and map edits made while several
 * threads report.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>
#include <vector>

#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/SupplementMsgType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/EventWait.h"

namespace {

// The name m_ds files history calls under; it serves both to count the calls and to fire a report
// through a recorded callback.
const char kHistory[] = "getHistoryDataAsync2";

class SchemeEngineAsync : public test::EngineFixture
{
};

TEST_F(SchemeEngineAsync, ARunReportedFromLibraryThreads)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    auto* e = engine();
    e->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    EXPECT_NE(m_ds->calls(kHistory)[0].thread, std::this_thread::get_id())
        << "the call is made on the rule's worker thread";

    m_ds->fireFromThread(kHistory, 2, 1, "SH600000");
    flush();
    // One of two steps is done, so the first rule is still current and no second call may be made.
    EXPECT_EQ(m_ds->count(kHistory), 1);
    m_ds->fireFromThread(kHistory, 2, 2, "SH600001");
    ASSERT_TRUE(waitForCalls(kHistory, 2));
    m_ds->fireFromThread(kHistory, 1, 1, "SH600000");
    ASSERT_TRUE(
        test::waitUntil([&] { return !messagesOfType(DM::SUPPLEMENT_MSG_FINISHED).empty(); }));
    flush();

    for (const auto& m : messages())
        EXPECT_TRUE(m.onUiThread) << m.type << " " << m.a << "/" << m.b;
    // Messages with an empty text2 are the worker's own and come at a moment of its choosing, so
    // they are left out before the order is compared.
    std::vector<std::pair<int, int>> progress;
    for (const auto& m : messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS))
        if (!m.text2.isEmpty())
            progress.emplace_back(m.a, m.b);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {1, 1}}));
    EXPECT_EQ(messagesOfType(DM::SUPPLEMENT_MSG_FINISHED).size(), 1u);
    EXPECT_FALSE(DM::CAdvancedSupplementManagerProbe(e).supplementing());
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).runningSolution().isEmpty());
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).pendingRules().isEmpty());
}

TEST_F(SchemeEngineAsync, CallbacksAfterReleaseNeverReachAnEngine)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE)});
    engine()->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    releaseEngine();
    // No engine: the report is dropped without making one.
    m_ds->fireFromThread(kHistory, 1, 1, "x");
    m_ds->fire(kHistory, -1, 0, "x");
    flush();
    EXPECT_FALSE(DM::CAdvancedSupplementManagerProbe::exists());

    // A new engine with a run of its own ignores the old engine's callback.
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    engine()->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 2));
    // The worker has to end before the list is cleared, or its own message could land in a list
    // that must stay empty.
    ASSERT_TRUE(waitForWorkerEnds(1));
    clearMessages();
    // The trailing 0 picks the callback of the first call, made by the released engine. Taken for
    // the new run's own, 1/1 would end its rule and -1/0 would fail it.
    m_ds->fireFromThread(kHistory, 1, 1, "x", 0);
    m_ds->fireFromThread(kHistory, -1, 0, "x", 0);
    flush();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(probe().supplementing());
    EXPECT_EQ(m_ds->count(kHistory), 2);
}

TEST_F(SchemeEngineAsync, ReportsRacingReleaseAreDroppedSafely)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE)});
    engine()->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    std::atomic<bool> go{true};
    std::vector<std::thread> reporters;
    for (int t = 0; t < 3; ++t)
        reporters.emplace_back([&] {
            // The total is 100000 and i stops at 99999, so no report is a last one and the rule
            // cannot end before the release.
            for (int i = 1; go && i < 100000; ++i)
                m_ds->fire(kHistory, 100000, i, "x", 0);
        });
    // Some reports are through before the engine goes.
    ASSERT_TRUE(
        test::waitUntil([&] { return messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS).size() > 10; }));
    releaseEngine();  // while reports are being posted
    flush();
    go = false;
    for (auto& t : reporters)
        t.join();
    flush();
    SUCCEED();
}

class SchemeEngineConcurrent : public test::EngineFixture
{
};

TEST_F(SchemeEngineConcurrent, ManyReportsFromSeveralThreadsWhileTheMapsChange)
{
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE)});
    auto* e = engine();
    e->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    ASSERT_TRUE(waitForWorkerEnds(1));
    clearMessages();

    constexpr int kThreads = 4;
    constexpr int kReports = 250;
    // 1001 in total: the threads cover 1 to 1000 (the highest is 3 * 250 + 249 + 1) and step 1001
    // is held back, so the rule cannot end while they run.
    constexpr int kTotal = kThreads * kReports + 1;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> reporters;
    for (int t = 0; t < kThreads; ++t)
        reporters.emplace_back([&, t] {
            for (int i = 0; i < kReports; ++i)
                m_ds->fire(kHistory, kTotal, t * kReports + i + 1, "SH600000");
            --running;
        });
    // The widgets edit the maps on the user-interface thread meanwhile.
    int edits = 0;
    // Each pass edits the maps and then lets queued events be handled, so edits and reports
    // interleave. Seven names are reused, and on every third pass the name just written is removed
    // again.
    while (running > 0) {
        const QString name = QStringLiteral("edit%1").arg(edits % 7);
        e->m_solutions[name].insert(rule(DM::ADVANCED_DATA_TICK, 0).getKey(),
                                    rule(DM::ADVANCED_DATA_TICK, 0));
        e->m_startUpSolutions[name] = e->m_solutions[name];
        if (edits % 3 == 0) {
            e->m_solutions.remove(name);
            e->m_startUpSolutions.remove(name);
        }
        e->m_timeDownloadSettings[QStringLiteral("time")] = QStringLiteral("10:%1").arg(edits % 60);
        ++edits;
        QCoreApplication::processEvents();
    }
    for (auto& t : reporters)
        t.join();
    ASSERT_TRUE(test::waitUntil(
        [&] { return messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS).size() >= kThreads * kReports; }));
    EXPECT_EQ(messagesOfType(DM::SUPPLEMENT_MSG_FINISHED).size(), 0u);
    m_ds->fireFromThread(kHistory, kTotal, kTotal, "SH600000");
    ASSERT_TRUE(
        test::waitUntil([&] { return !messagesOfType(DM::SUPPLEMENT_MSG_FINISHED).empty(); }));
    flush();
    for (const auto& m : messages())
        EXPECT_TRUE(m.onUiThread);
    // The 1000 threaded reports plus the closing one; a lost or doubled report would change the
    // count.
    EXPECT_EQ(messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS).size(),
              static_cast<size_t>(kThreads * kReports + 1));
}

}  // namespace
