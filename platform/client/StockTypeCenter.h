#pragma once

#include <string>

namespace mdservice {

// Stock-type ids the store knows (the category ids of the instrument trees).
enum EStockTypeIds {
    kTypeNone = 0,
    kTypeRepo = 126,
    kTypeStock = 100003,
    kTypeBond = 100004,
    kTypeIndex = 100005,
    kTypeLof = 100013,
    kTypeEtf = 100015,
    kTypeFund = 100016,
    kTypeWarrant = 100017,
};

class StockTypeCenter final
{
public:
    // Whether the store's instrument (market, code) has the type id; false when unknown.
    // Thread-safe.
    static bool isTypedStock(int typeId, const std::string& market, const std::string& code);

    StockTypeCenter() = delete;
};

}  // namespace mdservice
