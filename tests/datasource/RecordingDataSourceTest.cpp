/*
 * Exercises the recording data source that other tests drive the engine with. Calls go through the
 * usual entry points, the recorder keeps their arguments and thread, and a test later fires the
 * stored callback by the name of the call. A scoped object installs the recorder for a block,
 * after which the demo backend answers again. Blocking calls can be parked until they are
 * released, and lookups return scripted values.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "client/Singleton.h"
#include "datasource/AuthCenter.h"
#include "datasource/DemoDataSource.h"
#include "datasource/HistoryDataDownloader.h"
#include "datasource/Orvo.h"
#include "tests/support/RecordingDataSource.h"

namespace {

TEST(RecordingDataSourceAsync, RecordsCopiesAndThreadsAndFiresFromAnyThread)
{
    test::ScopedRecordingDataSource ds;
    std::vector<std::pair<int, int>> got;
    std::thread::id reportThread;
    // got and reportThread have no lock: the callback runs inside the fire calls below, and both
    // are read after those calls have returned.
    rv::HistoryDataCallback cb = [&](int a, int b, std::string) {
        got.emplace_back(a, b);
        reportThread = std::this_thread::get_id();
    };

    std::thread::id caller;
    std::thread worker([&] {
        caller = std::this_thread::get_id();
        rv::RPCHistoryDataParamD r;
        r.markets = {"SH"};
        r.codes = {{"600000"}};
        r.dataCode = 3001;
        utils::CSingletonT<rv::HistoryDataDownloader>::instance()->getHistoryDataAsync2(r, cb);
        r.markets[0] = "changed";  // the record holds its own copy
    });
    // The join makes the record and caller visible to this thread; counting earlier could find no
    // call yet.
    worker.join();

    ASSERT_EQ(ds->count("getHistoryDataAsync2"), 1);
    const auto call = ds->calls("getHistoryDataAsync2")[0];
    EXPECT_EQ(call.thread, caller);
    EXPECT_EQ(call.request.markets, std::vector<std::string>{"SH"});
    EXPECT_EQ(call.request.dataCode, 3001);

    const auto firedOn = ds->fireFromThread("getHistoryDataAsync2", 1, 1, "SH600000");
    EXPECT_EQ(reportThread, firedOn);
    EXPECT_NE(firedOn, std::this_thread::get_id());
    EXPECT_TRUE(ds->fire("getHistoryDataAsync2", -1, 0, "失败"));
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 1}, {-1, 0}}));
    // No call of this name was recorded, so there is no callback to run.
    EXPECT_FALSE(ds->fire("downloadTurnoverOrInterest", 1, 1, ""));
}

TEST(RecordingDataSourceAsync, LatchHoldsABlockingCallUntilReleased)
{
    test::ScopedRecordingDataSource ds;
    ds->holdBlockingCalls(true);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        orvo::downloadDividData(true);
        done = true;
    });
    // Wait until the worker is inside the call; otherwise done could be false merely because the
    // thread had not started.
    ASSERT_TRUE(ds->waitForHeld(1));
    EXPECT_FALSE(done.load());
    EXPECT_TRUE(ds->calls("downloadDividData")[0].flag);
    // Release before the join, which would otherwise wait for a call that cannot return.
    ds->releaseBlockingCalls();
    worker.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(ds->heldCalls(), 0);
}

TEST(RecordingDataSource, ScriptedAnswersAndNullDownloader)
{
    {
        test::ScopedRecordingDataSource ds;
        ds->setMaxLimit("nu_max_5min", 7);
        ds->setHistoryContractsList("SF", {"cu1801.SF", "bad"});
        ds->setStockCodeInOrvo("SF", "cu1801", "CU1801");
        ds->setDownloaderAvailable(false);
        EXPECT_EQ(rv::CAuthCenter::getMaxLimit("nu_max_5min"), 7);
        // A limit with no scripted value falls back to 1000000.
        EXPECT_EQ(rv::CAuthCenter::getMaxLimit("nu_max_ticks"), 1000000);
        std::vector<std::string> list;
        EXPECT_TRUE(orvo::getHistoryContractsList("SF", list));
        EXPECT_EQ(list, (std::vector<std::string>{"cu1801.SF", "bad"}));
        EXPECT_EQ(orvo::getStockCodeInOrvo("SF", "cu1801"), "CU1801");
        // cu1802 has no scripted mapping, so the code comes back unchanged.
        EXPECT_EQ(orvo::getStockCodeInOrvo("SF", "cu1802"), "cu1802");
        EXPECT_EQ(utils::CSingletonT<rv::HistoryDataDownloader>::instance(), nullptr);

        mdservice::RPCFinanceDataParam p;
        p.codes = {"600000"};
        orvo::downFinanceData(&p, rv::FinanceDataCallback());
        orvo::downSectorStock(nullptr, rv::HistoryDataCallback());
        const auto finance = ds->calls("downFinanceData")[0];
        EXPECT_TRUE(finance.hasFinanceParam);
        EXPECT_EQ(finance.finance.codes, p.codes);
        // A null parameter is recorded as absent, not as an empty parameter.
        EXPECT_FALSE(ds->calls("downSectorStock")[0].hasFinanceParam);
        EXPECT_FALSE(ds->fire("downSectorStock", 1, 1, ""));  // an empty callback
    }
    // Restored: the demo backend answers again.
    EXPECT_EQ(rv::dataSourceBackend(), rv::DemoDataSource::instance());
    EXPECT_NE(utils::CSingletonT<rv::HistoryDataDownloader>::instance(), nullptr);
}

}  // namespace
