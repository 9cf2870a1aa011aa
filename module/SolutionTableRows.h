#pragma once

#include <string>

#include "module/core/CAdvancedRequestParam.h"
#include "module/CAdvancedSolutionData.h"

namespace UX {
class CBaseHpfTable;
}

namespace DM {

// The exchange under which the scheme table names a market: SF, DF, ZF and IF show as
// SHFE, DCE, CZCE and CFFEX, HKEX as HKIF; any other market as itself. Exact,
// case-sensitive.
std::string getExchangeByMarket(const std::string& market);

// The rows of one rule: the rule row, and under it a row per sector entry, per
// whole-market entry and per market of marketList, with a row per code or category word
// under each market (sorted, so that every run shows the same order; an empty set, the
// whole market, has none). Keys are unique within the rule and never equal another
// rule's key, so removeDataByKey removes exactly the row it is given.
CAdvancedSolutionDataPtr buildSolutionRows(const CAdvancedRequestParam& rule);

// Adds the rows of one rule to the scheme table (updateData(rule row, true)) and fits its
// columns; nothing without a table.
void addSolutionRows(UX::CBaseHpfTable* table, const CAdvancedRequestParam& rule);

}  // namespace DM
