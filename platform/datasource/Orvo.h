#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"
#include "datasource/DataSourceCallbacks.h"
#include "datasource/DataSourceTypes.h"
#include "datasource/FinanceParam.h"
#include "datasource/RPCHistoryDataParamD.h"

// The data-source library's free functions. All texts are UTF-8.
namespace orvo {

// Asynchronous: return at once and report through the callback (an empty callback is
// allowed); arguments are copied before the call returns.
void downFinanceData(const mdservice::RPCFinanceDataParam* param,
                     const rv::FinanceDataCallback& callback);
void downFinanceData2(const rv::RPCHistoryDataParamD& request,
                      const rv::HistoryDataCallback& callback);
// Sector constituents; `param` may be null (all sectors).
void downSectorStock(const mdservice::RPCFinanceDataParam* param,
                     const rv::HistoryDataCallback& callback);
void downChangeBondData(const rv::HistoryDataCallback& callback);
// Stop the finance downloads / the ex-rights and dividend downloads.
void stopDownFinanceData();
void stopDownDrData();

// Blocking: return when done; false on failure.
bool downloadDividData(bool incremental);
bool downRreDividData();
bool downIndustryData();
bool downAllSectorData();
bool initETF();
bool getHistoryContracts(const std::string& type);
bool downMacro(const std::vector<std::string>& names, rv::MacroSeries& series);

// Queries.
bool isHaldenQuoteMode();
// Expired contracts of a market code ("SF"), each "code.market".
bool getHistoryContractsList(const std::string& market, std::vector<std::string>& list);
// The code under which the data service names an instrument in its messages.
std::string getStockCodeInOrvo(const std::string& market, const std::string& code);
bool getAllHistoryContractsList(std::vector<std::shared_ptr<mdservice::CInstrumentDetail>>& list);

// Notices after a completion.
void stockCodeListChanged();
void updateSgtHgtOwnSharesDetail();
void saveCapitalData();

// The local store.
std::shared_ptr<rv::CQuoteSubscriber> getQuoteSubscriber();
void setFormulaQuoteDataSub(const std::shared_ptr<rv::CQuoteSubscriber>& subscriber);
// Appends the gaps of (market, code, period) between start and end to `rows`.
bool getFormulaQuoteDataRegion(const std::string& code, const std::string& market, qint64 period,
                               qint64 start, qint64 end,
                               std::vector<std::shared_ptr<rv::FormulaQuoteData>>& rows);
// Top-trader records of an instrument by record time (ms).
std::map<qint64, rv::LonghubangRecord> requestLonghubangDataFromSqlite(const std::string& market,
                                                                       const std::string& code);

}  // namespace orvo
