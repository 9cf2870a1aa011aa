/*
 * Exercises the simulated data library through its public calls: history, finance and blocking
 * downloads, stops, injected failures, local queries and service messages. The data source is one
 * shared instance, so the fixture saves its settings, shortens the delays, and restores the
 * settings and empties the store afterwards. Tests of asynchronous downloads pass in a callback
 * from a collector, wait for a number of reports or for the ending one, and check a copy of the
 * list. A report carries a total and a done count; equal numbers end a download and a total of -1
 * is a failure. To show that nothing more arrives, the tests wait until no download is active.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "client/SHMStockListCache.h"
#include "client/Singleton.h"
#include "client/TimeSeq.h"
#include "datasource/AuthCenter.h"
#include "datasource/DemoDataSource.h"
#include "datasource/HistoryDataDownloader.h"
#include "datasource/IndexTest.h"
#include "datasource/Orvo.h"
#include "tests/support/EventWait.h"
#include "tests/support/PlatformSeams.h"

namespace {

// One callback as it was received: a is the total or -1, b the done count. History reports leave
// text2 empty; finance reports put the market in text and the code in text2. thread is the one
// that ran the callback.
struct Report
{
    int a;
    int b;
    std::string text;
    std::string text2;
    std::thread::id thread;
};

// Collects reports from library threads.
class Reports
{
public:
    // The callback captures this, so the collector must outlive the download it is given to.
    rv::HistoryDataCallback history()
    {
        return [this](int a, int b, std::string t) {
            add({a, b, t, "", std::this_thread::get_id()});
        };
    }
    rv::FinanceDataCallback finance()
    {
        return [this](int a, int b, std::string t1, std::string t2) {
            add({a, b, t1, t2, std::this_thread::get_id()});
        };
    }
    // Runs on library threads while the test may be waiting. The report is stored before the
    // notification, so a woken waiter finds it when it checks its condition again.
    void add(const Report& r)
    {
        std::lock_guard<std::mutex> lock(m);
        list.push_back(r);
        cv.notify_all();
    }
    // n is a lower limit, as more reports may have arrived by the time it returns. Reports that
    // came before the call count as well, and a download that stalls gives false after ms instead
    // of a hang.
    bool waitFor(size_t n, int ms = 5000)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return list.size() >= n; });
    }
    // Waits for the report that ends a download: (total, total) or a failure.
    bool waitForEnd(int ms = 5000)
    {
        std::unique_lock<std::mutex> lock(m);
        // Only the newest report is examined: (3, 2) keeps waiting, while (3, 3), (-1, 0) and the
        // (0, 0) of an empty download end the wait.
        return cv.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            return !list.empty() && (list.back().a == -1 || list.back().a == list.back().b);
        });
    }
    // Returns a copy made under the lock, so a test can index it while callbacks go on appending
    // to the list.
    std::vector<Report> all()
    {
        std::lock_guard<std::mutex> lock(m);
        return list;
    }

private:
    // Guards list and is also the mutex that cv waits on, so a report cannot slip in between
    // checking the condition and going to sleep.
    std::mutex m;
    std::condition_variable cv;
    std::vector<Report> list;
};

// Builds a request for daily data, with a period of 24 * 60 * 60 * 1000 ms. codes[i] belongs to
// markets[i], and an empty codes list asks for whole markets.
rv::RPCHistoryDataParamD request(std::vector<std::string> markets,
                                 std::vector<std::vector<std::string>> codes)
{
    rv::RPCHistoryDataParamD r;
    r.markets = std::move(markets);
    r.codes = std::move(codes);
    r.period = 86400000;
    r.dataCode = 3001;
    r.startTime = DM::tradeDateToMs(20240101);
    r.endTime = DM::tradeDateToMs(20240105);
    return r;
}

class DemoDataSourceAsync : public ::testing::Test
{
protected:
    // The settings are saved before they are replaced, because the instance outlives the test. The
    // store is emptied so that data downloaded by an earlier test cannot answer this one's
    // queries.
    void SetUp() override
    {
        demo = rv::DemoDataSource::instance();
        saved = demo->settings();
        rv::DemoDataSourceSettings s;
        s.paceMs = 5;
        s.blockingMs = 30;
        demo->setSettings(s);
        demo->clearStore();
    }
    void TearDown() override
    {
        // Lifts a hold that a test may have left on the shared instance; otherwise the next test's
        // downloads would begin held.
        demo->serviceMessage(27, std::string());
        demo->stopDownload();
        orvo::stopDownFinanceData();
        orvo::stopDownDrData();
        demo->setSettings(saved);
        demo->clearStore();
    }
    // Reads all settings, changes the delay and writes them back, so other values set by the test
    // survive. Tests that stop a download midway use it to gain time.
    void pace(int ms)
    {
        auto s = demo->settings();
        s.paceMs = ms;
        demo->setSettings(s);
    }
    rv::HistoryDataDownloader* downloader()
    {
        return utils::CSingletonT<rv::HistoryDataDownloader>::instance();
    }

    std::shared_ptr<rv::DemoDataSource> demo;
    rv::DemoDataSourceSettings saved;
    // Members are built before SetUp and destroyed after TearDown, so the instruments and dates
    // stay in place while the downloads are being stopped. The whole-market test counts on SH
    // having exactly three instruments.
    test::ScopedInstruments fixture{{
        test::instrument("SH", "600000", 100003, "甲"),
        test::instrument("SH", "600001", 100003, "乙"),
        test::instrument("SH", "000001", 100005, "指数"),
        test::instrument("SZ", "000002", 100003, "丙"),
    }};
    // Five trading days with the weekend of 6 and 7 January left out. The gap test derives its
    // expected stretches from exactly these.
    test::ScopedTradeDates dates{{20240102, 20240103, 20240104, 20240105, 20240108}};
};

// Unset number fields hold the largest value of their type, 2^63 - 1 or 2^31 - 1, so they can be
// told apart from a real 0. Only reserved begins at 0.
TEST(RPCHistoryDataParamD, UnsetValues)
{
    rv::RPCHistoryDataParamD r;
    EXPECT_EQ(r.period, 9223372036854775807LL);
    EXPECT_EQ(r.dataCode, 2147483647);
    EXPECT_EQ(r.startTime, 9223372036854775807LL);
    EXPECT_EQ(r.endTime, 9223372036854775807LL);
    EXPECT_FALSE(r.incremental);
    EXPECT_EQ(r.reserved, 0);
    EXPECT_TRUE(r.markets.empty() && r.codes.empty());
}

TEST_F(DemoDataSourceAsync, ReportsArriveOnALibraryThreadAfterTheCallReturned)
{
    Reports reports;
    std::atomic<bool> returned{false};
    std::atomic<bool> early{false};
    auto inner = reports.history();
    rv::HistoryDataCallback cb = [&](int a, int b, std::string t) {
        // Catches a report that arrives before the flag is raised below, including one made from
        // within the call itself.
        if (!returned)
            early = true;
        inner(a, b, t);
    };
    ASSERT_NE(downloader(), nullptr);
    {
        // The block also ends the request's lifetime before the download is waited for, so a
        // library that kept a reference would be reading a destroyed object.
        auto r = request({"SH", "SZ"}, {{"600001", "600000"}, {"000002"}});
        downloader()->getHistoryDataAsync2(r, cb);
        r.codes.clear();  // the library keeps its own copy
    }
    returned = true;
    ASSERT_TRUE(reports.waitForEnd());
    const auto all = reports.all();
    EXPECT_FALSE(early.load());
    ASSERT_EQ(all.size(), 3u);
    // Reports follow the request's order, 600001 before 600000, and the total runs across markets:
    // 2 + 1 = 3.
    const std::string texts[] = {"SH600001", "SH600000", "SZ000002"};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].a, 3);
        EXPECT_EQ(all[i].b, static_cast<int>(i) + 1);
        EXPECT_EQ(all[i].text, texts[i]);
        EXPECT_NE(all[i].thread, std::this_thread::get_id());
    }
}

TEST_F(DemoDataSourceAsync, AMarketWithoutCodesIsTheWholeMarket)
{
    Reports reports;
    downloader()->getHistoryDataAsync2(request({"SH"}, {}), reports.history());
    ASSERT_TRUE(reports.waitForEnd());
    const auto all = reports.all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back().a, 3);
    EXPECT_EQ(all[0].text, "SH000001");  // the store's order

    // An unknown market has no instruments, but still gives one report. Its (0, 0) meets the
    // equal-numbers rule, so a caller waiting for the end is released.
    Reports none;
    downloader()->getHistoryDataAsync2(request({"XX"}, {{}}), none.history());
    ASSERT_TRUE(none.waitForEnd());
    EXPECT_EQ(none.all().size(), 1u);
    EXPECT_EQ(none.all()[0].a, 0);
    EXPECT_EQ(none.all()[0].b, 0);
}

TEST_F(DemoDataSourceAsync, StopEndsTheDownloadAndNothingIsReportedAfterIt)
{
    // Forty codes at a pace of 20 ms take about 800 ms, which leaves room for the stop after the
    // second report to land midway.
    pace(20);
    std::vector<std::string> codes;
    for (int i = 0; i < 40; ++i)
        codes.push_back("60" + std::to_string(1000 + i));
    Reports reports;
    downloader()->getHistoryDataAsync2(request({"SH"}, {codes}), reports.history());
    ASSERT_TRUE(reports.waitFor(2));
    downloader()->stopDownload();
    // Taken once stopDownload has returned, after which no report may follow. Comparing again when
    // the thread has ended would reveal a late one.
    const size_t atStop = reports.all().size();
    // The download's thread has ended: whatever it was going to report is in.
    ASSERT_TRUE(test::waitUntil([&] { return demo->activeDownloads() == 0; }));
    EXPECT_EQ(reports.all().size(), atStop);
    EXPECT_LT(reports.all().back().b, 40);
    EXPECT_EQ(demo->activeDownloads(), 0);
}

TEST_F(DemoDataSourceAsync, InjectedFailureIsReportedAsMinusOne)
{
    auto s = demo->settings();
    s.failDownloads = true;
    // Two reports get through, then the failure comes as the third and last, so the remaining
    // codes of the four are never reported.
    s.failAfter = 2;
    s.failureText = "连接中断";
    demo->setSettings(s);
    Reports reports;
    downloader()->getHistoryDataAsync2(request({"SH"}, {{"600000", "600001", "000001", "x"}}),
                                       reports.history());
    ASSERT_TRUE(reports.waitForEnd());
    const auto all = reports.all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].b, 2);
    EXPECT_EQ(all[2].a, -1);
    EXPECT_EQ(all[2].b, 0);
    EXPECT_EQ(all[2].text, "连接中断");

    // Blocking calls fail too.
    EXPECT_FALSE(orvo::downloadDividData(false));
}

// A report may call into the library: stop itself, or start the next download.
TEST_F(DemoDataSourceAsync, CallbackMayCallBackIntoTheLibrary)
{
    Reports second;
    std::atomic<int> firstReports{0};
    // The stop is made on the very thread it is meant to stop. A library that waited there for its
    // thread, or held a lock during the callback, would deadlock.
    rv::HistoryDataCallback cb = [&](int a, int b, std::string) {
        ++firstReports;
        if (b == 1) {
            utils::CSingletonT<rv::HistoryDataDownloader>::instance()->stopDownload();
            utils::CSingletonT<rv::HistoryDataDownloader>::instance()->getHistoryDataAsync2(
                request({"SZ"}, {{"000002"}}), second.history());
        }
        (void)a;
    };
    downloader()->getHistoryDataAsync2(request({"SH"}, {{"600000", "600001", "000001"}}), cb);
    ASSERT_TRUE(second.waitForEnd());
    // The download's thread has ended: whatever it was going to report is in.
    ASSERT_TRUE(test::waitUntil([&] { return demo->activeDownloads() == 0; }));
    // The stop inside the first report holds back the other two codes, while the download started
    // after it runs to its end.
    EXPECT_EQ(firstReports.load(), 1);
    EXPECT_EQ(second.all().back().a, 1);
}

TEST_F(DemoDataSourceAsync, FinanceDownloadReportsMarketAndCodeAndStops)
{
    mdservice::RPCFinanceDataParam param;
    // Finance codes pair with markets one to one, unlike a history request, which has a list of
    // codes for each market.
    param.markets = {"SH", "SZ"};
    param.codes = {"600000", "000002"};
    param.tableIds = {24501};
    Reports reports;
    orvo::downFinanceData(&param, reports.finance());
    ASSERT_TRUE(reports.waitForEnd());
    const auto all = reports.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].a, 2);
    EXPECT_EQ(all[1].b, 2);
    EXPECT_EQ(all[1].text, "SZ");
    EXPECT_EQ(all[1].text2, "000002");

    Reports failed;
    // A null parameter is answered with a failure report, so a caller waiting for the end still
    // gets one.
    orvo::downFinanceData(nullptr, failed.finance());
    ASSERT_TRUE(failed.waitForEnd());
    EXPECT_EQ(failed.all()[0].a, -1);

    pace(20);
    // Two pairs here and five more below make seven, so a last done count under 7 shows that the
    // download was cut short. Both lists must grow together to keep the pairs matched.
    param.codes.assign(2, "600000");
    param.markets.assign(2, "SH");
    for (int i = 0; i < 5; ++i) {
        param.markets.push_back("SH");
        param.codes.push_back("600001");
    }
    Reports stopped;
    orvo::downFinanceData(&param, stopped.finance());
    ASSERT_TRUE(stopped.waitFor(1));
    orvo::stopDownFinanceData();
    const size_t n = stopped.all().size();
    // The download's thread has ended: whatever it was going to report is in.
    ASSERT_TRUE(test::waitUntil([&] { return demo->activeDownloads() == 0; }));
    EXPECT_EQ(stopped.all().size(), n);
    EXPECT_LT(stopped.all().back().b, 7);
}

TEST_F(DemoDataSourceAsync, BlockingCallTakesTimeAndItsStopInterruptsIt)
{
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(orvo::downIndustryData());
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(25));

    auto s = demo->settings();
    // Without an interruption the join would take about 5 s, well over the 2 s allowed below.
    s.blockingMs = 5000;
    demo->setSettings(s);
    std::atomic<int> result{-1};
    std::thread worker([&] { result = orvo::downloadDividData(true) ? 1 : 0; });
    // EXPECT rather than ASSERT: returning here would destroy a thread that has not been joined,
    // which terminates the program.
    EXPECT_TRUE(test::waitUntil([&] { return demo->activeDownloads() > 0; }))
        << "the blocking call never started";
    t0 = std::chrono::steady_clock::now();
    orvo::stopDownDrData();
    worker.join();
    // 0 is the false returned by the interrupted call; -1 would mean that no result was stored.
    EXPECT_EQ(result.load(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2000));
}

TEST_F(DemoDataSourceAsync, DownloadedDataAnswersTheLocalStoreQueries)
{
    Reports reports;
    auto r = request({"SH"}, {{"600000"}});
    // Only 3 and 4 January are downloaded, which leaves 2, 5 and 8 January missing for the gap
    // query further down.
    r.startTime = DM::tradeDateToMs(20240103);
    r.endTime = DM::tradeDateToMs(20240104);
    downloader()->getHistoryDataAsync2(r, reports.history());
    ASSERT_TRUE(reports.waitForEnd());

    std::vector<rv::QuoteRecord> records;
    auto subscriber = orvo::getQuoteSubscriber();
    ASSERT_NE(subscriber, nullptr);
    EXPECT_TRUE(subscriber->requestDataRegion("SH", "600000", 86400000, 3001, 0,
                                              quoter::TimeSeq::TIME_LASTED, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].time, DM::tradeDateToMs(20240103));
    EXPECT_FALSE(subscriber->requestDataRegion("SH", "600001", 86400000, 3001, 0,
                                               quoter::TimeSeq::TIME_LASTED, records));

    // Gaps: the downloaded days split the calendar into two missing stretches.
    std::vector<std::shared_ptr<rv::FormulaQuoteData>> rows;
    orvo::setFormulaQuoteDataSub(subscriber);
    ASSERT_TRUE(orvo::getFormulaQuoteDataRegion("600000", "SH", 86400000,
                                                quoter::TimeSeq::TIME_START2,
                                                quoter::TimeSeq::TIME_LASTED, rows));
    // Each row is one run of missing trading days. With 3 and 4 January filled, 2 January remains
    // alone and 5 and 8 January form one run of two, since the weekend between them is not in the
    // calendar.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->startTime, DM::tradeDateToMs(20240102));
    EXPECT_EQ(rows[0]->count, 1);
    EXPECT_EQ(rows[1]->startTime, DM::tradeDateToMs(20240105));
    EXPECT_EQ(rows[1]->endTime, DM::tradeDateToMs(20240108));
    EXPECT_EQ(rows[1]->count, 2);
    EXPECT_EQ(rows[1]->name, "甲");
}

TEST_F(DemoDataSourceAsync, QueriesAndLimits)
{
    EXPECT_TRUE(rv::isIndexEx("SH", "000001"));
    EXPECT_FALSE(rv::isIndexEx("SH", "600000"));
    EXPECT_EQ(rv::CAuthCenter::getMaxLimit("nu_max_ticks"), 1000000);
    auto s = demo->settings();
    s.maxLimits["nu_max_1min"] = 30;
    s.haldenQuoteMode = true;
    demo->setSettings(s);
    EXPECT_EQ(utils::CSingletonT<rv::CAuthCenter>::instance()->getMaxLimit("nu_max_1min"), 30);
    EXPECT_TRUE(orvo::isHaldenQuoteMode());
    EXPECT_EQ(orvo::getStockCodeInOrvo("SH", "600000"), "600000");

    // Fixes today at 15 March 2024, so the set of expired contracts does not depend on the day the
    // test runs: cu2402 is listed, cu2403 is not.
    test::ScopedClock clock(DM::tradeDateToMs(20240315));
    std::vector<std::string> list;
    ASSERT_TRUE(orvo::getHistoryContractsList("SF", list));
    ASSERT_FALSE(list.empty());
    // Each entry must have exactly one dot, followed by the suffix that was asked for, so that
    // code and exchange can be split without doubt.
    for (const auto& entry : list) {
        const auto dot = entry.find('.');
        ASSERT_NE(dot, std::string::npos) << entry;
        EXPECT_EQ(entry.substr(dot + 1), "SF");
        EXPECT_EQ(entry.find('.', dot + 1), std::string::npos);
    }
    EXPECT_NE(std::find(list.begin(), list.end(), "cu2402.SF"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "cu2403.SF"), list.end());  // still trading
    EXPECT_FALSE(orvo::getHistoryContractsList("SH", list));

    rv::MacroSeries series;
    EXPECT_TRUE(orvo::downMacro({"", "GDP"}, series));
    // The empty name adds no series, so two names give one. The size is checked before the lookup
    // below, because operator[] would insert a missing GDP.
    EXPECT_EQ(series.size(), 1u);
    EXPECT_EQ(series["GDP"].size(), 24u);
}

// Availability follows the current settings: turning it off makes instance() return null, and
// turning it on again brings a downloader back.
TEST_F(DemoDataSourceAsync, DownloaderCanBeAbsent)
{
    auto s = demo->settings();
    s.downloaderAvailable = false;
    demo->setSettings(s);
    EXPECT_EQ(utils::CSingletonT<rv::HistoryDataDownloader>::instance(), nullptr);
    s.downloaderAvailable = true;
    demo->setSettings(s);
    EXPECT_NE(utils::CSingletonT<rv::HistoryDataDownloader>::instance(), nullptr);
}

}  // namespace

// The host's service messages drive the simulated service: paused (1) and disconnected (0)
// hold the running downloads, resumed (27) lets them go on; other codes change nothing.
TEST_F(DemoDataSourceAsync, ServiceMessagesHoldAndResumeTheDownloads)
{
    struct Step
    {
        int code;
        bool held;
    };
    // The steps share one state. Code 5 appears once while free and once while held and changes
    // neither, and 27 ends both kinds of hold.
    const Step steps[] = {{5, false}, {1, true}, {5, true}, {27, false}, {0, true}, {27, false}};
    for (const Step& s : steps) {
        demo->serviceMessage(s.code, "SH.600000");
        EXPECT_EQ(demo->isHeld(), s.held) << "after " << s.code;
    }

    // Held from the start: a stop still ends the download, and it reports nothing.
    Reports stopped;
    // The hold comes before the download, so no report can get out ahead of the stop and the list
    // must stay empty.
    demo->serviceMessage(1, "SH.600000");
    downloader()->getHistoryDataAsync2(request({"SH"}, {{"600000", "600001"}}),
                                       stopped.history());
    downloader()->stopDownload();
    // The limit of five seconds turns a held download that ignores the stop into a failed check
    // instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (demo->activeDownloads() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(demo->activeDownloads(), 0);
    EXPECT_TRUE(stopped.all().empty());

    // Held, then resumed: every step is reported, the last one ending the download.
    Reports resumed;
    downloader()->getHistoryDataAsync2(request({"SH"}, {{"600000", "600001"}}),
                                       resumed.history());
    // This download sends no hold of its own; it relies on the one from message 1 above, which the
    // stop is not expected to lift.
    demo->serviceMessage(27, std::string());
    ASSERT_TRUE(resumed.waitForEnd());
    const auto all = resumed.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].b, 1);
    EXPECT_EQ(all[1].a, 2);
    EXPECT_EQ(all[1].b, 2);
}
