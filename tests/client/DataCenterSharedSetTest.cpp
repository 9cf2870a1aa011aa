/*
 * Checks the shared read-only instrument set that the store hands out for a market. It must list
 * the same codes in the same order as the copying getter, be empty rather than null for an unknown
 * market, and stay unchanged for its holder when the store is replaced.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/DataCenter.h"
#include "tests/support/PlatformSeams.h"

namespace {

std::vector<std::string> codesOf(const mdservice::InstrumentSet& set)
{
    // Codes are collected in iteration order, so comparing two results checks the order too.
    std::vector<std::string> out;
    for (const auto& inst : set)
        out.push_back(inst->code());
    return out;
}

TEST(DataCenter, SharedSetMatchesTheCopyAndOutlivesAReplacedStore)
{
    // Declared outside the block so that both pointers outlive the two fixtures whose stores they
    // came from.
    std::shared_ptr<const mdservice::InstrumentSet> sf;
    std::shared_ptr<const mdservice::InstrumentSet> none;
    {
        test::ScopedInstruments first({
            test::instrument("SF", "cu2402", 0),
            test::instrument("SF", "cu2401", 0),
            test::instrument("DF", "m2405", 0),
        });
        sf = DM::DataCenter::getInstrumentsShared("SF");
        none = DM::DataCenter::getInstrumentsShared("XX");
        ASSERT_NE(sf, nullptr);
        EXPECT_EQ(codesOf(*sf), codesOf(DM::DataCenter::getInstruments("SF")));
        ASSERT_NE(none, nullptr) << "an unknown market gives an empty set, not null";
        EXPECT_TRUE(none->empty());

        test::ScopedInstruments second({test::instrument("SF", "al2403", 0)});
        EXPECT_EQ(codesOf(DM::DataCenter::getInstruments("SF")),
                  std::vector<std::string>{"al2403"});
        EXPECT_EQ(codesOf(*sf), (std::vector<std::string>{"cu2401", "cu2402"}))
            << "a holder keeps the set it was given";
    }
    // The store has been replaced twice over: the held set is intact.
    EXPECT_EQ(codesOf(*sf), (std::vector<std::string>{"cu2401", "cu2402"}));
    EXPECT_TRUE(none->empty());
}

}  // namespace
