#include "client/DataCenter.h"

#include <QDate>
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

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
    // The set again in its own order, as plain arrays: the type questions walk these by
    // position rather than through the tree, and compare a code's address, not its text.
    std::vector<const std::string*> codes;
    std::vector<int> types;
    std::unordered_map<std::string, std::size_t> byCode;  // position in `codes`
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
    u->byKey.reserve(list.size());
    u->byCode.reserve(list.size());
    for (const auto& inst : list) {
        if (inst)
            u->byKey[inst->key()] = inst;  // same key: the later one wins
    }
    // The sets are filled in their own order, each instrument placed at the end: no tree
    // search per instrument (the generated universe comes in that order already).
    std::vector<CInstrumentDetailPtr> sorted;
    sorted.reserve(list.size());
    for (const auto& inst : list) {
        if (inst)
            sorted.push_back(inst);
    }
    const mdservice::InstrumentLess less;
    if (!std::is_sorted(sorted.begin(), sorted.end(), less))
        std::stable_sort(sorted.begin(), sorted.end(), less);
    InstrumentSet* set = nullptr;
    const std::string* marketName = nullptr;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const CInstrumentDetailPtr& inst = sorted[i];
        // Same (market, code) again: the later one in the list wins.
        if (i + 1 < sorted.size() && !less(inst, sorted[i + 1]))
            continue;
        if (!marketName || *marketName != inst->market()) {
            set = &u->byMarket[inst->market()].set;
            marketName = &inst->market();
        }
        set->insert(set->end(), inst);
    }
    for (auto& entry : u->byMarket) {
        Market& m = entry.second;
        m.codes.reserve(m.set.size());
        m.types.reserve(m.set.size());
        m.byCode.reserve(m.set.size());
        for (const auto& inst : m.set) {
            u->byCode.emplace(inst->code(), inst);  // emplace keeps the first market's
            m.byCode.emplace(inst->code(), m.codes.size());
            m.codes.push_back(&inst->code());
            m.types.push_back(inst->typeId());
        }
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
// instrument or the next one, found by the code's address without hashing it. Plain data
// (the market's name in place), so that reaching it costs no call per question.
struct Cursor
{
    const Universe* universe = nullptr;
    const Market* market = nullptr;  // null: the market named is not in the store
    char name[15] = {};
    std::size_t nameSize = 0;
    bool named = false;  // name[0, nameSize) is the market asked for last
    std::size_t at = 0;
    bool placed = false;  // `at` is an instrument of `market`
};

bool sameName(const Cursor& c, const std::string& market)
{
    if (!c.named || market.size() != c.nameSize)
        return false;
    for (std::size_t i = 0; i < market.size(); ++i)
        if (market[i] != c.name[i])
            return false;
    return true;
}

void aim(Cursor& c, const Universe& u, const std::string& market)
{
    c.universe = &u;
    c.market = u.market(market);
    c.placed = false;
    // A name too long to keep is looked up every time (no market's is).
    c.named = market.size() <= sizeof c.name;
    if (c.named) {
        market.copy(c.name, market.size());
        c.nameSize = market.size();
    }
}

}  // namespace

int storeTypeId(const std::string& market, const std::string& code)
{
    const Universe& u = current();
    static thread_local Cursor c __attribute__((tls_model("initial-exec")));
    if (c.universe != &u || !sameName(c, market))
        aim(c, u, market);
    const Market* m = c.market;
    if (!m)
        return -1;
    if (c.placed) {
        // The walks pass the instrument's own code: its address alone tells (instruments
        // are never freed nor changed).
        if (m->codes[c.at] == &code)
            return m->types[c.at];
        const std::size_t next = c.at + 1;
        if (next < m->codes.size() && m->codes[next] == &code) {
            c.at = next;
            return m->types[next];
        }
    }
    const auto it = m->byCode.find(code);
    c.placed = it != m->byCode.cend();
    if (!c.placed)
        return -1;
    c.at = it->second;
    return m->types[c.at];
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
