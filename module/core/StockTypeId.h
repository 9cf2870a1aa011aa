#pragma once

namespace DM {

// Stock-type ids of the instrument categories, as mdservice::StockTypeCenter::isTypedStock
// tests them.
enum EStockTypeId : int {
    STOCK_TYPE_FUND_GROUP_126 = 126,
    STOCK_TYPE_STOCK = 100003,
    STOCK_TYPE_FUND_GROUP_100004 = 100004,
    STOCK_TYPE_INDEX = 100005,
    STOCK_TYPE_FUND_GROUP_100013 = 100013,
    STOCK_TYPE_FUND_GROUP_100015 = 100015,
    STOCK_TYPE_FUND_GROUP_100016 = 100016,
    STOCK_TYPE_FUND_GROUP_100017 = 100017,
};

// The types of the category "基金，债券，回购，权证，ETF", in the order they are tested.
constexpr EStockTypeId kFundGroupStockTypes[] = {
    STOCK_TYPE_FUND_GROUP_100016, STOCK_TYPE_FUND_GROUP_100004, STOCK_TYPE_FUND_GROUP_126,
    STOCK_TYPE_FUND_GROUP_100017, STOCK_TYPE_FUND_GROUP_100015, STOCK_TYPE_FUND_GROUP_100013,
};

}  // namespace DM
