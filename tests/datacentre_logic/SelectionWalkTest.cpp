/*
 * Runs walkSelection over checked markets, picked texts, added instruments and a typed key, and
 * checks the market and code lists that come out. Each case fills a CSelectionInput, and the
 * result is turned into plain pairs so that the order of markets and codes is compared too. The
 * instruments come from a test store that the fixture holds. The last test covers the two forms in
 * which finished lists are appended to a request's vectors.
 */
#include <gtest/gtest.h>

#include "module/core/SelectionWalk.h"
#include "tests/support/DataCentreInstruments.h"

namespace {

using Lists = std::vector<std::pair<QString, QStringList>>;

// markets and codes run in parallel: entry i of codes belongs to entry i of markets, so both must
// have the same length.
Lists listsOf(const DM::CSelectionLists& l)
{
    Lists out;
    for (int i = 0; i < l.markets.size(); ++i)
        out.emplace_back(l.markets.at(i), QStringList(l.codes.at(i).toList()));
    return out;
}

// Makes a failed comparison readable; a market without codes shows as "SH:[]".
std::string show(const Lists& lists)
{
    std::string s;
    for (const auto& e : lists)
        s += e.first.toStdString() + ":[" + e.second.join(',').toStdString() + "] ";
    return s;
}

// With checked false and no texts a node adds nothing of its own, as the uncheckedNodesSkipped row
// shows.
DM::CMarketChoice node(const char* market, bool checked, QStringList texts = {})
{
    return DM::CMarketChoice{QString::fromUtf8(market), checked, texts};
}

// added holds market and code pairs, where a null market stands for a null instrument pointer.
// expected is in output order, which is part of the check.
struct WalkCase
{
    const char* name;
    int kind;
    std::vector<DM::CMarketChoice> markets;
    std::vector<std::pair<const char*, const char*>> added;
    const char* typed;
    Lists expected;
};

class SelectionWalkTest : public ::testing::TestWithParam<WalkCase>
{
protected:
    // Built anew for each case before the body runs, so the lookups through its static get have
    // instruments to find.
    test::CDataCentreInstruments store;
};

TEST_P(SelectionWalkTest, MarketsAndCodes)
{
    const WalkCase& c = GetParam();
    DM::CSelectionInput in;
    in.kind = c.kind;
    in.markets = c.markets;
    for (const auto& a : c.added)
        in.added.push_back(a.first ? test::CDataCentreInstruments::get(a.first, a.second)
                                   : mdservice::CInstrumentDetailPtr());
    in.typedText = QString::fromUtf8(c.typed);
    const Lists got = listsOf(DM::walkSelection(in));
    EXPECT_EQ(got, c.expected) << "got " << show(got) << "\nwant " << show(c.expected);
}

// Under SH and SZ these texts stand for groups and not for codes. kFund is one text with its
// commas, not a list of five.
const QString kStock = QStringLiteral("股票");
const QString kIndex = QStringLiteral("指数");
const QString kFund = QStringLiteral("基金，债券，回购，权证，ETF");
const QString kExpired = QStringLiteral("过期股票");

// Markets from the tree come out in key order, so SF, HK gives HK, SF; markets known only from
// added instruments follow in the order added. An empty code list still names its market, as for
// expired stocks and kind 17, which puts out SH and SZ whatever is checked. Codes already listed
// are not repeated: "SF_" after the text rb2109 appends just rb2105. A typed key needs its
// underscore, a ZJ prefix is dropped, and an unknown market gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Walk, SelectionWalkTest,
    ::testing::Values(
        WalkCase{"wholeMarket", 16, {node("SF", true)}, {}, "", {{"SF", {"rb2105", "rb2109"}}}},
        WalkCase{"uncheckedNodesSkipped", 16, {node("HK", false), node("SF", false)}, {}, "", {}},
        WalkCase{"marketsInKeyOrder",
                 16,
                 {node("SF", true), node("HK", true)},
                 {},
                 "",
                 {{"HK", {"00700"}}, {"SF", {"rb2105", "rb2109"}}}},
        WalkCase{"otherMarketTextsAsTheyAre",
                 16,
                 {node("SF", false, {"rb2109"})},
                 {},
                 "",
                 {{"SF", {"rb2109"}}}},
        WalkCase{"expiredStocksOnlyMarkTheMarket",
                 16,
                 {node("SH", false, {kExpired})},
                 {},
                 "",
                 {{"SH", {}}}},
        WalkCase{"stocksAndIndicesOnceEach",
                 16,
                 {node("SH", false, {kStock, kIndex})},
                 {},
                 "",
                 {{"SH", {"000001", "600000", "600001"}}}},
        WalkCase{"fundGroup",
                 16,
                 {node("SH", false, {kFund}), node("SZ", false, {kFund})},
                 {},
                 "",
                 {{"SH", {"204001", "510050"}}, {"SZ", {"159915"}}}},
        WalkCase{"shTextsNotCategories",
                 16,
                 {node("SH", false, {"600000"})},
                 {},
                 "",
                 {{"SH", {"600000"}}}},
        WalkCase{"advancedIsBothExchangesWhole",
                 17,
                 {node("SF", true), node("SH", true)},
                 {},
                 "",
                 {{"SH", {}}, {"SZ", {}}}},
        WalkCase{"advancedWithAnAddedStock",
                 17,
                 {},
                 {{"SH", "600000"}},
                 "",
                 {{"SH", {"600000"}}, {"SZ", {}}}},
        WalkCase{"financeIsAlwaysBothExchangesStocks",
                 5,
                 {node("SH", false), node("HK", true)},
                 {},
                 "",
                 {{"HK", {"00700"}}, {"SH", {"600000", "600001"}}, {"SZ", {"000002"}}}},
        WalkCase{"addedStockCoveredByStocks",
                 16,
                 {node("SH", false, {kStock})},
                 {{"SH", "600000"}},
                 "",
                 {{"SH", {"600000", "600001"}}}},
        WalkCase{"addedStockNotCoveredByIndices",
                 16,
                 {node("SH", false, {kIndex})},
                 {{"SH", "600000"}, {"SH", "600000"}},
                 "",
                 {{"SH", {"000001", "600000"}}}},
        WalkCase{"addedEtfCoveredByFundGroup",
                 16,
                 {node("SZ", false, {kFund})},
                 {{"SZ", "159915"}, {"SZ", "000002"}},
                 "",
                 {{"SZ", {"159915", "000002"}}}},
        WalkCase{"addedOfANewMarketGoesLast",
                 16,
                 {node("SH", false, {kExpired})},
                 {{"SZ", "000002"}, {nullptr, nullptr}, {"HK", "00700"}},
                 "",
                 {{"SH", {}}, {"SZ", {"000002"}}, {"HK", {"00700"}}}},
        WalkCase{"typedKey", 16, {}, {}, "SH_600000", {{"SH", {"600000"}}}},
        WalkCase{"typedKeyWithZJ", 16, {}, {}, "ZJSH_600001", {{"SH", {"600001"}}}},
        WalkCase{
            "typedZJMarketIsTheWholeMarket", 16, {}, {}, "ZJ_SF", {{"SF", {"rb2105", "rb2109"}}}},
        WalkCase{"typedMarketIsTheWholeMarket", 16, {}, {}, "SF_", {{"SF", {"rb2105", "rb2109"}}}},
        WalkCase{"typedMarketAfterItsCodeText",
                 16,
                 {node("SF", false, {"rb2109"})},
                 {},
                 "SF_",
                 {{"SF", {"rb2109", "rb2105"}}}},
        WalkCase{"typedMarketAfterAnAddedCode",
                 16,
                 {},
                 {{"SF", "rb2109"}, {"SF", "rb2109"}},
                 "SF_",
                 {{"SF", {"rb2109", "rb2105"}}}},
        WalkCase{
            "typedAlreadyAdded", 16, {}, {{"SF", "rb2105"}}, "SF_rb2105", {{"SF", {"rb2105"}}}},
        WalkCase{"typedCoveredByCategory",
                 16,
                 {node("SH", false, {kStock})},
                 {},
                 "SH_600000",
                 {{"SH", {"600000", "600001"}}}},
        WalkCase{"typedUnknown", 16, {}, {}, "XX_1", {}},
        WalkCase{"typedWithoutSeparatorIsNoKey", 16, {}, {}, "SH600000", {}},
        WalkCase{"nothingChosen", 16, {}, {}, "", {}}),
    [](const ::testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

// The record form keeps one row per market, so SZ stays with an empty row. The flat form writes
// one market and code pair per code: SH appears twice, and SZ vanishes because it has no code to
// pair with.
TEST(SelectionFormsTest, RecordAndFlatForms)
{
    DM::CSelectionLists lists;
    lists.markets = {"SH", "SZ", "SF"};
    lists.codes = {{"600000", "600001"}, {}, {"rb2105"}};
    // Filled beforehand to show that the call appends and does not clear.
    std::vector<std::string> markets = {"keep"};
    std::vector<std::vector<std::string>> codes = {{"keep"}};
    DM::appendRecordForm(lists, markets, codes);
    EXPECT_EQ(markets, (std::vector<std::string>{"keep", "SH", "SZ", "SF"}));
    EXPECT_EQ(codes, (std::vector<std::vector<std::string>>{
                         {"keep"}, {"600000", "600001"}, {}, {"rb2105"}}));

    std::vector<std::string> flatMarkets;
    std::vector<std::string> flatCodes;
    DM::appendFlatForm(lists, flatMarkets, flatCodes);
    EXPECT_EQ(flatMarkets, (std::vector<std::string>{"SH", "SH", "SF"}));
    EXPECT_EQ(flatCodes, (std::vector<std::string>{"600000", "600001", "rb2105"}));
}

}  // namespace
