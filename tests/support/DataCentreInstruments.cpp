/*
 * Fills the instrument store for the data-centre tests through a ScopedInstruments member and
 * looks instruments up again through DM::DataCenter.
 */
#include "tests/support/DataCentreInstruments.h"

#include "client/DataCenter.h"

namespace test {

CDataCentreInstruments::CDataCentreInstruments()
    : m_instruments({
          instrument("SH", "600000", 100003), instrument("SH", "600001", 100003),
          instrument("SH", "000001", 100005), instrument("SH", "510050", 100015),
          instrument("SH", "204001", 126),    instrument("SH", "900901", 0),
          instrument("SZ", "000002", 100003), instrument("SZ", "399001", 100005),
          instrument("SZ", "159915", 100015), instrument("SF", "rb2105", 0),
          instrument("SF", "rb2109", 0),      instrument("HK", "00700", 0),
      })
{
}

// Static, as it reads the shared store and not this object; the instruments listed above are found
// only while a fixture object has them installed.
mdservice::CInstrumentDetailPtr CDataCentreInstruments::get(const std::string& market,
                                                            const std::string& code)
{
    return DM::DataCenter::findInstrument(market, code);
}

}  // namespace test
