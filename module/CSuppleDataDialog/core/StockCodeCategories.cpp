#include "module/CSuppleDataDialog/core/StockCodeCategories.h"

#include <QStringBuilder>

#include "client/StockKey.h"
#include "client/StockTypeCenter.h"
#include "datasource/IndexTest.h"
#include "module/core/StockTypeId.h"
#include "ux/UXString.h"

namespace DM {

namespace {

// The code tree's fund group: the tree's own list, without the LOF type, which lands
// in the same group through the fallback anyway unless it is an index.
constexpr EStockTypeId kCodeTreeFundTypes[] = {
    STOCK_TYPE_FUND_GROUP_100016, STOCK_TYPE_FUND_GROUP_100004, STOCK_TYPE_FUND_GROUP_126,
    STOCK_TYPE_FUND_GROUP_100017, STOCK_TYPE_FUND_GROUP_100015,
};

}  // namespace

QString stockCodeRootCaption()
{
    return QStringLiteral("所有品种");
}

QString stockCodeCategoryCaption(EStockCodeCategory category)
{
    switch (category) {
    case EStockCodeCategory::Stock:
        return QStringLiteral("股票");
    case EStockCodeCategory::FundGroup:
        return QStringLiteral("基金，债券，回购，权证");
    case EStockCodeCategory::Index:
        return QStringLiteral("指数");
    case EStockCodeCategory::Other:
        break;
    }
    return QStringLiteral("其他");
}

EStockCodeCategory stockCodeCategoryOf(const mdservice::CInstrumentDetail* instrument)
{
    if (!instrument)
        return EStockCodeCategory::Other;
    const std::string& market = instrument->market();
    const std::string& code = instrument->code();
    if (mdservice::StockTypeCenter::isTypedStock(STOCK_TYPE_STOCK, market, code))
        return EStockCodeCategory::Stock;
    for (EStockTypeId type : kCodeTreeFundTypes) {
        if (mdservice::StockTypeCenter::isTypedStock(type, market, code))
            return EStockCodeCategory::FundGroup;
    }
    if (rv::isIndexEx(market, code))
        return EStockCodeCategory::Index;
    return EStockCodeCategory::FundGroup;
}

QString stockCodeKey(const mdservice::CInstrumentDetail& instrument)
{
    return UX::sToQs(utils::kxStockKey(instrument.market(), instrument.code()));
}

QString stockCodeItemText(const mdservice::CInstrumentDetail& instrument)
{
    return stockCodeItemText(stockCodeKey(instrument), instrument);
}

QString stockCodeItemText(const QString& key, const mdservice::CInstrumentDetail& instrument)
{
    // One allocation for the whole text: the tree makes one per code of a market.
    return key % QLatin1Char(' ') % UX::sToQs(instrument.name());
}

QString addedStockItemText(const mdservice::CInstrumentDetail& instrument)
{
    return UX::sToQs(instrument.code()) + QLatin1Char(' ') + UX::sToQs(instrument.name());
}

}  // namespace DM
