#include "client/DataCenter.h"

#include <QDate>
#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

#include "client/Clock.h"
#include "client/DefaultUniverse.h"
#include "client/InstrumentTypes.h"
#include "client/StockKey.h"

namespace DM {

namespace {

using mdservice::CInstrumentDetail;
using mdservice::CInstrumentDetailPtr;
using mdservice::InstrumentSet;

struct Market
{
    InstrumentSet set;
    std::unordered_map<std::string, InstrumentSet::const_iterator> byCode;
};

// Never changed once built, and never freed (see Store): a reader needs no lock and may
// keep references into it.
struct Universe final : std::enable_shared_from_this<Universe>
{
    std::map<std::string, Market> byMarket;
    std::unordered_map<std::string, CInstrumentDetailPtr> byKey;
    std::unordered_map<std::string, CInstrumentDetailPtr> byCode;  // first market in order

    const Market* market(const std::string& name) const
    {
        const auto it = byMarket.find(name);
        return it == byMarket.end() ? nullptr : &it->second;
    }
};

std::shared_ptr<Universe> build(const std::vector<CInstrumentDetailPtr>& list)
{
    auto u = std::make_shared<Universe>();
    for (const auto& inst : list) {
        if (!inst)
            continue;
        InstrumentSet& set = u->byMarket[inst->market()].set;
        set.erase(inst);  // same (market, code): the later one wins
        set.insert(inst);
        u->byKey[inst->key()] = inst;
    }
    for (auto& m : u->byMarket) {
        m.second.byCode.reserve(m.second.set.size());
        for (const auto& inst : m.second.set) {
            u->byCode.emplace(inst->code(), inst);  // emplace keeps the first market's
        }
        for (auto it = m.second.set.cbegin(); it != m.second.set.cend(); ++it)
            m.second.byCode.emplace((*it)->code(), it);
    }
    return u;
}

// Universes are replaced only by the test seams. Each one built is kept for the life of
// the process, so that a set handed out, or a worker still walking one, never dangles; the
// generated default is built once per date and reused.
struct Store
{
    std::mutex mutex;
    std::atomic<const Universe*> current{nullptr};
    std::vector<std::shared_ptr<const Universe>> kept;
    std::map<QDate, const Universe*> defaults;
};

Store& store()
{
    static auto* s = new Store;  // leaked: workers may still query at exit
    return *s;
}

const Universe& current()
{
    Store& s = store();
    if (const Universe* u = s.current.load(std::memory_order_acquire))
        return *u;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (const Universe* u = s.current.load(std::memory_order_acquire))
        return *u;
    const QDate today = utils::now().date();
    const Universe*& u = s.defaults[today];
    if (!u) {
        s.kept.push_back(build(generateDefaultUniverse(today)));
        u = s.kept.back().get();
    }
    s.current.store(u, std::memory_order_release);
    return *u;
}

const InstrumentSet& emptySet()
{
    static const auto* const kEmpty = new InstrumentSet;
    return *kEmpty;
}

// Where this thread's last type question landed. The walks go through a market's set in
// order and ask up to eight types of each instrument: the answer is nearly always the same
// instrument or the next one, found without hashing the code.
struct Cursor
{
    const Universe* universe = nullptr;
    const Market* market = nullptr;
    std::string marketName;
    InstrumentSet::const_iterator at;
    bool placed = false;  // `at` is an instrument of `market`
};

}  // namespace

int storeTypeId(const std::string& market, const std::string& code)
{
    const Universe& u = current();
    thread_local Cursor c;
    if (c.universe != &u || c.marketName != market) {
        c.universe = &u;
        c.market = u.market(market);
        c.marketName = market;
        c.placed = false;
    }
    if (!c.market)
        return -1;
    if (c.placed) {
        // The walks pass the instrument's own code: its address alone tells (instruments
        // are never freed nor changed).
        const std::string& own = (*c.at)->code();
        if (&own == &code || own == code)
            return (*c.at)->typeId();
        const auto next = std::next(c.at);
        if (next != c.market->set.cend() &&
            (&(*next)->code() == &code || (*next)->code() == code)) {
            c.at = next;
            return (*next)->typeId();
        }
    }
    const auto it = c.market->byCode.find(code);
    c.placed = it != c.market->byCode.cend();
    if (!c.placed)
        return -1;
    c.at = it->second;
    return (*c.at)->typeId();
}

const InstrumentSet& DataCenter::getInstruments(const std::string& market)
{
    const Market* m = current().market(market);
    return m ? m->set : emptySet();
}

std::shared_ptr<const InstrumentSet> DataCenter::getInstrumentsShared(const std::string& market)
{
    const Universe& u = current();
    const Market* m = u.market(market);
    return std::shared_ptr<const InstrumentSet>(u.shared_from_this(), m ? &m->set : &emptySet());
}

CInstrumentDetailPtr DataCenter::getInstrument(const std::string& keyOrCode)
{
    const Universe& u = current();
    auto it = u.byKey.find(keyOrCode);
    if (it != u.byKey.end())
        return it->second;
    it = u.byCode.find(keyOrCode);
    return it == u.byCode.end() ? nullptr : it->second;
}

CInstrumentDetailPtr DataCenter::findInstrument(const std::string& market, const std::string& code)
{
    const Universe& u = current();
    const auto it = u.byKey.find(utils::kxStockKey(market, code));
    if (it == u.byKey.end() || it->second->market() != market)
        return nullptr;
    return it->second;
}

std::vector<std::string> DataCenter::getMarkets()
{
    const Universe& u = current();
    std::vector<std::string> out;
    for (const auto& m : u.byMarket)
        out.push_back(m.first);
    return out;
}

void DataCenter::setInstrumentsForTest(const std::vector<CInstrumentDetailPtr>& list)
{
    std::shared_ptr<const Universe> u = build(list);
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.kept.push_back(u);
    s.current.store(u.get(), std::memory_order_release);
}

void DataCenter::restoreDefaultInstruments()
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.current.store(nullptr, std::memory_order_release);  // the default of the day, on the next query
}

}  // namespace DM
