#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "datasource/DataSourceBackend.h"

namespace test {

// One call into the data source, with copies of its arguments.
struct DataSourceCall
{
    std::string name;  // the function's name, e.g. "getHistoryDataAsync2", "downFinanceData"
    std::thread::id thread;
    rv::RPCHistoryDataParamD request;  // history, turnover, finance2 calls
    bool hasFinanceParam = false;      // downFinanceData / downSectorStock got a param
    mdservice::RPCFinanceDataParam finance;
    std::vector<std::string> texts;    // text arguments in order (names for downMacro)
    std::vector<qint64> numbers;       // number arguments in order (period, start, end)
    bool flag = false;                 // the bool argument (downloadDividData)
    rv::HistoryDataCallback callback;  // kept so a test can report through it
    rv::FinanceDataCallback financeCallback;
};

// A data source for tests: records every call, keeps the callbacks so the test fires
// reports from any thread, holds blocking calls on a latch on request, and answers
// queries from a script. Install it with ScopedRecordingDataSource.
class RecordingDataSource final : public rv::DataSourceBackend
{
public:
    RecordingDataSource() = default;
    RecordingDataSource(const RecordingDataSource&) = delete;
    RecordingDataSource& operator=(const RecordingDataSource&) = delete;

    // --- what was called
    std::vector<DataSourceCall> calls() const;
    std::vector<DataSourceCall> calls(const std::string& name) const;
    int count(const std::string& name) const;
    std::vector<std::string> callNames() const;
    // Waits until `name` was called at least n times; false on timeout.
    bool waitForCount(const std::string& name, int n, int timeoutMs = 5000) const;
    void clear();

    // --- reporting through kept callbacks, on the calling thread. `index` picks the
    // call of that name (negative counts from the end: -1 is the latest). False when
    // there is no such call or it has no callback.
    bool fire(const std::string& name, int a, int b, const std::string& text, int index = -1) const;
    bool fireFinance(const std::string& name, int a, int b, const std::string& text1,
                     const std::string& text2, int index = -1) const;
    // The same from a new thread, joined before returning; gives that thread's id.
    std::thread::id fireFromThread(const std::string& name, int a, int b, const std::string& text,
                                   int index = -1) const;

    // --- the latch for blocking calls (downloadDividData, downRreDividData,
    // downIndustryData, downAllSectorData, initETF, getHistoryContracts, downMacro)
    void holdBlockingCalls(bool hold);
    void releaseBlockingCalls();  // lets the held calls return and stops holding
    int heldCalls() const;
    bool waitForHeld(int n, int timeoutMs = 5000) const;
    void setBlockingResult(bool ok);

    // --- scripted answers
    void setDownloaderAvailable(bool available);
    void setMaxLimit(const std::string& key, int days);  // default 1000000
    void setHaldenQuoteMode(bool on);
    void setHistoryContractsList(const std::string& market, const std::vector<std::string>& list);
    void setAllHistoryContracts(const std::vector<mdservice::CInstrumentDetailPtr>& list);
    void setStockCodeInOrvo(const std::string& market, const std::string& code,
                            const std::string& answer);  // default: the code itself
    void setIndex(const std::string& market, const std::string& code,
                  bool index);  // default: store type 100005
    void setFormulaQuoteRows(const std::string& market, const std::string& code,
                             const std::vector<rv::FormulaQuoteData>& rows);
    void setLonghubang(const std::string& market, const std::string& code,
                       const std::map<qint64, rv::LonghubangRecord>& records);
    void setQuoteRecords(const std::string& market, const std::string& code, int dataCode,
                         const std::vector<rv::QuoteRecord>& records);
    void setMacroSeries(const rv::MacroSeries& series);

    // DataSourceBackend
    bool downloaderAvailable() override;
    void getHistoryDataAsync2(const rv::RPCHistoryDataParamD& request,
                              const rv::HistoryDataCallback& callback) override;
    void downloadTurnoverOrInterest(const rv::RPCHistoryDataParamD& request,
                                    const rv::HistoryDataCallback& callback) override;
    void stopDownload() override;
    void downFinanceData(const mdservice::RPCFinanceDataParam* param,
                         const rv::FinanceDataCallback& callback) override;
    void downFinanceData2(const rv::RPCHistoryDataParamD& request,
                          const rv::HistoryDataCallback& callback) override;
    void downSectorStock(const mdservice::RPCFinanceDataParam* param,
                         const rv::HistoryDataCallback& callback) override;
    void downChangeBondData(const rv::HistoryDataCallback& callback) override;
    void stopDownFinanceData() override;
    void stopDownDrData() override;
    bool downloadDividData(bool incremental) override;
    bool downRreDividData() override;
    bool downIndustryData() override;
    bool downAllSectorData() override;
    bool initETF() override;
    bool getHistoryContracts(const std::string& type) override;
    bool downMacro(const std::vector<std::string>& names, rv::MacroSeries& series) override;
    bool isHaldenQuoteMode() override;
    bool getHistoryContractsList(const std::string& market,
                                 std::vector<std::string>& list) override;
    std::string getStockCodeInOrvo(const std::string& market, const std::string& code) override;
    bool getAllHistoryContractsList(std::vector<mdservice::CInstrumentDetailPtr>& list) override;
    void stockCodeListChanged() override;
    void updateSgtHgtOwnSharesDetail() override;
    void saveCapitalData() override;
    std::shared_ptr<rv::CQuoteSubscriber> getQuoteSubscriber() override;
    void setFormulaQuoteDataSub(const std::shared_ptr<rv::CQuoteSubscriber>& subscriber) override;
    bool getFormulaQuoteDataRegion(
        const std::string& code, const std::string& market, qint64 period, qint64 start, qint64 end,
        std::vector<std::shared_ptr<rv::FormulaQuoteData>>& rows) override;
    std::map<qint64, rv::LonghubangRecord> requestLonghubangDataFromSqlite(
        const std::string& market, const std::string& code) override;
    bool requestDataRegion(const std::string& market, const std::string& code, qint64 period,
                           int dataCode, qint64 start, qint64 end,
                           std::vector<rv::QuoteRecord>& records) override;
    bool isIndexEx(const std::string& market, const std::string& code) override;
    int getMaxLimit(const std::string& key) override;

private:
    void record(DataSourceCall call);
    bool blockingCall(DataSourceCall call);
    bool pick(const std::string& name, int index, DataSourceCall& out) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<DataSourceCall> m_calls;
    bool m_hold = false;
    int m_held = 0;
    unsigned m_releaseGeneration = 0;
    bool m_blockingResult = true;
    bool m_downloaderAvailable = true;
    bool m_halden = false;
    std::map<std::string, int> m_limits;
    std::map<std::string, std::vector<std::string>> m_contracts;
    std::vector<mdservice::CInstrumentDetailPtr> m_allContracts;
    std::map<std::string, std::string> m_orvoCodes;
    std::map<std::string, bool> m_index;
    std::map<std::string, std::vector<rv::FormulaQuoteData>> m_formulaRows;
    std::map<std::string, std::map<qint64, rv::LonghubangRecord>> m_longhubang;
    std::map<std::string, std::vector<rv::QuoteRecord>> m_quoteRecords;
    rv::MacroSeries m_macro;
    std::shared_ptr<rv::CQuoteSubscriber> m_subscriber = std::make_shared<rv::CQuoteSubscriber>();
};

// Installs a RecordingDataSource for its lifetime and restores the default afterwards.
class ScopedRecordingDataSource final
{
public:
    ScopedRecordingDataSource();
    ~ScopedRecordingDataSource();
    ScopedRecordingDataSource(const ScopedRecordingDataSource&) = delete;
    ScopedRecordingDataSource& operator=(const ScopedRecordingDataSource&) = delete;

    RecordingDataSource* operator->() const { return m_ds.get(); }
    RecordingDataSource& operator*() const { return *m_ds; }
    const std::shared_ptr<RecordingDataSource>& get() const { return m_ds; }

private:
    std::shared_ptr<RecordingDataSource> m_ds;
};

}  // namespace test
