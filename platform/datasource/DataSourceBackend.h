/*
 * Defines the interface through which downloads, queries and notices reach a data source.
 * Asynchronous downloads report through their callback, blocking ones return success as a bool,
 * and the stop calls end running downloads of their kind. Callers fetch the backend with
 * dataSourceBackend() and hold the pointer while they use it; setDataSourceBackendForTest()
 * changes what later fetches return.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"
#include "datasource/DataSourceCallbacks.h"
#include "datasource/DataSourceTypes.h"
#include "datasource/FinanceParam.h"
#include "datasource/RPCHistoryDataParamD.h"

namespace rv {

// What rv:: and orvo:: forward to. The default is the demo backend (DemoDataSource);
// tests install their own (tests/support/RecordingDataSource.h). Every call may come
// from any thread.
class DataSourceBackend
{
public:
    virtual ~DataSourceBackend();

    // utils::CSingletonT<rv::HistoryDataDownloader>::instance() is null when false.
    virtual bool downloaderAvailable() = 0;
    // codes[i] lists the codes of markets[i]; the demo backend takes a missing or empty list as
    // the whole market.
    virtual void getHistoryDataAsync2(const RPCHistoryDataParamD& request,
                                      const HistoryDataCallback& callback) = 0;
    virtual void downloadTurnoverOrInterest(const RPCHistoryDataParamD& request,
                                            const HistoryDataCallback& callback) = 0;
    // In the demo backend this ends the downloads started by both calls above.
    virtual void stopDownload() = 0;

    // Asynchronous downloads (report through the callback).
    virtual void downFinanceData(const mdservice::RPCFinanceDataParam* param,
                                 const FinanceDataCallback& callback) = 0;
    // Grouped with the finance download in the demo backend, so stopDownFinanceData() ends it, not
    // stopDownload().
    virtual void downFinanceData2(const RPCHistoryDataParamD& request,
                                  const HistoryDataCallback& callback) = 0;
    // The demo backend reads a null param as a request for the sector market "WI".
    virtual void downSectorStock(const mdservice::RPCFinanceDataParam* param,
                                 const HistoryDataCallback& callback) = 0;
    virtual void downChangeBondData(const HistoryDataCallback& callback) = 0;
    virtual void stopDownFinanceData() = 0;
    // In the demo backend this makes a waiting dividend download return false; since that call
    // blocks, the stop has to come from another thread.
    virtual void stopDownDrData() = 0;

    // Blocking downloads (return when done).
    virtual bool downloadDividData(bool incremental) = 0;
    virtual bool downRreDividData() = 0;
    virtual bool downIndustryData() = 0;
    virtual bool downAllSectorData() = 0;
    virtual bool initETF() = 0;
    virtual bool getHistoryContracts(const std::string& type) = 0;
    virtual bool downMacro(const std::vector<std::string>& names, MacroSeries& series) = 0;

    // Queries and notices.
    virtual bool isHaldenQuoteMode() = 0;
    // Appends to list; the demo backend writes entries as code.market and returns false for an
    // empty market.
    virtual bool getHistoryContractsList(const std::string& market,
                                         std::vector<std::string>& list) = 0;
    virtual std::string getStockCodeInOrvo(const std::string& market, const std::string& code) = 0;
    virtual bool getAllHistoryContractsList(std::vector<mdservice::CInstrumentDetailPtr>& list) = 0;
    virtual void stockCodeListChanged() = 0;
    virtual void updateSgtHgtOwnSharesDetail() = 0;
    virtual void saveCapitalData() = 0;
    virtual std::shared_ptr<CQuoteSubscriber> getQuoteSubscriber() = 0;
    virtual void setFormulaQuoteDataSub(const std::shared_ptr<CQuoteSubscriber>& subscriber) = 0;
    // Takes code before market, the reverse of requestDataRegion(); both are strings, so swapped
    // arguments still compile.
    virtual bool getFormulaQuoteDataRegion(
        const std::string& code, const std::string& market, qint64 period, qint64 start, qint64 end,
        std::vector<std::shared_ptr<FormulaQuoteData>>& rows) = 0;
    virtual std::map<qint64, LonghubangRecord> requestLonghubangDataFromSqlite(
        const std::string& market, const std::string& code) = 0;
    // Records are appended, so what the vector already holds stays.
    virtual bool requestDataRegion(const std::string& market, const std::string& code,
                                   qint64 period, int dataCode, qint64 start, qint64 end,
                                   std::vector<QuoteRecord>& records) = 0;
    virtual bool isIndexEx(const std::string& market, const std::string& code) = 0;
    virtual int getMaxLimit(const std::string& key) = 0;
};

// The backend in use (never null).
std::shared_ptr<DataSourceBackend> dataSourceBackend();
// Test seam: installs a backend; null brings the default demo backend back.
void setDataSourceBackendForTest(std::shared_ptr<DataSourceBackend> backend);

}  // namespace rv
