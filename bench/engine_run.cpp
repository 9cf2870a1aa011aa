// A scheme of 1,000 rules run by the engine against a data source that answers each at
// once, against the floor of 1,000 detached threads that do nothing, each started when the
// one before has finished (the engine runs its rules one after the other the same way).

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "client/ConfigDir.h"
#include "datasource/DataSourceBackend.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/SupplementMsgType.h"

namespace {

// Times whole runs of a 1,000-rule scheme through the real engine, with downloads and
// configuration replaced so that mostly the engine's own handling of rules is left. EngineWorld
// installs the replacements, fills the scheme and, in run(), starts it and blocks in an event loop
// until a message other than progress arrives. threadFloor gives the yardstick: as many threads as
// there are rules, started strictly one at a time. The benchmarks run the two separately and then
// in turn within each iteration, where their ratio is worked out.
constexpr int kRules = 1000;

// Answers every asynchronous download with its one and last report before returning.
class InstantDataSource final : public rv::DataSourceBackend
{
public:
    bool downloaderAvailable() override { return true; }
    void getHistoryDataAsync2(const rv::RPCHistoryDataParamD&,
                              const rv::HistoryDataCallback& callback) override
    {
        // Total 1, done 1: the first report is also the last. It is made on the calling thread,
        // before this method returns, so the caller must be ready for it before asking.
        callback(1, 1, "SH600000");
    }
    void downloadTurnoverOrInterest(const rv::RPCHistoryDataParamD&,
                                    const rv::HistoryDataCallback& callback) override
    {
        callback(1, 1, "SH600000");
    }
    void stopDownload() override {}
    void downFinanceData(const mdservice::RPCFinanceDataParam*,
                         const rv::FinanceDataCallback& callback) override
    {
        // This callback type takes market and code as two arguments, where the history callback
        // takes them joined as SH600000.
        callback(1, 1, "SH", "600000");
    }
    void downFinanceData2(const rv::RPCHistoryDataParamD&,
                          const rv::HistoryDataCallback& callback) override
    {
        callback(1, 1, "SH600000");
    }
    void downSectorStock(const mdservice::RPCFinanceDataParam*,
                         const rv::HistoryDataCallback&) override
    {}
    void downChangeBondData(const rv::HistoryDataCallback&) override {}
    void stopDownFinanceData() override {}
    void stopDownDrData() override {}
    bool downloadDividData(bool) override { return true; }
    bool downRreDividData() override { return true; }
    bool downIndustryData() override { return true; }
    bool downAllSectorData() override { return true; }
    bool initETF() override { return true; }
    bool getHistoryContracts(const std::string&) override { return true; }
    bool downMacro(const std::vector<std::string>&, rv::MacroSeries&) override { return true; }
    bool isHaldenQuoteMode() override { return false; }
    bool getHistoryContractsList(const std::string&, std::vector<std::string>&) override
    {
        return false;
    }
    std::string getStockCodeInOrvo(const std::string&, const std::string& code) override
    {
        return code;
    }
    bool getAllHistoryContractsList(std::vector<mdservice::CInstrumentDetailPtr>&) override
    {
        return false;
    }
    void stockCodeListChanged() override {}
    void updateSgtHgtOwnSharesDetail() override {}
    void saveCapitalData() override {}
    std::shared_ptr<rv::CQuoteSubscriber> getQuoteSubscriber() override { return nullptr; }
    void setFormulaQuoteDataSub(const std::shared_ptr<rv::CQuoteSubscriber>&) override {}
    bool getFormulaQuoteDataRegion(const std::string&, const std::string&, qint64, qint64, qint64,
                                   std::vector<std::shared_ptr<rv::FormulaQuoteData>>&) override
    {
        return false;
    }
    std::map<qint64, rv::LonghubangRecord> requestLonghubangDataFromSqlite(
        const std::string&, const std::string&) override
    {
        return {};
    }
    bool requestDataRegion(const std::string&, const std::string&, qint64, int, qint64, qint64,
                           std::vector<rv::QuoteRecord>&) override
    {
        return false;
    }
    bool isIndexEx(const std::string&, const std::string&) override { return false; }
    int getMaxLimit(const std::string&) override { return 1000000; }
};

using Engine = DM::CAdvancedSupplementManager;
using Clock = std::chrono::steady_clock;

// The engine with one scheme of kRules K-line rules, over an empty configuration folder.
class EngineWorld
{
public:
    EngineWorld()
    {
        // The folder and the data source are put in place before the engine is fetched, so
        // anything it reads while being built comes from them.
        DM::setConfigDirsForTest(m_dir.path(), m_dir.path());
        rv::setDataSourceBackendForTest(std::make_shared<InstantDataSource>());
        m_engine = utils::CSingletonT<Engine>::instance();
        // Creates the scheme directly in the engine's memory under the name that run() passes; no
        // scheme file is written here.
        auto& scheme = m_engine->m_solutions[QStringLiteral("bench")];
        for (int i = 0; i < kRules; ++i) {
            DM::CAdvancedRequestParam rule;
            rule.dateRangeType = DM::DATE_RANGE_LAST_DAY;
            rule.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("600000"));
            // The padded number keeps the keys distinct, so no rule replaces another, and makes
            // text order equal number order: i = 7 gives rule0007, the last is rule0999.
            scheme.insert(QStringLiteral("rule%1").arg(i, 4, 10, QLatin1Char('0')), rule);
        }
        // With m_loop as context, a message emitted on another thread is queued to the thread that
        // owns the loop, so quit() is called there.
        QObject::connect(m_engine, &Engine::sigSendSupplementMsg, &m_loop,
                         [this](int type, int, int, QString, QString) {
                             if (type != DM::SUPPLEMENT_MSG_PROGRESS)
                                 m_loop.quit();
                         });
    }

    ~EngineWorld()
    {
        // The engine goes first, while its data source and folder are still set. m_dir, a member,
        // deletes the folder only after this body has ended.
        utils::CSingletonT<Engine>::release();
        rv::setDataSourceBackendForTest(nullptr);
        DM::setConfigDirsForTest(QString(), QString());
    }

    EngineWorld(const EngineWorld&) = delete;
    EngineWorld& operator=(const EngineWorld&) = delete;

    // One whole run, until the finished message.
    void run()
    {
        m_engine->supplementSolution(QStringLiteral("bench"));
        // A finishing message queued from another thread before this line is not lost: it is
        // delivered once the loop runs, and ends it.
        m_loop.exec();
    }

private:
    QTemporaryDir m_dir;
    Engine* m_engine = nullptr;
    QEventLoop m_loop;
};

// The floor: kRules detached threads that do nothing, one after the other.
void threadFloor()
{
    std::mutex mutex;
    std::condition_variable cv;
    for (int i = 0; i < kRules; ++i) {
        bool done = false;
        std::thread([&] {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            // Notifying under the lock matters: the waiter cannot leave wait() until this thread
            // lets go of the mutex, so done and cv are not touched after they may have gone out of
            // scope.
            cv.notify_one();
        }).detach();
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers a thread that finished before the wait began, as well as spurious
        // wake-ups.
        cv.wait(lock, [&] { return done; });
    }
}

void BM_EngineRun(benchmark::State& state)
{
    // Built outside the loop, so setting up the rules is not timed; the iterations share one
    // engine and one scheme.
    EngineWorld world;
    for (auto _ : state)
        world.run();
    state.counters["rules"] = kRules;
}

void BM_ThreadFloor(benchmark::State& state)
{
    for (auto _ : state)
        threadFloor();
    state.counters["threads"] = kRules;
}

// Both in one run, alternating, so the ratio is not skewed by the machine's load.
void BM_EngineRunVsFloor(benchmark::State& state)
{
    EngineWorld world;
    Clock::duration engineTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.run();
        // One reading ends the engine's share and starts the floor's, leaving no gap between them.
        auto t1 = Clock::now();
        threadFloor();
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        floorTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double engineMs = std::chrono::duration<double, std::milli>(engineTime).count() / n;
    const double floorMs = std::chrono::duration<double, std::milli>(floorTime).count() / n;
    state.counters["engine_ms"] = engineMs;
    state.counters["floor_ms"] = floorMs;
    // Above 1 the engine is slower than bare threads: 30 ms against 20 ms gives 1.5. A floor of
    // zero yields 0 instead of a division by zero.
    state.counters["ratio"] = floorMs > 0 ? engineMs / floorMs : 0;
}

}  // namespace

BENCHMARK(BM_EngineRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreadFloor)->Unit(benchmark::kMillisecond);
// The library's own time for this one covers engine and floor together; the counters, taken from
// the steady clock, tell them apart and include time spent waiting for other threads.
BENCHMARK(BM_EngineRunVsFloor)->Unit(benchmark::kMillisecond);
