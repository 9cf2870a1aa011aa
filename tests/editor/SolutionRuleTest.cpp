/*
 * Checks composeSolutionRule(), which turns plain choices into a rule without any dialog. Most
 * tests start from choices(), a baseline with valid dates and nothing picked, change the fields
 * under test, and compare the resulting market list, dates, tables or validity with a row of a
 * case table. An empty code set under a market means the whole market, while a missing market
 * means not chosen. Two plain tests cover the lists of data types and date ranges and need no
 * instruments.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/DataCenter.h"
#include "client/TimeSeq.h"
#include "module/core/SolutionRule.h"
#include "tests/editor/RuleWords.h"
#include "tests/support/DataCentreInstruments.h"

using DM::CSolutionChoices;
using DM::composeSolutionRule;

namespace {

using test::kExpired;
using test::kFund;
using test::kIndex;
using test::kStock;
using test::MarketList;


mdservice::CInstrumentDetailPtr inst(const char* market, const char* code)
{
    return test::CDataCentreInstruments::get(market, code);
}

// A QDateTime built from a date and a time is in local time, so the expected milliseconds move
// with the machine's time zone, as the rule's do.
qint64 midnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}

// Baseline with valid dates, a preset range, the daily period and nothing chosen, so a test sets
// only what it is about. financeBoxes holds one flag for each of the six boxes.
CSolutionChoices choices(int type, int range = DM::DATE_RANGE_LAST_WEEK)
{
    CSolutionChoices c;
    c.dataType = type;
    c.dateRangeType = range;
    c.periodSeconds = 86400;
    c.startText = QStringLiteral("2024-01-02");
    c.endText = QStringLiteral("2024-03-04");
    c.financeBoxes.assign(6, false);
    return c;
}

// The fields come in the order code, name, mother fund, A share, B share; the last three are
// written "code.market".
DM::CStructuredFund fund(const QStringList& fields)
{
    DM::CStructuredFund f;
    f.fields = fields;
    return f;
}

class SolutionRule : public ::testing::Test
{
protected:
    test::CDataCentreInstruments instruments;
};

TEST(SolutionRuleTables, AllowedRangesPerDataType)
{
    // QList equality counts the order: types 7 and 8 put the incremental range 5 last, the others
    // ascend. Type 4 has ranges here though the type combo does not offer it, as the next test
    // shows.
    const QMap<int, QList<int>> expected{
        {0, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, {0, 1, 2, 5}},    {2, {3, 4, 5, 6, 7}},
        {3, {1, 5}},                   {4, {1, 5}},          {5, {3, 4, 5, 6, 7}},
        {6, {1, 5}},                   {7, {3, 4, 6, 7, 5}}, {8, {3, 4, 6, 7, 5}},
        {9, {1, 5}},                   {10, {1, 5}},         {11, {1, 5}},
    };
    EXPECT_EQ(DM::solutionDateRanges(), expected);
}

TEST(SolutionRuleTables, TypeComboOffersEveryTypeButDividendBonus)
{
    EXPECT_EQ(DM::solutionDataTypes(), (QList<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(SolutionRule, CategoryTests)
{
    // An empty word means that no category covers the instrument. The short test, full false,
    // knows just stocks, so fund 510050 and index 000001 lose their words; 900901 and rb2105 have
    // none even in the full test.
    struct Case
    {
        const char* market;
        const char* code;
        bool full;
        QString word;
    } const cases[] = {
        {"SH", "600000", true, kStock},  {"SH", "600000", false, kStock},
        {"SH", "510050", true, kFund},   {"SH", "510050", false, QString()},
        {"SH", "204001", true, kFund},  // type 126
        {"SH", "000001", true, kIndex},  {"SH", "000001", false, QString()},
        {"SH", "900901", true, QString()}, {"SF", "rb2105", true, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DM::solutionCategory(c.market, c.code, c.full), c.word)
            << c.market << c.code << " full " << c.full;
    // 204001 counts as a fund through this type test; 510050 gets the same word by another route,
    // as it fails here.
    EXPECT_TRUE(DM::isTypedStock126Or100017("SH", "204001"));
    EXPECT_FALSE(DM::isTypedStock126Or100017("SH", "510050"));
}

// What each data type takes from the choices: meta id, period, and whose instruments.
TEST_F(SolutionRule, RulePerDataType)
{
    // The period goes from seconds to milliseconds, so 86401 becomes 86401000; that one extra
    // second is what tells new daily from daily. Type 1 fixes it at 0. Types 5 and 8 expect no
    // market although the loop fills the picker for them too.
    struct Case
    {
        const char* name;
        int type;
        qint64 periodSeconds;
        int metaId;
        qint64 period;
        MarketList marketList;
    } const cases[] = {
        {"kline daily", 0, 86400, 3001, 86400000, {{"SF", {}}}},
        {"kline new daily", 0, 86401, 3001, 86401000, {{"SF", {}}}},
        {"tick ignores the period", 1, 300, 3000, 0, {{"SF", {}}}},
        {"inner-outer minute", 7, 60, 4002, 60000, {{"SF", {}}}},
        {"inner-outer tick", 7, 0, 4002, 0, {{"SF", {}}}},
        {"finance", 2, 86400, 3001, 86400000, {{"SF", {}}}},
        {"top traders", 9, 86400, 3001, 86400000, {{"SF", {}}}},
        {"margin", 11, 86400, 3001, 86400000, {{"SF", {}}}},
        {"sector takes no instrument", 5, 86400, 3001, 86400000, {}},
        {"fund takes no picker", 8, 86400, 3001, 86400000, {}},
    };
    for (const Case& c : cases) {
        CSolutionChoices in = choices(c.type);
        in.periodSeconds = c.periodSeconds;
        in.picker.markets = {{QStringLiteral("SF"), true, {}}};
        const DM::CSolutionBuild out = composeSolutionRule(in);
        EXPECT_EQ(out.rule.name, DM::getDataTypeName(c.type)) << c.name;
        EXPECT_EQ(out.rule.dataType, c.type) << c.name;
        EXPECT_EQ(out.rule.dateRangeType, DM::DATE_RANGE_LAST_WEEK) << c.name;
        EXPECT_EQ(out.rule.metaId, c.metaId) << c.name;
        EXPECT_EQ(out.rule.period, c.period) << c.name;
        EXPECT_EQ(out.rule.marketList, c.marketList) << c.name;
        EXPECT_EQ(out.rule.startTime, midnight(2024, 1, 2)) << c.name;
        EXPECT_EQ(out.rule.endTime, midnight(2024, 3, 4)) << c.name;
    }
}

TEST_F(SolutionRule, TypesWithoutInstrumentsKeepOnlyTheirNameTypeAndRange)
{
    for (int type : {3, 4, 6}) {
        CSolutionChoices in = choices(type, DM::DATE_RANGE_INCREMENTAL);
        in.picker.markets = {{QStringLiteral("SF"), true, {}}};
        in.typedCode = QStringLiteral("SH600000");
        const DM::CSolutionBuild out = composeSolutionRule(in);
        // Everything but the three fields set below keeps its default, so the market and the typed
        // code given above must be ignored. datesTouched stays false because these types do not
        // use the date texts.
        DM::CAdvancedRequestParam expected;
        expected.name = DM::getDataTypeName(type);
        expected.dataType = static_cast<DM::EAdvancedDataType>(type);
        expected.dateRangeType = DM::DATE_RANGE_INCREMENTAL;
        EXPECT_EQ(out.rule, expected) << type;
        EXPECT_EQ(out.rule.name, expected.name) << type;
        EXPECT_FALSE(out.datesTouched) << type;
        EXPECT_TRUE(out.rule.isValid()) << type;
    }
}

// Added instruments and a typed code join the market list only where no checked category
// of their market covers them; the full test (K-line) knows funds and indices, the short one
// (finance) only stocks.
TEST_F(SolutionRule, InstrumentsSkipCoveringCategories)
{
    // With "股票" checked for SH, the full test finds 600000 covered and skips it, while 510050 is a
    // fund and joins as a code. Under type 10 the short test has no word for index 000001, so the
    // code is added even beside "指数". A null instrument is skipped, and a typed code with no known
    // market, XX123, adds nothing.
    struct Case
    {
        const char* name;
        int type;
        QStringList shTexts;
        std::vector<mdservice::CInstrumentDetailPtr> added;
        QString typed;
        MarketList expected;
    } const cases[] = {
        {"stock covered, fund added", 0, {kStock}, {inst("SH", "600000"), inst("SH", "510050")},
         QString(), {{"SH", {kStock, "510050"}}}},
        {"fund covered", 0, {kFund}, {inst("SH", "510050"), inst("SH", "204001")}, QString(),
         {{"SH", {kFund}}}},
        {"index covered", 0, {kIndex}, {inst("SH", "000001")}, QString(), {{"SH", {kIndex}}}},
        {"short test adds the fund", 2, {kStock}, {inst("SH", "600000"), inst("SH", "510050")},
         QString(), {{"SH", {kStock, "510050"}}}},
        {"short test adds the index", 10, {kIndex}, {inst("SH", "000001")}, QString(),
         {{"SH", {kIndex, "000001"}}}},
        {"other market added as code", 0, {kStock}, {inst("SZ", "000002"), nullptr}, QString(),
         {{"SH", {kStock}}, {"SZ", {"000002"}}}},
        {"typed ZJ code covered", 9, {kStock}, {}, QStringLiteral("ZJSH600000"),
         {{"SH", {kStock}}}},
        {"typed zj code added", 0, {kStock}, {}, QStringLiteral("zjSZ000002"),
         {{"SH", {kStock}}, {"SZ", {"000002"}}}},
        {"typed fund under stock", 0, {kStock}, {}, QStringLiteral("SH510050"),
         {{"SH", {kStock, "510050"}}}},
        {"typed code outside SH and SZ", 0, {kStock}, {}, QStringLiteral("HK00700"),
         {{"SH", {kStock}}, {"HK", {"00700"}}}},
        {"typed unknown code", 0, {kStock}, {}, QStringLiteral("XX123"), {{"SH", {kStock}}}},
    };
    for (const Case& c : cases) {
        CSolutionChoices in = choices(c.type);
        in.picker.markets = {{QStringLiteral("SH"), false, c.shTexts}};
        in.picker.added = c.added;
        in.typedCode = c.typed;
        EXPECT_EQ(composeSolutionRule(in).rule.marketList, c.expected) << c.name;
    }
}

// An empty set is the whole market: nothing narrows it to single codes.
TEST_F(SolutionRule, WholeMarketIsNeverNarrowed)
{
    CSolutionChoices in = choices(0);
    in.picker.markets = {{QStringLiteral("SF"), true, {}}, {QStringLiteral("HK"), true, {}}};
    // Adding rb2105 to the empty set of SF would turn the whole market into that one code, so the
    // addition has to be dropped. The same holds for HK and the typed 00700.
    in.picker.added = {inst("SF", "rb2105")};
    in.typedCode = QStringLiteral("HK00700");
    EXPECT_EQ(composeSolutionRule(in).rule.marketList, (MarketList{{"SF", {}}, {"HK", {}}}));

    // The helper on its own: OF is present and empty, so 150001 is ignored there; SZ is absent, so
    // the first code creates it and the second joins.
    MarketList list{{"OF", {}}};
    DM::addSolutionCode(list, QStringLiteral("OF"), QStringLiteral("150001"));
    DM::addSolutionCode(list, QStringLiteral("SZ"), QStringLiteral("150001"));
    DM::addSolutionCode(list, QStringLiteral("SZ"), QStringLiteral("150002"));
    EXPECT_EQ(list, (MarketList{{"OF", {}}, {"SZ", {"150001", "150002"}}}));
}

// Market nodes: a node checked without checked children is the whole market; "过期股票"
// is never stored, and a market chosen only through it is not chosen.
TEST_F(SolutionRule, MarketNodes)
{
    // The last two cases show why the market is dropped: with "过期股票" taken out the set is empty,
    // and storing it would mean all of SH instead of nothing. An empty set may come only from a
    // checked node without checked children.
    struct Case
    {
        const char* name;
        std::vector<DM::CMarketChoice> nodes;
        MarketList expected;
    } const cases[] = {
        {"checked, no children", {{"SF", true, {}}}, {{"SF", {}}}},
        {"unchecked, nothing", {{"SF", false, {}}}, {}},
        {"some codes", {{"SF", false, {"rb2105"}}}, {{"SF", {"rb2105"}}}},
        {"every category", {{"SH", true, {kStock, kIndex, kFund, kExpired}}},
         {{"SH", {kStock, kIndex, kFund}}}},
        {"expired with a category", {{"SZ", false, {kStock, kExpired}}}, {{"SZ", {kStock}}}},
        {"expired alone", {{"SH", false, {kExpired}}}, {}},
        {"expired alone, node checked", {{"SH", true, {kExpired}}}, {}},
    };
    for (const Case& c : cases) {
        CSolutionChoices in = choices(0);
        in.picker.markets = c.nodes;
        const DM::CAdvancedRequestParam rule = composeSolutionRule(in).rule;
        EXPECT_EQ(rule.marketList, c.expected) << c.name;
        EXPECT_EQ(rule.isValid(), !c.expected.isEmpty()) << c.name;
    }
}

// Entries of the added list are split at their last blank, so names keep their blanks.
TEST_F(SolutionRule, AddedDataEntries)
{
    CSolutionChoices in = choices(0);
    // The part after the last blank is the kind: "(市场)" goes to markets, "(板块)" to sectors. "孤立"
    // has no blank and "(行业)" is neither kind, so both are dropped. " (板块)" splits into an empty
    // name, which is kept as an empty sector.
    in.picker.addedData = QStringList{QStringLiteral("上证 (市场)"),
                           QStringLiteral("新能源 汽车 (板块)"),
                           QStringLiteral("Hang Seng Tech (市场)"),
                           QStringLiteral("孤立"),
                           QStringLiteral("其他 (行业)"),
                           QStringLiteral(" (板块)")};
    const DM::CAdvancedRequestParam rule = composeSolutionRule(in).rule;
    EXPECT_EQ(rule.markets, (QList<QString>{"上证", "Hang Seng Tech"}));
    EXPECT_EQ(rule.sectors, (QList<QString>{"新能源 汽车", ""}));
    // Markets or sectors suffice for a valid rule, even with an empty marketList.
    EXPECT_TRUE(rule.marketList.isEmpty());
    EXPECT_TRUE(rule.isValid());
}

TEST_F(SolutionRule, SectorRuleTakesTheCheckedSectorMarkets)
{
    CSolutionChoices in = choices(5);
    EXPECT_FALSE(composeSolutionRule(in).rule.isValid());
    in.sectorMarkets = QStringList{QStringLiteral("WI")};
    const DM::CAdvancedRequestParam rule = composeSolutionRule(in).rule;
    EXPECT_EQ(rule.markets, (QList<QString>{"WI"}));
    EXPECT_TRUE(rule.isValid());
}

TEST_F(SolutionRule, StructuredFunds)
{
    // The keys are the row texts of the fund tree. "bad" has no market suffix and yields no code,
    // so 502001 乙 gives SH two codes instead of three. All codes of 160001 丙 lie in OF, to test
    // them against the root's whole OF.
    const QMap<QString, DM::CStructuredFund> funds{
        {"150001 甲", fund({"150001", "甲", "161001.SZ", "150001.SZ", "150002.SZ"})},
        {"502001 乙", fund({"502001", "乙", "502000.SH", "502001.SH", "bad"})},
        {"160001 丙", fund({"160001", "丙", "160001.OF", "160002.OF", "160003.OF"})},
    };
    // root stands for OF as a whole, rows for the checked funds. A row missing from the map, such
    // as "未知 基金", adds nothing.
    struct Case
    {
        const char* name;
        bool root;
        QStringList rows;
        MarketList expected;
    } const cases[] = {
        {"root alone is the whole OF", true, {}, {{"OF", {}}}},
        {"root keeps OF whole", true, {"160001 丙"}, {{"OF", {}}}},
        {"root and an SZ fund", true, {"150001 甲"},
         {{"OF", {}}, {"SZ", {"161001", "150001", "150002"}}}},
        {"rows without the root", false, {"150001 甲", "502001 乙", "未知 基金"},
         {{"SZ", {"161001", "150001", "150002"}}, {"SH", {"502000", "502001"}}}},
        {"nothing", false, {}, {}},
    };
    for (const Case& c : cases) {
        CSolutionChoices in = choices(8);
        in.funds = funds;
        in.fundRootChecked = c.root;
        in.checkedFunds = c.rows;
        const DM::CAdvancedRequestParam rule = composeSolutionRule(in).rule;
        EXPECT_EQ(rule.marketList, c.expected) << c.name;
        EXPECT_EQ(rule.isValid(), !c.expected.isEmpty()) << c.name;
    }
}

TEST_F(SolutionRule, FinanceTablesInBoxOrder)
{
    // Boxes map in order to 24501, 24502, 24503, 24504 and 24506, and the last one to 24508, 24509
    // and 24510. Those three have no name in the key, so boxes 0 and 5 together give one name and
    // three bare commas.
    struct Case
    {
        std::vector<bool> boxes;
        std::vector<int> tableIds;
        QString key;
    } const cases[] = {
        {{false, false, false, false, false, false}, {}, "财务数据"},
        {{true, false, true, false, false, false}, {24501, 24503}, "财务数据(资产负债表,现金流量表)"},
        {{false, true, false, true, true, false}, {24502, 24504, 24506},
         "财务数据(利润表,每股指标,股本结构)"},
        {{true, false, false, false, false, true}, {24501, 24508, 24509, 24510},
         "财务数据(资产负债表,,,)"},
    };
    for (const Case& c : cases) {
        CSolutionChoices in = choices(2);
        in.financeBoxes = c.boxes;
        const DM::CAdvancedRequestParam rule = composeSolutionRule(in).rule;
        EXPECT_EQ(rule.tableIds, c.tableIds) << c.key.toStdString();
        EXPECT_EQ(rule.getKey(), c.key);
    }
    // Other types never take tables.
    CSolutionChoices kline = choices(0);
    kline.financeBoxes.assign(6, true);
    EXPECT_TRUE(composeSolutionRule(kline).rule.tableIds.empty());
}

TEST_F(SolutionRule, DatesPerRange)
{
    // The earliest start for type 10, in milliseconds; an earlier date is raised to it, except in
    // incremental rules, which carry markers.
    const qint64 hsgtFirst = 1415548800000LL;
    // A text that is no calendar date gives 0 milliseconds, but makes datesValid false only under
    // the custom range 7; preset 6 with 2023-02-29 passes. The text is padded, 2024-3-5 to
    // 2024-03-05, while a start raised to the first day leaves its text at 2010-01-01. Range 5
    // puts markers in place of both dates.
    struct Case
    {
        const char* name;
        int type;
        int range;
        QString start;
        QString end;
        qint64 startMs;
        qint64 endMs;
        QString startText;
        bool valid;
    } const cases[] = {
        {"padded month and day", 0, 7, "2024-3-5", "2024-12-31", midnight(2024, 3, 5),
         midnight(2024, 12, 31), "2024-03-05", true},
        {"preset keeps the edits' dates", 0, 0, "2024-01-02", "2024-01-09",
         midnight(2024, 1, 2), midnight(2024, 1, 9), "2024-01-02", true},
        {"incremental markers", 0, 5, "2024-01-02", "2024-01-09",
         quoter::TimeSeq::TIME_START2, quoter::TimeSeq::TIME_LASTED, "2024-01-02", true},
        {"capital flows start raised", 10, 1, "2010-01-01", "2024-01-09", hsgtFirst,
         midnight(2024, 1, 9), "2010-01-01", true},
        {"capital flows later start kept", 10, 1, "2020-05-06", "2024-01-09",
         midnight(2020, 5, 6), midnight(2024, 1, 9), "2020-05-06", true},
        {"capital flows incremental", 10, 5, "2010-01-01", "2024-01-09",
         quoter::TimeSeq::TIME_START2, quoter::TimeSeq::TIME_LASTED, "2010-01-01", true},
        {"leap day", 0, 7, "2024-02-29", "2024-03-01", midnight(2024, 2, 29),
         midnight(2024, 3, 1), "2024-02-29", true},
        {"custom no such day", 0, 7, "2024-02-31", "2024-03-01", 0, midnight(2024, 3, 1),
         "2024-02-31", false},
        {"custom zero date", 0, 7, "2024-01-01", "0000-00-00", midnight(2024, 1, 1), 0,
         "2024-01-01", false},
        {"custom month 13", 1, 7, "2023-13-01", "2024-01-01", 0, midnight(2024, 1, 1),
         "2023-13-01", false},
        {"preset with a bad text is kept", 0, 6, "2023-02-29", "2024-01-01", 0,
         midnight(2024, 1, 1), "2023-02-29", true},
    };
    for (const Case& c : cases) {
        CSolutionChoices in = choices(c.type, c.range);
        in.startText = c.start;
        in.endText = c.end;
        const DM::CSolutionBuild out = composeSolutionRule(in);
        EXPECT_EQ(out.rule.startTime, c.startMs) << c.name;
        EXPECT_EQ(out.rule.endTime, c.endMs) << c.name;
        EXPECT_EQ(out.startText, c.startText) << c.name;
        EXPECT_EQ(out.datesValid, c.valid) << c.name;
        // True for each row, a bad date included: it tells that the type uses the dates, not that
        // they are valid.
        EXPECT_TRUE(out.datesTouched) << c.name;
    }
}

}  // namespace
