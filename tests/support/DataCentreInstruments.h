#pragma once

#include <string>

#include "client/InstrumentDetail.h"
#include "tests/support/PlatformSeams.h"

namespace test {

// A small instrument store for the data-centre tests, installed for the fixture's life:
//   SH 600000, 600001 stocks; 000001 index; 510050 ETF; 204001 repo; 900901 untyped
//   SZ 000002 stock; 399001 index; 159915 ETF
//   SF rb2105, rb2109; HK 00700
class CDataCentreInstruments final
{
public:
    CDataCentreInstruments();
    CDataCentreInstruments(const CDataCentreInstruments&) = delete;
    CDataCentreInstruments& operator=(const CDataCentreInstruments&) = delete;

    static mdservice::CInstrumentDetailPtr get(const std::string& market, const std::string& code);

private:
    ScopedInstruments m_instruments;
};

}  // namespace test
