#pragma once

#include <QString>

#include "module/core/CAdvancedRequestParam.h"
#include "module/core/HistoryDataExport.h"

namespace DM {

// The category words of "SH" and "SZ" in a rule's market list.
HISTORYDATA_EXPORT extern const QString kCategoryStock;  // "股票"
HISTORYDATA_EXPORT extern const QString kCategoryIndex;  // "指数"
HISTORYDATA_EXPORT extern const QString kCategoryFund;  // "基金，债券，回购，权证，ETF"

// The selection expansion: adds to rule.requestCodes the codes that rule.marketList stands
// for. An empty set is every instrument of the market; under "SH" and "SZ" the category
// words stand for the market's instruments of those types; other entries are copied as
// codes. Instruments are filed under their own market. Adds only: a caller that wants a
// fresh result empties requestCodes first. Thread-safe (the store is).
HISTORYDATA_EXPORT void expandSelection(CAdvancedRequestParam& rule);

// A scheme made ready for a run: every rule's request codes rebuilt afresh from its market
// list (category words stand for today's instruments), each rule stored back under its key.
HISTORYDATA_EXPORT void expandSchemeSelection(AdvancedSolution& scheme);

}  // namespace DM
