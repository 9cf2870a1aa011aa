/*
 * Checks how schemes are edited in memory: naming a new one, merging a rule into one, and deleting
 * what one displayed row stands for. A scheme maps rule keys to rules, and a rule's selection maps
 * each market to a set of codes, where an empty set means the whole market. Most tests walk a
 * table of cases and build or copy a scheme for each, so no case sees the edits of another.
 */
#include <gtest/gtest.h>

#include "module/core/RuleMerge.h"
#include "module/core/SchemeNames.h"
#include "module/core/SchemeRowDeletion.h"
#include "tests/support/QtTexts.h"

namespace {

using test::textSet;
using test::u;

using DM::AdvancedSolution;
using DM::AdvancedSolutions;
using DM::CAdvancedRequestParam;
using DM::CSchemeRowTarget;
using DM::ERuleAddResult;
using Selection = QMap<QString, QSet<QString>>;

// The data type and period keep their defaults, so all rules made here share the daily K-line key
// until a test changes one of the two. Range and selection are not part of that key.
CAdvancedRequestParam kline(const Selection& selection, int range = DM::DATE_RANGE_ALL)
{
    CAdvancedRequestParam r;
    r.dateRangeType = range;
    r.marketList = selection;
    return r;
}

// Gaps are filled first: with 1 and 3 taken the proposal is 2, not 4. A name outside the numbered
// pattern, such as 其他, uses up no number.
TEST(SchemeNames, ProposalIsTheSmallestFreeNumber)
{
    struct Case
    {
        std::vector<const char*> existing;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "新建方案1"},
        {{"新建方案1", "新建方案3"}, "新建方案2"},
        {{"新建方案2"}, "新建方案1"},
        {{"新建方案1", "新建方案2", "其他"}, "新建方案3"},
    };
    for (const Case& c : cases) {
        AdvancedSolutions solutions;
        for (const char* name : c.existing)
            solutions.insert(u(name), {});
        EXPECT_EQ(DM::proposeSchemeName(solutions), u(c.expected)) << c.expected;
    }
}

TEST(SchemeNames, TypedNamesAreTrimmedAndBlankOnesRefused)
{
    // Only the ends are trimmed; the space between the two words stays.
    EXPECT_EQ(DM::schemeNameFromInput(u("  日线 方案\t")), u("日线 方案"));
    // QString() equals null and empty strings alike, so callers can rely on isEmpty() but not on
    // isNull().
    EXPECT_EQ(DM::schemeNameFromInput(u(" \t\n ")), QString());
    EXPECT_EQ(DM::schemeNameFromInput(QString()), QString());
}

// The result tells whether the stored selection changed: Merged if it did, NothingAdded if the new
// rule brought nothing the old one lacked. An empty set already covers its market, so it absorbs
// codes whichever side it comes from.
TEST(RuleMerge, SelectionsOfOneKeyJoin)
{
    struct Case
    {
        // Printed with every failed check, as the loop gives no other hint of which case it is in.
        const char* what;
        Selection old;
        CAdvancedRequestParam added;
        ERuleAddResult result;
        Selection expected;
    };
    // Its selection is empty, so there is nothing to merge even though sectors and markets are
    // filled in.
    CAdvancedRequestParam sectorsOnly = kline({});
    sectorsOnly.sectors = {u("板块A")};
    sectorsOnly.markets = {u("沪深A股")};
    const Case cases[] = {
        {"sectors and markets only", {{"SH", textSet({"600000"})}}, sectorsOnly,
         ERuleAddResult::NothingAdded, {{"SH", textSet({"600000"})}}},
        {"second daily K-line rule, another range",
         {{"SH", textSet({"600000"})}},
         kline({{"SH", textSet({"600001", "600000"})}, {"SZ", {}}}, DM::DATE_RANGE_LAST_DAY),
         ERuleAddResult::Merged,
         {{"SH", textSet({"600000", "600001"})}, {"SZ", {}}}},
        {"codes already there", {{"SH", textSet({"600000", "股票"})}},
         kline({{"SH", textSet({"股票"})}}), ERuleAddResult::NothingAdded,
         {{"SH", textSet({"600000", "股票"})}}},
        {"codes into an old whole market", {{"SH", {}}}, kline({{"SH", textSet({"600000"})}}),
         ERuleAddResult::NothingAdded, {{"SH", {}}}},
        {"a new whole market replaces codes", {{"SH", textSet({"600000"})}}, kline({{"SH", {}}}),
         ERuleAddResult::Merged, {{"SH", {}}}},
        {"whole into whole", {{"SF", {}}}, kline({{"SF", {}}}), ERuleAddResult::NothingAdded,
         {{"SF", {}}}},
        {"a new market with an empty set", {{"SH", textSet({"600000"})}}, kline({{"IF", {}}}),
         ERuleAddResult::Merged, {{"SH", textSet({"600000"})}, {"IF", {}}}},
    };
    for (const Case& c : cases) {
        AdvancedSolution scheme;
        CAdvancedRequestParam old = kline(c.old);
        // Marked values in fields the merge must leave alone; copying the whole added rule over
        // the old one would lose them.
        old.sectors = {u("旧板块")};
        old.startTime = 11;
        old.endTime = 22;
        scheme.insert(old.getKey(), old);
        EXPECT_EQ(DM::addRuleToScheme(scheme, c.added), c.result) << c.what;
        // Still one entry, so the added rule fell under the old key. The ASSERT also guards
        // first(), which needs a non-empty map.
        ASSERT_EQ(scheme.size(), 1) << c.what;
        const CAdvancedRequestParam& merged = scheme.first();
        EXPECT_EQ(merged.marketList, c.expected) << c.what;
        // Nothing but the selection is taken over.
        EXPECT_EQ(merged.sectors, QList<QString>{u("旧板块")}) << c.what;
        EXPECT_TRUE(merged.markets.isEmpty()) << c.what;
        // The second case adds a rule with a last-day range, and the stored range wins.
        EXPECT_EQ(merged.dateRangeType, DM::DATE_RANGE_ALL) << c.what;
        EXPECT_EQ(merged.startTime, 11) << c.what;
        EXPECT_EQ(merged.endTime, 22) << c.what;
    }
}

// The period is part of the key, so a minute rule does not merge with the daily one but becomes a
// second entry with its own range and selection.
TEST(RuleMerge, ARuleOfAnotherKeyIsStoredAsItIs)
{
    AdvancedSolution scheme;
    scheme.insert(kline({{"SH", {}}}).getKey(), kline({{"SH", {}}}));
    CAdvancedRequestParam minute = kline({{"SZ", textSet({"000002"})}}, DM::DATE_RANGE_LAST_WEEK);
    minute.period = DM::kPeriodMinute;
    EXPECT_EQ(DM::addRuleToScheme(scheme, minute), ERuleAddResult::Inserted);
    ASSERT_EQ(scheme.size(), 2);
    // value() returns a default rule for an absent key, so this checks the wording of the key and
    // the stored rule together.
    EXPECT_EQ(scheme.value(u("K线数据(一分钟数据)")), minute);
}

// Holds a scheme of two rules that both select 000002 in SZ, so a deletion that reached past its
// own rule would show. Tests edit copies and keep m_scheme as the reference.
class SchemeRowDeletion : public ::testing::Test
{
protected:
    SchemeRowDeletion()
    {
        // Three shapes of selection: SH with two entries, SF whole through its empty set, and SZ
        // with a single code, whose removal would empty the set.
        CAdvancedRequestParam r =
            kline({{"SH", textSet({"股票", "600000"})}, {"SF", {}}, {"SZ", textSet({"000002"})}});
        r.sectors = {u("上证50")};
        r.markets = {u("上证50")};  // the same text as the sector: rows tell them apart
        m_scheme.insert(r.getKey(), r);
        CAdvancedRequestParam tick = kline({{"SZ", textSet({"000002"})}});
        // Type and period must be set before getKey(), since the key names both.
        tick.dataType = DM::ADVANCED_DATA_TICK;
        tick.period = DM::kPeriodTick;
        m_scheme.insert(tick.getKey(), tick);
    }

    // Written out as text rather than taken from getKey(), so a change in the wording of keys
    // fails here.
    static QString klineKey() { return u("K线数据(日线数据)"); }
    static QString tickKey() { return u("分笔数据(分笔数据)"); }

    AdvancedSolution m_scheme;
};

TEST_F(SchemeRowDeletion, EachRowRemovesWhatItShows)
{
    struct Case
    {
        const char* what;
        // Filled in the order kind, rule key, market, entry text. A market row has no entry text,
        // and sector and whole-market rows have no market.
        CSchemeRowTarget row;
        Selection selection;
        QList<QString> sectors;
        QList<QString> markets;
    };
    const QList<QString> sector{u("上证50")};
    // When SZ loses its only code, SZ itself must leave the map, because an empty set left behind
    // would select the whole market. For the same reason, a code aimed at SF must leave SF's empty
    // set in place.
    const Case cases[] = {
        {"SH market row", {CSchemeRowTarget::Market, klineKey(), u("SH"), {}},
         {{"SF", {}}, {"SZ", textSet({"000002"})}}, sector, sector},
        {"the whole SF market", {CSchemeRowTarget::Market, klineKey(), u("SF"), {}},
         {{"SH", textSet({"股票", "600000"})}, {"SZ", textSet({"000002"})}}, sector, sector},
        {"the 股票 row", {CSchemeRowTarget::Code, klineKey(), u("SH"), u("股票")},
         {{"SH", textSet({"600000"})}, {"SF", {}}, {"SZ", textSet({"000002"})}}, sector, sector},
        {"a code row", {CSchemeRowTarget::Code, klineKey(), u("SH"), u("600000")},
         {{"SH", textSet({"股票"})}, {"SF", {}}, {"SZ", textSet({"000002"})}}, sector, sector},
        {"the last code of a market takes the market, never widens it",
         {CSchemeRowTarget::Code, klineKey(), u("SZ"), u("000002")},
         {{"SH", textSet({"股票", "600000"})}, {"SF", {}}}, sector, sector},
        {"a code of another market", {CSchemeRowTarget::Code, klineKey(), u("SF"), u("000002")},
         {{"SH", textSet({"股票", "600000"})}, {"SF", {}}, {"SZ", textSet({"000002"})}}, sector, sector},
        {"the sector", {CSchemeRowTarget::Sector, klineKey(), {}, u("上证50")},
         {{"SH", textSet({"股票", "600000"})}, {"SF", {}}, {"SZ", textSet({"000002"})}}, {}, sector},
        {"the whole-market entry", {CSchemeRowTarget::WholeMarket, klineKey(), {}, u("上证50")},
         {{"SH", textSet({"股票", "600000"})}, {"SF", {}}, {"SZ", textSet({"000002"})}}, sector, {}},
    };
    for (const Case& c : cases) {
        AdvancedSolution scheme = m_scheme;
        DM::removeSchemeRow(scheme, c.row);
        // Checked before operator[] below, which would quietly add a missing rule.
        ASSERT_TRUE(scheme.contains(klineKey())) << c.what;
        const CAdvancedRequestParam& r = scheme[klineKey()];
        EXPECT_EQ(r.marketList, c.selection) << c.what;
        EXPECT_EQ(r.sectors, c.sectors) << c.what;
        EXPECT_EQ(r.markets, c.markets) << c.what;
        // The other rule is never touched.
        EXPECT_EQ(scheme.value(tickKey()), m_scheme.value(tickKey())) << c.what;
        EXPECT_EQ(scheme.size(), 2) << c.what;
    }
}

// The steps share one scheme and depend on their order: the K-line rule goes first, so that
// removing the tick rule's only code leaves the scheme empty.
TEST_F(SchemeRowDeletion, ARuleGoesWithItsRowOrItsLastEntry)
{
    AdvancedSolution scheme = m_scheme;
    EXPECT_TRUE(DM::removeSchemeRow(scheme, {CSchemeRowTarget::Rule, klineKey(), {}, {}}));
    EXPECT_EQ(scheme.keys(), QList<QString>{tickKey()});

    // The tick rule's last code: nothing valid is left, so the rule goes.
    EXPECT_TRUE(DM::removeSchemeRow(
        scheme, {CSchemeRowTarget::Code, tickKey(), u("SZ"), u("000002")}));
    EXPECT_TRUE(scheme.isEmpty());

    // A rule of a type that needs no instruments stays valid with nothing chosen.
    CAdvancedRequestParam dividend = kline({{"SH", textSet({"600000"})}});
    dividend.dataType = DM::ADVANCED_DATA_DIVIDEND;
    scheme.insert(dividend.getKey(), dividend);
    DM::removeSchemeRow(scheme, {CSchemeRowTarget::Market, dividend.getKey(), u("SH"), {}});
    ASSERT_EQ(scheme.size(), 1);
    EXPECT_TRUE(scheme.first().marketList.isEmpty());

    // A row of a rule that is gone changes nothing.
    EXPECT_FALSE(DM::removeSchemeRow(scheme, {CSchemeRowTarget::Rule, klineKey(), {}, {}}));
    EXPECT_EQ(scheme.size(), 1);
}

}  // namespace
