#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "datasource/DataSourceBackend.h"

namespace rv {

// Settings of the demo backend. Environment at first use: MD_DEMO_PACE_MS,
// MD_DEMO_BLOCKING_MS, MD_DEMO_FAIL (a failure text: every download fails with it),
// MD_DEMO_NO_DOWNLOADER (the downloader singleton is null).
struct DemoDataSourceSettings
{
    int paceMs = 40;             // time per instrument of an asynchronous download
    int blockingMs = 400;        // time a blocking call takes
    bool failDownloads = false;  // every download fails ...
    int failAfter = 0;           // ... after this many instruments
    std::string failureText = "模拟下载失败";
    bool haldenQuoteMode = false;
    bool downloaderAvailable = true;
    std::map<std::string, int> maxLimits;  // missing key: no limit
};

// The default backend: a small embedded data service. Each asynchronous download runs
// on a thread of its own, walks its instruments at the configured pace, reports
// (total, done) after each and (total, total) last, or (-1, 0, text) on failure, and
// ends early on its stop call. What it downloaded is kept, so the local-store queries
// (quote subscriber, missing-data rows, top-trader records) answer from it.
class DemoDataSource final : public DataSourceBackend,
                             public std::enable_shared_from_this<DemoDataSource>
{
public:
    static std::shared_ptr<DemoDataSource> instance();

    DemoDataSource();
    ~DemoDataSource() override;
    DemoDataSource(const DemoDataSource&) = delete;
    DemoDataSource& operator=(const DemoDataSource&) = delete;

    DemoDataSourceSettings settings() const;
    void setSettings(const DemoDataSourceSettings& settings);
    // Forgets what was downloaded.
    void clearStore();
    // Downloads still running.
    int activeDownloads() const;
    // A message of the data service, acted on as the service does before the client hears
    // of it: 1 (paused) and 0 (dropped connection) hold every running download at its next
    // instrument, 27 (resumed) lets them go on; other codes change nothing.
    void serviceMessage(int code, const std::string& text);
    bool isHeld() const;

    bool downloaderAvailable() override;
    void getHistoryDataAsync2(const RPCHistoryDataParamD& request,
                              const HistoryDataCallback& callback) override;
    void downloadTurnoverOrInterest(const RPCHistoryDataParamD& request,
                                    const HistoryDataCallback& callback) override;
    void stopDownload() override;
    void downFinanceData(const mdservice::RPCFinanceDataParam* param,
                         const FinanceDataCallback& callback) override;
    void downFinanceData2(const RPCHistoryDataParamD& request,
                          const HistoryDataCallback& callback) override;
    void downSectorStock(const mdservice::RPCFinanceDataParam* param,
                         const HistoryDataCallback& callback) override;
    void downChangeBondData(const HistoryDataCallback& callback) override;
    void stopDownFinanceData() override;
    void stopDownDrData() override;
    bool downloadDividData(bool incremental) override;
    bool downRreDividData() override;
    bool downIndustryData() override;
    bool downAllSectorData() override;
    bool initETF() override;
    bool getHistoryContracts(const std::string& type) override;
    bool downMacro(const std::vector<std::string>& names, MacroSeries& series) override;
    bool isHaldenQuoteMode() override;
    bool getHistoryContractsList(const std::string& market,
                                 std::vector<std::string>& list) override;
    std::string getStockCodeInOrvo(const std::string& market, const std::string& code) override;
    bool getAllHistoryContractsList(std::vector<mdservice::CInstrumentDetailPtr>& list) override;
    void stockCodeListChanged() override;
    void updateSgtHgtOwnSharesDetail() override;
    void saveCapitalData() override;
    std::shared_ptr<CQuoteSubscriber> getQuoteSubscriber() override;
    void setFormulaQuoteDataSub(const std::shared_ptr<CQuoteSubscriber>& subscriber) override;
    bool getFormulaQuoteDataRegion(const std::string& code, const std::string& market,
                                   qint64 period, qint64 start, qint64 end,
                                   std::vector<std::shared_ptr<FormulaQuoteData>>& rows) override;
    std::map<qint64, LonghubangRecord> requestLonghubangDataFromSqlite(
        const std::string& market, const std::string& code) override;
    bool requestDataRegion(const std::string& market, const std::string& code, qint64 period,
                           int dataCode, qint64 start, qint64 end,
                           std::vector<QuoteRecord>& records) override;
    bool isIndexEx(const std::string& market, const std::string& code) override;
    int getMaxLimit(const std::string& key) override;

    class Job;
    enum Group { GroupHistory, GroupFinance, GroupDr, GroupOther };

private:
    struct Item
    {
        std::string market;
        std::string code;
    };
    // What one instrument's step stores once it is downloaded.
    struct Stored
    {
        qint64 period;
        int dataCode;
        qint64 start;
        qint64 end;
    };
    using Reporter = std::function<void(int, int, const Item&)>;
    using Failer = std::function<void(const std::string&)>;

    static std::vector<Item> itemsOf(const RPCHistoryDataParamD& request);
    // Runs a download on a thread of its own; `failure` non-empty fails it at once.
    void startWalk(Group group, std::vector<Item> items, Reporter report, Failer fail,
                   std::function<void(const Item&)> onItem, const std::string& failure = {});
    void startHistory(Group group, const RPCHistoryDataParamD& request,
                      const HistoryDataCallback& callback, bool store);
    // Registers a running job for its group's stop call; gives the settings it runs with.
    DemoDataSourceSettings registerJob(Group group, const std::shared_ptr<Job>& job);
    bool block(Group group);
    void stopGroup(Group group);
    void storeItem(const Item& item, const RPCHistoryDataParamD& request);
    std::vector<std::pair<qint64, qint64>> storedRanges(const std::string& market,
                                                        const std::string& code, qint64 period,
                                                        int dataCode) const;

    mutable std::mutex m_mutex;
    DemoDataSourceSettings m_settings;
    bool m_held = false;  // paused or disconnected by a service message
    std::vector<std::weak_ptr<Job>> m_jobs[4];
    std::map<std::pair<std::string, std::string>, std::vector<Stored>> m_store;
    std::shared_ptr<CQuoteSubscriber> m_formulaSubscriber;
};

}  // namespace rv
