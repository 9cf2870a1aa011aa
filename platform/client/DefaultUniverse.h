#pragma once

#include <QDate>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"

namespace DM {

// A futures product of the generated universe.
struct FuturesProduct
{
    std::string market;   // "SF", "DF", "ZF", "IF", "HKIF"
    std::string product;  // contract prefix, e.g. "cu"
    std::string name;     // UTF-8 display name
};

const std::vector<FuturesProduct>& futuresProducts();
// Contract code of a product for a month: product + yymm.
std::string futuresContractCode(const FuturesProduct& p, const QDate& month);

// The invented default universe: SH and SZ stocks, indices, funds, bonds, repos,
// warrants, ETFs and LOFs; futures contracts of the twelve months from `today`'s month;
// Hong Kong stocks, structured funds ("OF") and sectors ("WI"). Deterministic for a
// given date.
std::vector<mdservice::CInstrumentDetailPtr> generateDefaultUniverse(const QDate& today);

// structuredFund.csv text matching the generated "OF" funds (header line, then one line
// per fund: "code","name",mother.OF,A.OF,B.OF), for seeding a demo configuration.
std::string sampleStructuredFundCsv();

// The funds of that list as the module keys them ("code name"), in the list's order.
std::vector<std::string> sampleStructuredFundKeys();

}  // namespace DM
