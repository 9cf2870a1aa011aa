#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "client/Clock.h"
#include "client/DataCenter.h"
#include "client/DefaultUniverse.h"
#include "client/SHMStockListCache.h"
#include "client/Singleton.h"
#include "client/StockKey.h"
#include "client/StockTypeCenter.h"
#include "tests/support/PlatformSeams.h"

namespace {

using mdservice::InstrumentSet;

std::vector<std::string> codesOf(const InstrumentSet& set)
{
    std::vector<std::string> out;
    for (const auto& inst : set)
        out.push_back(inst->code());
    return out;
}

TEST(DataCenter, DefaultUniverseHoldsEveryCategory)
{
    // The clock is pinned before the store is rebuilt because the generated futures depend on the
    // current date: on 2024-03-15 the contract cu2403 exists, while cu2402 of the month before
    // does not.
    test::ScopedClock clock(DM::tradeDateToMs(20240315));
    DM::DataCenter::restoreDefaultInstruments();
    auto* store = utils::CManualSingletonT<DM::DataCenter>::instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store, utils::CManualSingletonT<DM::DataCenter>::instance());

    for (const char* market : {"SH", "SZ"}) {
        // Indexing the map creates a zero count for a type that never occurred, so a missing
        // category shows up as a failed comparison with 0.
        std::map<int, int> byType;
        for (const auto& inst : store->getInstruments(market))
            byType[inst->typeId()] += 1;
        SCOPED_TRACE(market);
        EXPECT_GE(byType[mdservice::kTypeStock], 1500);
        for (int type : {100005, 100016, 100004, 126, 100017, 100015, 100013})
            EXPECT_GT(byType[type], 0) << type;
    }
    const auto markets = DM::DataCenter::getMarkets();
    for (const char* m : {"SF", "DF", "ZF", "IF", "HK", "HKIF", "OF"})
        EXPECT_NE(std::find(markets.begin(), markets.end(), m), markets.end()) << m;
    // Futures contracts of the coming months.
    EXPECT_NE(DM::DataCenter::findInstrument("SF", "cu2403"), nullptr);
    EXPECT_NE(DM::DataCenter::findInstrument("IF", "IF2502"), nullptr);
    EXPECT_EQ(DM::DataCenter::findInstrument("SF", "cu2402"), nullptr);
    DM::DataCenter::restoreDefaultInstruments();
}

TEST(DataCenter, GeneratedUniverseIsDeterministic)
{
    // The date is passed in directly, so neither the clock nor the store takes part in this
    // comparison.
    const auto a = DM::generateDefaultUniverse(QDate(2024, 3, 15));
    const auto b = DM::generateDefaultUniverse(QDate(2024, 3, 15));
    // The loop indexes both lists with one counter, so unequal sizes must end the test here.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i]->key(), b[i]->key());
        ASSERT_EQ(a[i]->name(), b[i]->name());
        ASSERT_FALSE(a[i]->name().empty()) << a[i]->key();
    }
}

TEST(DataCenter, InstrumentsOrderedByCodeWhateverTheInsertionOrder)
{
    test::ScopedInstruments fixture({
        test::instrument("SZ", "300001", 100003), test::instrument("SH", "600010", 100003),
        test::instrument("SH", "000001", 100005, "指数"), nullptr,
        test::instrument("SH", "600000", 100003), test::instrument("SZ", "000001", 100003),
        test::instrument("SH", "600000", 100016, "later"),  // same key: replaces
    });
    EXPECT_EQ(codesOf(DM::DataCenter::getInstruments("SH")),
              (std::vector<std::string>{"000001", "600000", "600010"}));
    EXPECT_EQ(codesOf(DM::DataCenter::getInstruments("SZ")),
              (std::vector<std::string>{"000001", "300001"}));
    EXPECT_TRUE(DM::DataCenter::getInstruments("SF").empty());
    EXPECT_TRUE(DM::DataCenter::getInstruments("SH600000").empty());  // a key is no market
    EXPECT_EQ(DM::DataCenter::getInstrument("SH600000")->name(), "later");
    EXPECT_EQ(DM::DataCenter::getMarkets(), (std::vector<std::string>{"SH", "SZ"}));
    // The set holds the later one too, and the type questions read it.
    for (const auto& inst : DM::DataCenter::getInstruments("SH")) {
        if (inst->code() == "600000") {
            EXPECT_EQ(inst->name(), "later");
        }
    }
    EXPECT_TRUE(mdservice::StockTypeCenter::isTypedStock(100016, "SH", "600000"));
}

// Already in the store's order, repeats side by side: each kept once, the later one.
TEST(DataCenter, OrderedInputKeepsTheLaterOfEachRepeat)
{
    test::ScopedInstruments fixture({
        test::instrument("SH", "600000", 100003, "first"),
        test::instrument("SH", "600000", 100005, "second"),
        test::instrument("SH", "600000", 100016, "third"),
        test::instrument("SH", "600001", 100003),
        test::instrument("SZ", "000001", 100003, "first"),
        test::instrument("SZ", "000001", 100005, "second"),
    });
    const InstrumentSet& sh = DM::DataCenter::getInstruments("SH");
    EXPECT_EQ(codesOf(sh), (std::vector<std::string>{"600000", "600001"}));
    EXPECT_EQ((*sh.begin())->name(), "third");
    const InstrumentSet& sz = DM::DataCenter::getInstruments("SZ");
    ASSERT_EQ(sz.size(), 1u);
    EXPECT_EQ((*sz.begin())->name(), "second");
    EXPECT_TRUE(mdservice::StockTypeCenter::isTypedStock(100016, "SH", "600000"));
    EXPECT_TRUE(mdservice::StockTypeCenter::isTypedStock(100005, "SZ", "000001"));
}

TEST(DataCenter, LookupByKeyOrCode)
{
    test::ScopedInstruments fixture({
        test::instrument("SH", "000001", 100005),
        test::instrument("SZ", "000001", 100003),
        test::instrument("IF", "IF2403", 0),
    });
    // A key is the market followed by the code: IFIF2403 is market IF with code IF2403, and IF2403
    // alone matches as a bare code. The code 000001 exists in both SH and SZ and resolves to SH.
    // Case matters, so sh000001 is not found.
    struct Case
    {
        const char* text;
        const char* market;  // nullptr: not found
    } cases[] = {
        {"SH000001", "SH"}, {"SZ000001", "SZ"},    {"000001", "SH"},  // a bare code: first market
        {"IFIF2403", "IF"}, {"IF2403", "IF"},      {"SH000002", nullptr},
        {"", nullptr},      {"sh000001", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto inst =
            utils::CManualSingletonT<DM::DataCenter>::instance()->getInstrument(c.text);
        if (!c.market) {
            EXPECT_EQ(inst, nullptr);
        } else {
            // Must stop the test on null, since the next check dereferences the pointer.
            ASSERT_NE(inst, nullptr);
            EXPECT_EQ(inst->market(), c.market);
        }
    }
}

TEST(StockTypeCenter, TestsTheStoresTypeOfTheInstrument)
{
    test::ScopedInstruments fixture({
        test::instrument("SH", "600000", 100003),
        test::instrument("SH", "510050", 100015),
        test::instrument("SZ", "131810", 126),
    });
    using mdservice::StockTypeCenter;
    EXPECT_TRUE(StockTypeCenter::isTypedStock(100003, "SH", "600000"));
    EXPECT_FALSE(StockTypeCenter::isTypedStock(100005, "SH", "600000"));
    EXPECT_TRUE(StockTypeCenter::isTypedStock(100015, "SH", "510050"));
    EXPECT_TRUE(StockTypeCenter::isTypedStock(126, "SZ", "131810"));
    // Type 126 is right for 131810, but the instrument is stored under SZ only; market, code and
    // type must all match.
    EXPECT_FALSE(StockTypeCenter::isTypedStock(126, "SH", "131810"));  // other market
    EXPECT_FALSE(StockTypeCenter::isTypedStock(100003, "SZ", "600000"));
    EXPECT_FALSE(StockTypeCenter::isTypedStock(100003, "SH", "999999"));
}

// Workers expand selections while the user-interface thread may reload the store.
TEST(DataCenterConcurrent, LookupsWhileTheStoreIsReplaced)
{
    // SH600000 has to be in this small list as well as in the default universe, since the readers
    // count every failed lookup of it as an error, whichever store is current.
    const std::vector<mdservice::CInstrumentDetailPtr> small = {
        test::instrument("SH", "600000", 100003), test::instrument("SH", "600001", 100003)};
    std::atomic<bool> stop{false};
    // The readers only count problems here, and the main thread checks the total after they have
    // ended.
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                const auto set = DM::DataCenter::getInstruments("SH");
                std::string last;
                for (const auto& inst : set) {
                    // The previous code starts out empty, so the strict comparison catches an
                    // empty code, a duplicate and a wrong order alike.
                    if (!inst || inst->code() <= last)
                        ++bad;
                    last = inst->code();
                }
                if (!DM::DataCenter::getInstrument("SH600000"))
                    ++bad;
                // The answer is not checked; the call just adds another lookup path that runs
                // against the replacements.
                mdservice::StockTypeCenter::isTypedStock(100003, "SH", "600001");
            }
        });
    }
    for (int i = 0; i < 20; ++i) {
        DM::DataCenter::setInstrumentsForTest(small);
        DM::DataCenter::restoreDefaultInstruments();
    }
    // Must be set before the joins, because the readers loop until they see it.
    stop = true;
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(bad.load(), 0);
    DM::DataCenter::restoreDefaultInstruments();
}

}  // namespace
