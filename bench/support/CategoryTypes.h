#pragma once

#include "client/StockTypeCenter.h"

namespace bench {

// The floors' category test: the instrument's own type is one of "股票", "指数" and
// "基金，债券，回购，权证，ETF" (every category checked).
inline bool inAnyCategory(int type)
{
    switch (type) {
        case mdservice::kTypeStock:
        case mdservice::kTypeIndex:
        case mdservice::kTypeFund:
        case mdservice::kTypeBond:
        case mdservice::kTypeRepo:
        case mdservice::kTypeWarrant:
        case mdservice::kTypeEtf:
        case mdservice::kTypeLof:
            return true;
        default:
            return false;
    }
}

}  // namespace bench
