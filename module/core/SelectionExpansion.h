#pragma once

#include <QString>

#include "module/core/CAdvancedRequestParam.h"
#include "module/core/StockCategories.h"

namespace DM {

// The selection expansion: adds to rule.requestCodes the codes that rule.marketList stands
// for. An empty set is every instrument of the market; under "SH" and "SZ" the category
// words stand for the market's instruments of those types; other entries are copied as
// codes. Instruments are filed under their own market. Adds only: a caller that wants a
// fresh result empties requestCodes first. Thread-safe (the store is).
void expandSelection(CAdvancedRequestParam& rule);

// A scheme made ready for a run: every rule's request codes rebuilt afresh from its market
// list (category words stand for today's instruments), each rule stored back under its key.
void expandSchemeSelection(AdvancedSolution& scheme);

}  // namespace DM
