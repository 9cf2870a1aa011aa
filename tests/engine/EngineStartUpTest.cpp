/*
 * Drives the engine's start-up download run against a recording data source. A test fills the
 * start-up queue directly or writes the start-up file, calls startDownloadStartUpData(), waits for
 * the request to be recorded, and then fires its completion by hand to let the engine move on.
 * Start-up rules and scheme rules take turns on one downloader, so the order of recorded calls
 * shows which rule ran next. The last two tests call the progress handlers directly through the
 * probe, to check the done-today flags and the step to the next rule.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/SHMStockListCache.h"
#include "client/StdFile.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/MDLog.h"
#include "module/core/ReceiveMsgCode.h"
#include "module/core/StringUtil.h"
#include "module/core/SupplementMsgType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/LogCapture.h"

namespace {

using DM::CAdvancedRequestParam;

// The data source call that the K-line, tick and inner-outer rules end in, so its count tells how
// many of those downloads have begun.
const char kHistory[] = "getHistoryDataAsync2";

class SchemeEngineStartUpAsync : public test::EngineFixture
{
protected:
    // Counts since the last clearMessages(), so a test that clears midway sees just the later
    // ones.
    int finished() const
    {
        return static_cast<int>(messagesOfType(DM::SUPPLEMENT_MSG_FINISHED).size());
    }

    // Goes through the probe straight into the engine's queue, so a run has rules without a
    // start-up file.
    void queue(const std::vector<CAdvancedRequestParam>& rules)
    {
        for (const auto& r : rules)
            probe().startUpQueue().append(r);
    }

    // Works on a copy of the rule. The tests recognise a rule later by this number, which comes
    // back as the request's dataCode.
    static CAdvancedRequestParam withMeta(CAdvancedRequestParam r, int metaId)
    {
        r.metaId = metaId;
        return r;
    }

    test::ScopedClock m_clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0)).toMSecsSinceEpoch()};
};

// isStartUpDownloaded() reads true while the run is under way and false once it has ended. A
// start-up run ends without a finished message and does not count as started, unlike a scheme run.
TEST_F(SchemeEngineStartUpAsync, SkipsTypesDoneTodayAndEndsWithoutAFinishedMessage)
{
    auto* e = engine();
    queue({rule(DM::ADVANCED_DATA_LONGHUBANG), rule(DM::ADVANCED_DATA_KLINE)});
    DM::CAdvancedSupplementManagerProbe(e).downloadedToday()[DM::ADVANCED_DATA_LONGHUBANG] = true;
    e->startDownloadStartUpData();
    EXPECT_TRUE(e->isStartUpDownloaded());
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    EXPECT_EQ(m_ds->calls(kHistory)[0].request.dataCode, 3001) << "only the K-line rule";
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x"));
    ASSERT_TRUE(test::waitUntil([&] { return !e->isStartUpDownloaded(); }));
    // Deliver what is still queued before checking that nothing more happened; otherwise a late
    // message or second download would go unnoticed.
    flush();
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_EQ(finished(), 0);
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).startUpQueue().isEmpty());
    EXPECT_FALSE(e->isStarted());
}

// The done-today flag is kept per data type, not per rule: one K-line entry skips both K-line
// rules although their arguments differ. With nothing left to download the run is over before
// startDownloadStartUpData() returns, hence no wait before the first check.
TEST_F(SchemeEngineStartUpAsync, AQueueOfRulesDoneTodayEndsAtOnceAndQuietly)
{
    auto* e = engine();
    queue({rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_KLINE, 60000)});
    DM::CAdvancedSupplementManagerProbe(e).downloadedToday()[DM::ADVANCED_DATA_KLINE] = true;
    e->startDownloadStartUpData();
    EXPECT_FALSE(e->isStartUpDownloaded());
    flush();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(downloads(), 0);
}

// Nothing is queued here, so the rule can come just from the file, which is written before the
// test first asks for the engine. The sector name listed under SH must be replaced by the two
// stocks it stands for.
TEST_F(SchemeEngineStartUpAsync, RunsTheStartUpFileWithItsCodesExpanded)
{
    std::string text =
        R"({ "name" : "默认方案", "datas" : [ { "datatype" : 0, "daterangetype" : 6, )"
        R"("period" : 86400000, "metaid" : 3001, "SH" : [ "股票" ], "marketlist" : [ "SH" ] } ] })";
    ASSERT_TRUE(DM::stdWriteFile(
        DM::qsToS(m_dirs.configDir() + "/advancedDefaultStartUpDownload.txt"), text, "wb"));
    engine()->startDownloadStartUpData();
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    const auto request = m_ds->calls(kHistory)[0].request;
    EXPECT_EQ(request.markets, std::vector<std::string>{"SH"});
    ASSERT_EQ(request.codes.size(), 1u);
    EXPECT_EQ(request.codes[0].size(), 2u);
}

// The scheme's rule stays pending until the start-up download completes. The first fire ends the
// start-up run and begins the scheme's tick rule (3000); the second ends the scheme, which is what
// sends the single finished message.
TEST_F(SchemeEngineStartUpAsync, ASchemeStartedDuringTheStartUpRunFollowsIt)
{
    auto* e = engine();
    queue({withMeta(rule(DM::ADVANCED_DATA_KLINE), 3001)});
    addScheme("s", {withMeta(rule(DM::ADVANCED_DATA_TICK, 0), 3000)});
    e->startDownloadStartUpData();
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    e->supplementSolution("s");
    flush();
    EXPECT_EQ(probe().pendingRules().size(), 1) << "one worker on the shared downloader";
    EXPECT_EQ(m_ds->count(kHistory), 1);
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x"));
    ASSERT_TRUE(waitForCalls(kHistory, 2));
    EXPECT_EQ(m_ds->calls(kHistory)[1].request.dataCode, 3000);
    EXPECT_FALSE(e->isStartUpDownloaded());
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x"));
    ASSERT_TRUE(test::waitUntil([&] { return finished() == 1; }));
}

// A start-up rule does not interrupt the download in progress, but it goes ahead of the scheme's
// remaining rules. The flag is already true while the rule is still waiting in the queue.
TEST_F(SchemeEngineStartUpAsync, AStartUpRunAskedForDuringASchemeRunWaitsForItsRule)
{
    auto* e = engine();
    addScheme("s", {withMeta(rule(DM::ADVANCED_DATA_KLINE), 3001),
                    withMeta(rule(DM::ADVANCED_DATA_TICK, 0), 3000)});
    queue({withMeta(rule(DM::ADVANCED_DATA_INNER_OUTER), 4002)});
    e->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    e->startDownloadStartUpData();
    flush();
    EXPECT_EQ(probe().startUpQueue().size(), 1) << "the start-up rule waits";
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_TRUE(e->isStartUpDownloaded());

    // The K-line rule is already running. Firing it brings 4002 from the start-up queue as call 1,
    // and firing that brings the scheme's tick rule, 3000, as call 2.
    const int order[] = {4002, 3000};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x"));
        ASSERT_TRUE(waitForCalls(kHistory, i + 2));
        EXPECT_EQ(m_ds->calls(kHistory)[i + 1].request.dataCode, order[i]);
    }
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x"));
    ASSERT_TRUE(test::waitUntil([&] { return finished() == 1; }));
}

TEST_F(SchemeEngineStartUpAsync, StopEndsTheStartUpRun)
{
    auto* e = engine();
    queue({rule(DM::ADVANCED_DATA_KLINE), rule(DM::ADVANCED_DATA_TICK, 0)});
    e->startDownloadStartUpData();
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    e->stopSupplement();
    EXPECT_FALSE(e->isStartUpDownloaded());
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).startUpQueue().isEmpty());
    EXPECT_EQ(m_ds->count("stopDownload"), 1);
    // A completion arriving after the stop must not start the tick rule that was queued behind the
    // K-line one.
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "x"));
    flush();
    EXPECT_EQ(m_ds->count(kHistory), 1);
}

// A completed download alone does not mark a type as done today: the handler looks for stored
// records that reach the rule's start time. A first number of -1 is logged as an error with the
// type's display name.
TEST_F(SchemeEngineStartUpAsync, StartUpProgressChecksTheLocalStore)
{
    auto* e = engine();
    const qint64 start = DM::tradeDateToMs(20240313);
    CAdvancedRequestParam top = rule(DM::ADVANCED_DATA_LONGHUBANG);
    top.startTime = start;
    top.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("600000"));
    // The handler looks its rule up here, by scheme name and rule key, so the test has to file it
    // first.
    e->m_startUpSolutions[QStringLiteral("默认方案")].insert(top.getKey(), top);

    test::LogCapture log;
    DM::CAdvancedSupplementManagerProbe(e).callStartUpDownloadProgress(
        -1, 0, DM::ADVANCED_DATA_LONGHUBANG);
    const std::string prefix = "[" + std::to_string(reinterpret_cast<quintptr>(e)) +
                               "] [DM::CAdvancedSupplementManager::startUpDownloadProgress] ";
    EXPECT_EQ(log.messages(DM::kLogError),
              std::vector<std::string>{prefix + "download name:龙虎榜数据"});

    // Records older than the rule's start: not downloaded today.
    m_ds->setLonghubang("SH", "600000", {{start - 1, rv::LonghubangRecord()}});
    DM::CAdvancedSupplementManagerProbe(e).callStartUpDownloadProgress(
        0, 1, DM::ADVANCED_DATA_LONGHUBANG);
    // The default of true makes a missing entry fail too: the handler must have stored an explicit
    // false.
    EXPECT_FALSE(DM::CAdvancedSupplementManagerProbe(e).downloadedToday().value(
        DM::ADVANCED_DATA_LONGHUBANG, true));

    // The start is inclusive: a record exactly at it is enough, where one a millisecond earlier
    // was not.
    m_ds->setLonghubang("SH", "600000",
                        {{start - 1, rv::LonghubangRecord()}, {start, rv::LonghubangRecord()}});
    DM::CAdvancedSupplementManagerProbe(e).callStartUpDownloadProgress(
        0, 1, DM::ADVANCED_DATA_LONGHUBANG);
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).downloadedToday().value(
        DM::ADVANCED_DATA_LONGHUBANG));
    // The result is also written back to the start-up file, not just kept in memory.
    std::string saved;
    DM::stdReadFile(DM::qsToS(m_dirs.configDir() + "/advancedDefaultStartUpDownload.txt"), saved);
    EXPECT_NE(saved.find("\"isdownloaded\" : true"), std::string::npos) << saved;

    // The capital-flow type reads the quote store with its own data code.
    CAdvancedRequestParam flow = rule(DM::ADVANCED_DATA_HSGT_CAPITAL_STAT);
    flow.startTime = start;
    flow.endTime = start + 5 * 86400000LL;
    flow.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("600000"));
    e->m_startUpSolutions[QStringLiteral("默认方案")].insert(flow.getKey(), flow);
    // One day after the start, so inside the rule's five-day range.
    m_ds->setQuoteRecords("SH", "600000", 2013, {{start + 86400000LL, 1.0}});
    DM::CAdvancedSupplementManagerProbe(e).callStartUpDownloadProgress(
        0, 1, DM::ADVANCED_DATA_HSGT_CAPITAL_STAT);
    EXPECT_TRUE(DM::CAdvancedSupplementManagerProbe(e).downloadedToday().value(
        DM::ADVANCED_DATA_HSGT_CAPITAL_STAT));
    // Uses contains(), since value() would return false both for a stored false and for a type
    // never reported.
    EXPECT_FALSE(DM::CAdvancedSupplementManagerProbe(e).downloadedToday().contains(
        DM::ADVANCED_DATA_LIANGRONG));
}

TEST_F(SchemeEngineStartUpAsync, TheCountingProgressOperationsMoveToTheNextRule)
{
    auto* e = engine();
    addScheme("s", {rule(DM::ADVANCED_DATA_SECTOR_STOCK), rule(DM::ADVANCED_DATA_TICK, 0)});
    e->supplementSolution("s");
    ASSERT_TRUE(waitForCalls(kHistory, 1));  // 分笔 (U+5206) before 板 (U+677F)
    // Let the worker end before calling the handler by hand, so that its own messages cannot mix
    // with those counted below.
    ASSERT_TRUE(waitForWorkerEnds(1));
    clearMessages();
    // A second number of 1 sets the counter to the total at once.
    DM::CAdvancedSupplementManagerProbe(e).callSuppleSectorStockDataProgress(
        5, 1, DM::ADVANCED_DATA_SECTOR_STOCK);
    const auto progress = messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].a, 5);
    EXPECT_EQ(progress[0].b, 5);
    ASSERT_TRUE(waitForCalls("downSectorStock", 1));
    ASSERT_TRUE(waitForWorkerEnds(1));

    clearMessages();
    // The total reported is not the first number passed: 0 goes in and 3 of 3 comes out. The
    // sector rule is the current one here, yet the finance handler still closes it and ends the
    // scheme.
    DM::CAdvancedSupplementManagerProbe(e).callFinanceProgress(0, 1, DM::ADVANCED_DATA_FINANCE,
                                                               {"a", "b"});
    const auto finance = messagesOfType(DM::SUPPLEMENT_MSG_PROGRESS);
    ASSERT_EQ(finance.size(), 1u);
    EXPECT_EQ(finance[0].a, 3);
    EXPECT_EQ(finance[0].b, 3);
    EXPECT_EQ(m_ds->count("stopDownFinanceData"), 1);
    EXPECT_EQ(finished(), 1) << "the sector rule was the last one";

    // Idle, they do nothing.
    clearMessages();
    DM::CAdvancedSupplementManagerProbe(e).callSuppleSectorStockDataProgress(
        -1, 1, DM::ADVANCED_DATA_SECTOR_STOCK);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
