/*
 * Answers instrument lookups from an immutable snapshot that indexes one list by market, by key
 * and by bare code. The first query builds the snapshot from the generated default list; current()
 * hands out a shared pointer to it under the mutex, and the lookups then run without the lock.
 * Swapping in another list replaces only the pointer, so a query already running finishes on the
 * snapshot it started with.
 */
#include "client/DataCenter.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "client/Clock.h"
#include "client/DefaultUniverse.h"
#include "client/StockKey.h"

namespace DM {

namespace {

using mdservice::CInstrumentDetailPtr;
using mdservice::InstrumentSet;

struct Universe
{
    std::map<std::string, InstrumentSet> byMarket;
    std::unordered_map<std::string, CInstrumentDetailPtr> byKey;
    std::unordered_map<std::string, CInstrumentDetailPtr> byCode;  // first market in order
};

std::shared_ptr<const Universe> build(const std::vector<CInstrumentDetailPtr>& list)
{
    auto u = std::make_shared<Universe>();
    std::map<std::string, CInstrumentDetailPtr> byKeyOrdered;
    for (const auto& inst : list) {
        if (!inst)
            continue;
        InstrumentSet& set = u->byMarket[inst->market()];
        // insert() alone would leave the earlier equal element in place.
        set.erase(inst);  // same (market, code): the later one wins
        set.insert(inst);
        u->byKey[inst->key()] = inst;
    }
    // The map walks markets in ascending order. In the default list 000001 is both an SH index and
    // an SZ stock, so the bare code gives the SH one and "SZ000001" reaches the other.
    for (const auto& m : u->byMarket) {
        for (const auto& inst : m.second)
            u->byCode.emplace(inst->code(), inst);  // emplace keeps the first market's
    }
    return u;
}

struct Store
{
    std::mutex mutex;
    std::shared_ptr<const Universe> universe;
};

Store& store()
{
    static auto* s = new Store;  // leaked: workers may still query at exit
    return *s;
}

std::shared_ptr<const Universe> current()
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Building under the lock makes concurrent first queries wait for one build. The result also
    // serves later days, until it is replaced or reset.
    if (!s.universe)
        s.universe = build(generateDefaultUniverse(utils::now().date()));
    return s.universe;
}

}  // namespace

InstrumentSet DataCenter::getInstruments(const std::string& market)
{
    const auto u = current();
    const auto it = u->byMarket.find(market);
    return it == u->byMarket.end() ? InstrumentSet() : it->second;
}

std::shared_ptr<const InstrumentSet> DataCenter::getInstrumentsShared(const std::string& market)
{
    static const auto* const kEmpty = new InstrumentSet;
    const auto u = current();
    const auto it = u->byMarket.find(market);
    if (it == u->byMarket.end())
        return std::shared_ptr<const InstrumentSet>(u, kEmpty);
    // Shares ownership of the whole universe, so the set lives as long as the holder.
    return std::shared_ptr<const InstrumentSet>(u, &it->second);
}

CInstrumentDetailPtr DataCenter::getInstrument(const std::string& keyOrCode)
{
    const auto u = current();
    auto it = u->byKey.find(keyOrCode);
    if (it != u->byKey.end())
        return it->second;
    it = u->byCode.find(keyOrCode);
    return it == u->byCode.end() ? nullptr : it->second;
}

CInstrumentDetailPtr DataCenter::findInstrument(const std::string& market, const std::string& code)
{
    const auto u = current();
    const auto it = u->byKey.find(utils::kxStockKey(market, code));
    // Keys have no separator, so different pairs can join to the same text: market "H" with code
    // "K00001" finds "HK00001", which the market check turns down.
    if (it == u->byKey.end() || it->second->market() != market)
        return nullptr;
    return it->second;
}

std::vector<std::string> DataCenter::getMarkets()
{
    const auto u = current();
    std::vector<std::string> out;
    for (const auto& m : u->byMarket)
        out.push_back(m.first);
    return out;
}

void DataCenter::setInstrumentsForTest(const std::vector<CInstrumentDetailPtr>& list)
{
    // Indexed before locking, so queries wait only for the pointer swap. An empty list still
    // yields a universe, so current() does not generate the default.
    auto u = build(list);
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.universe = std::move(u);
}

void DataCenter::restoreDefaultInstruments()
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.universe.reset();  // rebuilt on the next query
}

}  // namespace DM
