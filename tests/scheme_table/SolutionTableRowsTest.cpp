/*
 * Checks how one supplement rule becomes a tree of table rows and how such rows behave in the
 * table. The builders make rules, rowsCases() pairs them with the rows expected in display order,
 * and collect() flattens a built tree into that same order for comparison. The table tests reuse
 * the last of these cases, whose texts collide, to show that removal goes by key and not by the
 * shown text.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "module/CAdvancedSolutionTable.h"
#include "module/SolutionTableRows.h"

namespace {

using DM::CAdvancedRequestParam;
using DM::CAdvancedSolutionData;

// What one row should show and carry. In these cases market is filled only for rows that come from
// marketList, while entry holds the sector, the whole market or the code; a market row above its
// codes has an empty entry.
struct Row
{
    int level;
    QString name;
    QString ruleText;
    // 2 marks a sector and 1 a whole market from `markets`; the rule row, the rows of marketList
    // and their codes have 0.
    int kind;
    QString market;
    QString entry;
};

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QSet<QString> codes(std::initializer_list<const char*> items)
{
    QSet<QString> s;
    for (const char* i : items)
        s.insert(u(i));
    return s;
}

// A day K-line rule over the full date range, with no markets or sectors yet; the cases add those.
CAdvancedRequestParam kline()
{
    CAdvancedRequestParam r;
    r.dataType = DM::ADVANCED_DATA_KLINE;
    r.period = DM::kPeriodDay;
    r.dateRangeType = DM::DATE_RANGE_ALL;
    return r;
}

// An empty list of tables is a case of its own: the caption part of the row texts is then left
// empty.
CAdvancedRequestParam finance(std::vector<int> tables)
{
    CAdvancedRequestParam r;
    r.dataType = DM::ADVANCED_DATA_FINANCE;
    r.dateRangeType = DM::DATE_RANGE_LAST_WEEK;
    r.tableIds = std::move(tables);
    return r;
}

// Walks parent first, then children in order, which is the display order. The pointers are
// borrowed, so the root must outlive the list. A row of another class is stored as null and caught
// by the caller.
void collect(const UX::IBaseHpfTableDataPtr& data, std::vector<const CAdvancedSolutionData*>& out)
{
    out.push_back(dynamic_cast<const CAdvancedSolutionData*>(data.get()));
    for (int i = 0; i < data->childCount(); ++i)
        collect(data->child(i), out);
}

struct RowsCase
{
    const char* label;
    CAdvancedRequestParam rule;
    std::vector<Row> rows;  // display order, the rule row first
};

std::vector<RowsCase> rowsCases()
{
    // The text shared by the child rows of a day rule: sectors put "板块|" before it and whole
    // markets "市场|", while rows from marketList show it bare.
    const QString day = u("日线数据|全部");
    std::vector<RowsCase> cases;
    {
        CAdvancedRequestParam r = kline();
        r.sectors = {u("沪深300"), u("上证50")};
        r.markets = {u("SZ")};
        cases.push_back({"sectors and a whole market", r,
                         {{0, u("K线数据(日线数据)"), u("K线数据|日线数据|全部"), 0, "", ""},
                          {1, u("沪深300"), u("板块|") + day, 2, "", u("沪深300")},
                          {1, u("上证50"), u("板块|") + day, 2, "", u("上证50")},
                          {1, u("SZ"), u("市场|") + day, 1, "", u("SZ")}}});
    }
    {
        CAdvancedRequestParam r = kline();
        r.marketList.insert(u("SF"), {});
        cases.push_back({"SF with an empty set is one market row without children", r,
                         {{0, u("K线数据(日线数据)"), u("K线数据|日线数据|全部"), 0, "", ""},
                          {1, u("上海期货交易所"), day, 0, u("SF"), ""}}});
    }
    {
        CAdvancedRequestParam r = kline();
        // A QSet has no fixed order, so the expected rows rely on sorting: "600000" comes before
        // "股票" because digits have lower code units.
        r.marketList.insert(u("SH"), codes({"股票", "600000", ""}));
        cases.push_back({"SH with a category word and a code, sorted; empty strings skipped", r,
                         {{0, u("K线数据(日线数据)"), u("K线数据|日线数据|全部"), 0, "", ""},
                          {1, u("上海证券交易所"), day, 0, u("SH"), ""},
                          {2, u("600000"), day, 0, u("SH"), u("600000")},
                          {2, u("股票"), day, 0, u("SH"), u("股票")}}});
    }
    {
        // With no captions the separators stay: a sector reads "板块||最近一周" and a market row
        // "|最近一周". The rule row names neither the tables nor the range in its rule text.
        CAdvancedRequestParam r = finance({});
        r.sectors = {u("沪深300")};
        r.markets = {u("SH")};
        r.marketList.insert(u("SZ"), {});
        cases.push_back({"finance without table ids", r,
                         {{0, u("财务数据"), u("财务数据"), 0, "", ""},
                          {1, u("沪深300"), u("板块||最近一周"), 2, "", u("沪深300")},
                          {1, u("SH"), u("市场||最近一周"), 1, "", u("SH")},
                          {1, u("深圳证券交易所"), u("|最近一周"), 0, u("SZ"), ""}}});
    }
    {
        CAdvancedRequestParam r = finance({24501, 24502});
        r.marketList.insert(u("SH"), codes({"600000"}));
        cases.push_back({"finance with tables shows their captions", r,
                         {{0, u("财务数据(资产负债表,利润表)"), u("财务数据"), 0, "", ""},
                          {1, u("上海证券交易所"), u("资产负债表,利润表|最近一周"), 0, u("SH"), ""},
                          {2, u("600000"), u("资产负债表,利润表|最近一周"), 0, u("SH"),
                           u("600000")}}});
    }
    {
        CAdvancedRequestParam r = kline();
        r.period = DM::kPeriodMinute;
        r.dateRangeType = DM::DATE_RANGE_LAST_DAY;
        // The markets come out in key order, HKEX before XQ. A market without a known name is
        // shown by its own code.
        r.marketList.insert(u("HKEX"), codes({"00700"}));
        r.marketList.insert(u("XQ"), {});
        const QString text = u("一分钟数据|最近一天");
        cases.push_back({"HKEX under the HKIF name; an unnamed market as itself", r,
                         {{0, u("K线数据(一分钟数据)"), u("K线数据|一分钟数据|最近一天"), 0, "", ""},
                          {1, u("香港期货交易所"), text, 0, u("HKEX"), ""},
                          {2, u("00700"), text, 0, u("HKEX"), u("00700")},
                          {1, u("XQ"), text, 0, u("XQ"), ""}}});
    }
    {
        // Texts that collide: a sector and a whole market "SH", the same sector twice, and
        // SF and SHFE shown under one name.
        CAdvancedRequestParam r = kline();
        r.sectors = {u("SH"), u("SH")};
        r.markets = {u("SH")};
        r.marketList.insert(u("SF"), codes({"cu2409"}));
        r.marketList.insert(u("SHFE"), codes({"cu2409"}));
        // Must stay the last case: the removal test takes it with back() and relies on its row
        // positions.
        cases.push_back({"colliding texts", r,
                         {{0, u("K线数据(日线数据)"), u("K线数据|日线数据|全部"), 0, "", ""},
                          {1, u("SH"), u("板块|") + day, 2, "", u("SH")},
                          {1, u("SH"), u("板块|") + day, 2, "", u("SH")},
                          {1, u("SH"), u("市场|") + day, 1, "", u("SH")},
                          {1, u("上海期货交易所"), day, 0, u("SF"), ""},
                          {2, u("cu2409"), day, 0, u("SF"), u("cu2409")},
                          {1, u("上海期货交易所"), day, 0, u("SHFE"), ""},
                          {2, u("cu2409"), day, 0, u("SHFE"), u("cu2409")}}});
    }
    return cases;
}

TEST(SolutionTableRows, RowsOfOneRule)
{
    for (const RowsCase& c : rowsCases()) {
        SCOPED_TRACE(c.label);
        const DM::CAdvancedSolutionDataPtr root = DM::buildSolutionRows(c.rule);
        std::vector<const CAdvancedSolutionData*> rows;
        collect(root, rows);
        // An ASSERT, because the loop below indexes c.rows by the position in rows.
        ASSERT_EQ(rows.size(), c.rows.size());
        const QString ruleKey = c.rule.getKey();
        QSet<QString> keys;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const CAdvancedSolutionData* row = rows[i];
            ASSERT_NE(row, nullptr);
            const Row& want = c.rows[i];
            EXPECT_EQ(row->level(), want.level);
            EXPECT_EQ(row->getText(0, 0), want.name);
            EXPECT_EQ(row->getText(1, 0), want.ruleText);
            // The third column has no text for any of these rows.
            EXPECT_EQ(row->getText(2, 0), QString());
            EXPECT_EQ(row->kind, want.kind);
            EXPECT_EQ(row->market, want.market);
            EXPECT_EQ(row->entry, want.entry);
            EXPECT_EQ(row->ruleKey, ruleKey);
            EXPECT_EQ(row->type(), 0);
            // A rule row is its own parent; every other row names the row above it.
            const auto* above = dynamic_cast<const CAdvancedSolutionData*>(row->parentData());
            EXPECT_EQ(row->parentKey, above ? above->key : row->key);
            // Removal finds a row by its key, so two rows with equal texts, such as the sector
            // "SH" given twice, still need different keys.
            EXPECT_FALSE(keys.contains(row->getKey()))
                << "duplicate key " << row->getKey().toStdString();
            keys.insert(row->getKey());
        }
        // The root's key is the rule's own key, so a whole rule can be removed knowing only the
        // rule.
        EXPECT_EQ(root->getKey(), ruleKey);
    }
}

TEST(SolutionTableRows, ExchangeByMarket)
{
    // Only exact names are mapped: "sf" and "SF " with a blank come back unchanged, as do the
    // empty name and names without a mapping.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SF", "SHFE"}, {"DF", "DCE"}, {"ZF", "CZCE"}, {"IF", "CFFEX"}, {"HKEX", "HKIF"},
        {"SH", "SH"},   {"sf", "sf"},  {"SF ", "SF "}, {"", ""},         {"HKIF", "HKIF"},
    };
    for (const auto& [market, exchange] : cases)
        EXPECT_EQ(DM::getExchangeByMarket(market), exchange) << market;
}

// Every row of the table in display order, as "level name".
QStringList shown(const DM::CAdvancedSolutionTable& table)
{
    QStringList out;
    // There is no row count here: the walk ends at the first index for which getData() returns
    // null.
    for (int i = 0;; ++i) {
        const UX::IBaseHpfTableDataPtr row = table.getData(i);
        if (!row)
            return out;
        out << QString::number(row->level()) + u(" ") + row->getText(0, 0);
    }
}

TEST(SolutionTableRows, RemovingOneOfCollidingRowsRemovesExactlyIt)
{
    DM::CAdvancedSolutionTable table(0);
    // Its eight rows are the rule at 0, the sectors at 1 and 2, the whole market at 3, SF with its
    // code at 4 and 5, and SHFE with its code at 6 and 7.
    const RowsCase colliding = rowsCases().back();
    CAdvancedRequestParam tick;
    tick.dataType = DM::ADVANCED_DATA_TICK;
    tick.period = DM::kPeriodTick;
    tick.markets = {u("SH")};
    DM::addSolutionRows(&table, colliding.rule);
    DM::addSolutionRows(&table, tick);
    // Eight rows of the colliding rule plus the tick rule and its one market.
    ASSERT_EQ(table.dataModel()->totalRowCount(), 10);

    // The whole-market "SH" of the K-line rule: the same text as the sectors before it and
    // as the tick rule's whole market.
    const UX::IBaseHpfTableDataPtr whole = table.getData(3);
    // Confirms that index 3 is the intended row before it is removed, since its text can't tell it
    // from the sectors.
    ASSERT_EQ(dynamic_cast<CAdvancedSolutionData*>(whole.get())->kind, DM::SOLUTION_ROW_WHOLE_MARKET);
    ASSERT_TRUE(table.removeDataByKey(whole->getKey(), true));
    // The SHFE market row goes with its code; the SF market and its code of the same
    // texts stay.
    const UX::IBaseHpfTableDataPtr shfe = table.getData(5);
    // SHFE stood at index 6 and moved up to 5 when the row at 3 was removed.
    ASSERT_EQ(dynamic_cast<CAdvancedSolutionData*>(shfe.get())->market, u("SHFE"));
    ASSERT_TRUE(table.removeDataByKey(shfe->getKey(), true));
    // Nine rows were left after the first removal; SHFE and its code take away two more, leaving
    // seven.
    EXPECT_EQ(shown(table), (QStringList{u("0 K线数据(日线数据)"), u("1 SH"), u("1 SH"),
                                         u("1 上海期货交易所"), u("2 cu2409"),
                                         u("0 分笔数据(分笔数据)"), u("1 SH")}));
    // The pointer still holds the removed row, so its key can be asked for again. The second
    // removal must fail and not hit another "SH".
    EXPECT_FALSE(table.removeDataByKey(whole->getKey(), true));

    // A rule row takes its rows with it.
    ASSERT_TRUE(table.removeDataByKey(colliding.rule.getKey(), true));
    // The five rows left of the K-line rule are gone together, and the tick rule keeps both of its
    // rows.
    EXPECT_EQ(shown(table), (QStringList{u("0 分笔数据(分笔数据)"), u("1 SH")}));
    table.clear();
    // After clear() even the first index gives null, which is what shown() takes as the end.
    EXPECT_EQ(table.getData(0), nullptr);
}

TEST(SolutionTableRows, ModelColumns)
{
    DM::CAdvancedSolutionTable table(0);
    const QAbstractItemModel* m = table.model();
    ASSERT_NE(m, nullptr);
    // The model offers two columns, although the rows also answer getText() for a third with an
    // empty string.
    EXPECT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), u("名称"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u("规则"));
    EXPECT_EQ(table.dataModel(), table.solutionModel());
}

}  // namespace
