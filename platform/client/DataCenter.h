#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"
#include "client/Singleton.h"

namespace DM {

// The client's instrument store. Reached through
// utils::CManualSingletonT<DM::DataCenter>::instance(); the queries are static as well,
// so DataCenter::getInstrument(key) and instance()->getInstrument(key) are the same.
// Every query is thread-safe (worker threads expand selections through it).
class DataCenter final
{
public:
    DataCenter() = default;
    DataCenter(const DataCenter&) = delete;
    DataCenter& operator=(const DataCenter&) = delete;

    // Every instrument of a market, ordered by (market, code); empty for an unknown market.
    // The store's own set, no copy: it stays valid and unchanged for the life of the
    // process, even after the store is replaced (test seams).
    static const mdservice::InstrumentSet& getInstruments(const std::string& market);
    // The same instruments without a copy: the store's own set, kept as it is
    // for the holder when the store is replaced later (test seams). Never null.
    static std::shared_ptr<const mdservice::InstrumentSet> getInstrumentsShared(
        const std::string& market);
    // One instrument by key (market + code, utils::kxStockKey) or by bare code; null when
    // unknown. A bare code held by several markets gives the first market's instrument
    // in market order (SH before SZ).
    static mdservice::CInstrumentDetailPtr getInstrument(const std::string& keyOrCode);
    static mdservice::CInstrumentDetailPtr findInstrument(const std::string& market,
                                                          const std::string& code);
    // The markets that hold instruments, ascending.
    static std::vector<std::string> getMarkets();

    // Test seam: replaces the generated universe with these instruments (null entries
    // are dropped; a later duplicate key replaces the earlier)...
    static void setInstrumentsForTest(const std::vector<mdservice::CInstrumentDetailPtr>& list);
    // ...and brings the generated default universe back (built again from the clock).
    static void restoreDefaultInstruments();
};

}  // namespace DM
