#include "tests/support/DataCentreInstruments.h"

#include <memory>
#include <vector>

#include "client/DataCenter.h"

namespace tests {

CDataCentreInstruments::CDataCentreInstruments()
{
    auto make = [](const char* market, const char* code, int type) {
        return std::make_shared<mdservice::CInstrumentDetail>(market, code, std::string("N") + code,
                                                              type);
    };
    DM::DataCenter::setInstrumentsForTest({
        make("SH", "600000", 100003),
        make("SH", "600001", 100003),
        make("SH", "000001", 100005),
        make("SH", "510050", 100015),
        make("SH", "204001", 126),
        make("SH", "900901", 0),
        make("SZ", "000002", 100003),
        make("SZ", "399001", 100005),
        make("SZ", "159915", 100015),
        make("SF", "rb2105", 0),
        make("SF", "rb2109", 0),
        make("HK", "00700", 0),
    });
}

CDataCentreInstruments::~CDataCentreInstruments()
{
    DM::DataCenter::restoreDefaultInstruments();
}

mdservice::CInstrumentDetailPtr CDataCentreInstruments::get(const std::string& market,
                                                            const std::string& code)
{
    return DM::DataCenter::findInstrument(market, code);
}

}  // namespace tests
