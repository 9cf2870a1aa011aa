/*
 * Checks two text helpers: the lookup from an exchange name to a market name, and the split of a
 * text into exactly two parts.
 */
#include <gtest/gtest.h>

#include "module/CSuppleDataDialog/core/MarketByExchange.h"

namespace {

// The lookup is done once and not chained: HKEX gives HKIF, although HKIF itself gives WP.
TEST(MarketByExchangeTest, ExchangeToMarket)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SHFE", "SF"},
        {"DCE", "DF"},
        {"CZCE", "ZF"},
        {"CFFEX", "IF"},
        {"CME", "YSWP"},
        {"LIFFE-US", "YSWP"},
        {"LME", "YSWP"},
        {"NYBOT-OS", "YSWP"},
        {"GLOBEX", "WP"},
        {"SGX", "WP"},
        {"HKIF", "WP"},
        {"HKEX", "HKIF"},
        // Unknown or differently cased exchanges come back as they are.
        {"shfe", "shfe"},
        {"SGX-C", "SGX-C"},
        {"", ""},
        {"SH", "SH"}};
    for (const auto& c : cases)
        EXPECT_EQ(DM::getMarketByExchange(c.first), c.second) << c.first;
}

// Each character of seps separates, so "a.b_c" with "._" has three parts and fails. An empty part
// counts: "a..b" has three, ".SF" has two. On failure both outputs keep their old values.
TEST(SplitPairTest, ExactlyTwoParts)
{
    struct Case
    {
        const char* text;
        const char* seps;
        bool ok;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"rb2105.SF", ".", true, "rb2105", "SF"},
        {".SF", ".", true, "", "SF"},
        {"rb.", ".", true, "rb", ""},
        {"a_b", "._", true, "a", "b"},
        {"a.b_c", "._", false, "keep1", "keep2"},
        {"a.b.c", ".", false, "keep1", "keep2"},
        {"a..b", ".", false, "keep1", "keep2"},
        {"ab", ".", false, "keep1", "keep2"},
        {"", ".", false, "keep1", "keep2"},
        {"a.b", "", false, "keep1", "keep2"},
    };
    for (const Case& c : cases) {
        std::string first = "keep1";
        std::string second = "keep2";
        // The second part is passed before the first.
        EXPECT_EQ(DM::splitPair(c.text, second, first, c.seps), c.ok) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

}  // namespace
