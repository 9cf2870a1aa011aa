#include "datasource/Orvo.h"

#include "datasource/DataSourceBackend.h"

namespace orvo {

using rv::dataSourceBackend;

void downFinanceData(const mdservice::RPCFinanceDataParam* param,
                     const rv::FinanceDataCallback& callback)
{
    dataSourceBackend()->downFinanceData(param, callback);
}

void downFinanceData2(const rv::RPCHistoryDataParamD& request,
                      const rv::HistoryDataCallback& callback)
{
    dataSourceBackend()->downFinanceData2(request, callback);
}

void downSectorStock(const mdservice::RPCFinanceDataParam* param,
                     const rv::HistoryDataCallback& callback)
{
    dataSourceBackend()->downSectorStock(param, callback);
}

void downChangeBondData(const rv::HistoryDataCallback& callback)
{
    dataSourceBackend()->downChangeBondData(callback);
}

void stopDownFinanceData()
{
    dataSourceBackend()->stopDownFinanceData();
}
void stopDownDrData()
{
    dataSourceBackend()->stopDownDrData();
}

bool downloadDividData(bool incremental)
{
    return dataSourceBackend()->downloadDividData(incremental);
}
bool downRreDividData()
{
    return dataSourceBackend()->downRreDividData();
}
bool downIndustryData()
{
    return dataSourceBackend()->downIndustryData();
}
bool downAllSectorData()
{
    return dataSourceBackend()->downAllSectorData();
}
bool initETF()
{
    return dataSourceBackend()->initETF();
}
bool getHistoryContracts(const std::string& type)
{
    return dataSourceBackend()->getHistoryContracts(type);
}

bool downMacro(const std::vector<std::string>& names, rv::MacroSeries& series)
{
    return dataSourceBackend()->downMacro(names, series);
}

bool isHaldenQuoteMode()
{
    return dataSourceBackend()->isHaldenQuoteMode();
}

bool getHistoryContractsList(const std::string& market, std::vector<std::string>& list)
{
    return dataSourceBackend()->getHistoryContractsList(market, list);
}

std::string getStockCodeInOrvo(const std::string& market, const std::string& code)
{
    return dataSourceBackend()->getStockCodeInOrvo(market, code);
}

bool getAllHistoryContractsList(std::vector<std::shared_ptr<mdservice::CInstrumentDetail>>& list)
{
    return dataSourceBackend()->getAllHistoryContractsList(list);
}

void stockCodeListChanged()
{
    dataSourceBackend()->stockCodeListChanged();
}
void updateSgtHgtOwnSharesDetail()
{
    dataSourceBackend()->updateSgtHgtOwnSharesDetail();
}
void saveCapitalData()
{
    dataSourceBackend()->saveCapitalData();
}

std::shared_ptr<rv::CQuoteSubscriber> getQuoteSubscriber()
{
    return dataSourceBackend()->getQuoteSubscriber();
}

void setFormulaQuoteDataSub(const std::shared_ptr<rv::CQuoteSubscriber>& subscriber)
{
    dataSourceBackend()->setFormulaQuoteDataSub(subscriber);
}

bool getFormulaQuoteDataRegion(const std::string& code, const std::string& market, qint64 period,
                               qint64 start, qint64 end,
                               std::vector<std::shared_ptr<rv::FormulaQuoteData>>& rows)
{
    return dataSourceBackend()->getFormulaQuoteDataRegion(code, market, period, start, end, rows);
}

std::map<qint64, rv::LonghubangRecord> requestLonghubangDataFromSqlite(const std::string& market,
                                                                       const std::string& code)
{
    return dataSourceBackend()->requestLonghubangDataFromSqlite(market, code);
}

}  // namespace orvo

namespace rv {

bool CQuoteSubscriber::requestDataRegion(const std::string& market, const std::string& code,
                                         qint64 period, int dataCode, qint64 start, qint64 end,
                                         std::vector<QuoteRecord>& records) const
{
    return dataSourceBackend()->requestDataRegion(market, code, period, dataCode, start, end,
                                                  records);
}

}  // namespace rv
