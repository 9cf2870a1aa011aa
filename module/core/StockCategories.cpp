/*
 * Defines the shared category texts and tests an instrument against the fund group's types,
 * stopping at the first match.
 */
#include "module/core/StockCategories.h"

#include "client/StockTypeCenter.h"
#include "module/core/StockTypeId.h"

namespace DM {

// A reference to a heap string has no destructor to run at exit.
const QString& kCategoryStock = *new QString(QStringLiteral("股票"));
const QString& kCategoryIndex = *new QString(QStringLiteral("指数"));
const QString& kCategoryFund = *new QString(QStringLiteral("基金，债券，回购，权证，ETF"));
const QString& kCategoryExpired = *new QString(QStringLiteral("过期股票"));

bool isFundGroupStock(const std::string& market, const std::string& code)
{
    for (EStockTypeId type : kFundGroupStockTypes) {
        if (mdservice::StockTypeCenter::isTypedStock(type, market, code))
            return true;
    }
    return false;
}

}  // namespace DM
