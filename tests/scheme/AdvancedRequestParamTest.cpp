/*
 * Pins how a download rule, CAdvancedRequestParam, is captioned, keyed, validated and turned into
 * a history request. The caption lookups come first because getKey() and getRuleText() are made of
 * the same captions, so one changed caption shows up in several tests. Most rules come from the
 * helper rule(), and expected texts are written out rather than computed. The tests share no
 * state, and the last two cover moving a rule and the conversion of Qt strings to UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "module/core/CAdvancedRequestParam.h"
#include "module/core/StringUtil.h"

namespace {

using DM::CAdvancedRequestParam;

TEST(AdvancedCaptions, DataTypes)
{
    // The position in the array is the data type number, so the order matters. A new type needs a
    // caption here, a higher loop bound and another number for the first unknown type below.
    const char* captions[] = {
        "K线数据",    "分笔数据",   "财务数据", "除权数据",   "除权分红数据",         "板块成分股",
        "行业成分股", "内外盘数据", "分级基金", "龙虎榜数据", "港股资金流向统计数据", "两融数据"};
    for (int type = 0; type < 12; ++type)
        EXPECT_EQ(DM::getDataTypeName(type), QString::fromUtf8(captions[type])) << type;
    // One number past the last caption and one below the first, so both ends of the lookup are
    // covered.
    EXPECT_EQ(DM::getDataTypeName(12), QStringLiteral("未知"));
    EXPECT_EQ(DM::getDataTypeName(-1), QStringLiteral("未知"));
}

TEST(AdvancedCaptions, DateRanges)
{
    struct Case
    {
        int id;
        const char* caption;
        int days;
    };
    // Zero days stands for the custom range and for unknown ids alike; only the caption tells them
    // apart. The increment has -1, so callers can't use the days as a count without looking at the
    // range first.
    const Case cases[] = {{0, "最近一天", 1},   {1, "最近三天", 3},   {2, "最近六天", 6},
                          {3, "最近一周", 7},   {4, "最近一月", 30},  {5, "增量", -1},
                          {6, "全部", 1000000}, {7, "自定义时段", 0}, {8, "", 0},
                          {-1, "", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DM::getDateRangeName(c.id), QString::fromUtf8(c.caption)) << c.id;
        EXPECT_EQ(DM::getDateRangeDays(c.id), c.days) << c.id;
    }
}

TEST(AdvancedCaptions, PeriodsAndFinanceTables)
{
    // Periods are milliseconds and match exactly: 120000, two minutes, is unknown and not rounded
    // to a neighbour. 86401000 is a day plus one second and has a caption of its own.
    const std::pair<qint64, const char*> periods[] = {{0, "分笔数据"},
                                                      {60000, "一分钟数据"},
                                                      {300000, "五分钟数据"},
                                                      {86400000, "日线数据"},
                                                      {86401000, "新日线数据"},
                                                      {120000, "未知"},
                                                      {-1, "未知"}};
    for (const auto& p : periods)
        EXPECT_EQ(DM::getPeriodName(p.first), QString::fromUtf8(p.second)) << p.first;
    // An unknown table gives an empty text, where types and periods give a visible caption. 24505
    // lies between known ids, so the ids can't be checked as a range.
    const std::pair<int, const char*> tables[] = {{24501, "资产负债表"}, {24502, "利润表"},
                                                  {24503, "现金流量表"}, {24504, "每股指标"},
                                                  {24506, "股本结构"},   {24505, ""},
                                                  {24508, ""},           {24509, ""},
                                                  {24510, ""},           {0, ""}};
    for (const auto& t : tables)
        EXPECT_EQ(DM::getTableIdName(t.first), QString::fromUtf8(t.second)) << t.first;
    // The expected rule texts below contain this separator literally.
    EXPECT_EQ(DM::kRuleTextSeparator, QStringLiteral("|"));
}

// Range and period default to the values of a new rule, so a case names only what differs. The
// type is a plain int to let tests pass numbers outside the known types, such as 12 or -1. All
// containers except tableIds stay empty.
CAdvancedRequestParam rule(int type, int range = 6, qint64 period = 86400000,
                           std::vector<int> tables = {})
{
    CAdvancedRequestParam r;
    r.dataType = static_cast<DM::EAdvancedDataType>(type);
    r.dateRangeType = range;
    r.period = period;
    r.tableIds = std::move(tables);
    return r;
}

TEST(AdvancedRequestParam, NewRuleHasItsInitialValues)
{
    // Built without rule(), which would overwrite the very fields checked here.
    const CAdvancedRequestParam r;
    EXPECT_EQ(r.dataType, DM::ADVANCED_DATA_KLINE);
    EXPECT_EQ(r.dateRangeType, 6);
    EXPECT_EQ(r.period, 86400000);
    EXPECT_EQ(r.metaId, 3001);
    EXPECT_EQ(r.getKey(), QStringLiteral("K线数据(日线数据)"));
    EXPECT_EQ(r.getRuleText(), QStringLiteral("K线数据|日线数据|全部"));
    EXPECT_FALSE(r.isValid());
}

TEST(AdvancedRequestParam, KeysAndRuleTexts)
{
    struct Case
    {
        CAdvancedRequestParam rule;
        const char* key;
        const char* text;
    };
    // The key is the type with its period, the text is type, period and range; types 2 to 6 have
    // only the type as text. The range is not in the key, so rule(0) and rule(0, 8) share one.
    // Finance keys list the tables in the given order instead of the period. An unknown table adds
    // an empty caption but keeps its comma: three of them give "(,,)", while a single one leaves
    // nothing to join and the brackets go too.
    const Case cases[] = {
        {rule(0), "K线数据(日线数据)", "K线数据|日线数据|全部"},
        {rule(1, 3, 0), "分笔数据(分笔数据)", "分笔数据|分笔数据|最近一周"},
        {rule(3), "除权数据(日线数据)", "除权数据"},
        {rule(4), "除权分红数据(日线数据)", "除权分红数据"},
        {rule(5), "板块成分股(日线数据)", "板块成分股"},
        {rule(6), "行业成分股(日线数据)", "行业成分股"},
        {rule(7, 5, 60000), "内外盘数据(一分钟数据)", "内外盘数据|一分钟数据|增量"},
        {rule(9, 0), "龙虎榜数据(日线数据)", "龙虎榜数据|日线数据|最近一天"},
        {rule(0, 8), "K线数据(日线数据)", "K线数据|日线数据|"},
        {rule(0, 6, 120000), "K线数据(未知)", "K线数据|未知|全部"},
        {rule(0, 6, 86401000), "K线数据(新日线数据)", "K线数据|新日线数据|全部"},
        {rule(12), "未知(日线数据)", "未知|日线数据|全部"},
        {rule(2), "财务数据", "财务数据"},
        {rule(2, 6, 86400000, {24501, 24503}), "财务数据(资产负债表,现金流量表)", "财务数据"},
        {rule(2, 6, 86400000, {24503, 24501}), "财务数据(现金流量表,资产负债表)", "财务数据"},
        {rule(2, 6, 86400000, {24501, 24508}), "财务数据(资产负债表,)", "财务数据"},
        {rule(2, 6, 86400000, {24508, 24509, 24510}), "财务数据(,,)", "财务数据"},
        {rule(2, 6, 86400000, {24508}), "财务数据", "财务数据"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule.getKey(), QString::fromUtf8(c.key)) << c.key;
        EXPECT_EQ(c.rule.getRuleText(), QString::fromUtf8(c.text)) << c.key;
    }
}

TEST(AdvancedRequestParam, ValidityByTypeAndContainer)
{
    enum Fill { None, RequestCodes, Sectors, Markets, MarketList, EmptyMarketSet };
    auto filled = [](int type, Fill fill) {
        CAdvancedRequestParam r = rule(type);
        switch (fill) {
            case None:
                break;
            case RequestCodes:
                r.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("600000"));
                break;
            case Sectors:
                r.sectors << QStringLiteral("银行");
                break;
            case Markets:
                r.markets << QStringLiteral("SH");
                break;
            case MarketList:
                r.marketList[QStringLiteral("SH")].insert(QStringLiteral("股票"));
                break;
            case EmptyMarketSet:
                // Indexing alone inserts the market with an empty set, so the list has a key but
                // no codes.
                r.marketList[QStringLiteral("IF")];
                break;
        }
        return r.isValid();
    };
    // These types need something to select by, and any one of the four containers is enough. A
    // market with an empty set counts as well, so a valid rule may still name no code.
    for (int type : {0, 1, 2, 5, 7, 8}) {
        EXPECT_FALSE(filled(type, None)) << type;
        for (Fill f : {RequestCodes, Sectors, Markets, MarketList, EmptyMarketSet})
            EXPECT_TRUE(filled(type, f)) << type << " fill " << f;
    }
    // The other types are valid with nothing filled in, and so are unknown numbers.
    for (int type : {3, 4, 6, 9, 10, 11, 12, -1})
        EXPECT_TRUE(filled(type, None)) << type;
}

TEST(AdvancedRequestParam, ConvertsToTheHistoryRequest)
{
    CAdvancedRequestParam r = rule(1, 5, 0);
    r.metaId = 3000;
    r.startTime = 1700000000000;
    // A value this large would change on a detour through a double or a narrower integer.
    r.endTime = LLONG_MAX - 1;
    // SZ goes in before SH, yet the request must list the markets sorted.
    r.requestCodes[QStringLiteral("SZ")].insert(QStringLiteral("000001"));
    r.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("600000"));
    r.requestCodes[QStringLiteral("SF")];  // an empty set is left out
    r.requestCodes[QStringLiteral("IF")] << QStringLiteral("IF2403") << QStringLiteral("IF2406");
    const rv::RPCHistoryDataParamD q = r.toHistoryDataParam();
    EXPECT_EQ(q.markets, (std::vector<std::string>{"IF", "SH", "SZ"}));
    // codes[i] belongs to markets[i]. SF has to vanish from both lists, or the codes after it
    // would move to the wrong market.
    ASSERT_EQ(q.codes.size(), 3u);
    // Sorted in a copy, so the test doesn't depend on the order in which the set yields its codes.
    std::vector<std::string> ifCodes = q.codes[0];
    std::sort(ifCodes.begin(), ifCodes.end());
    EXPECT_EQ(ifCodes, (std::vector<std::string>{"IF2403", "IF2406"}));
    EXPECT_EQ(q.codes[1], std::vector<std::string>{"600000"});
    EXPECT_EQ(q.codes[2], std::vector<std::string>{"000001"});
    EXPECT_EQ(q.period, 0);
    EXPECT_EQ(q.dataCode, 3000);
    EXPECT_EQ(q.startTime, 1700000000000);
    EXPECT_EQ(q.endTime, LLONG_MAX - 1);
    EXPECT_TRUE(q.incremental);
    EXPECT_EQ(q.reserved, 0);

    // Range 5 alone makes a request incremental; custom and unknown ranges don't.
    for (int range : {0, 1, 2, 3, 4, 6, 7, 8})
        EXPECT_FALSE(rule(0, range).toHistoryDataParam().incremental) << range;
    // The conversion doesn't ask isValid(): a new rule is invalid and still converts.
    const rv::RPCHistoryDataParamD fresh = CAdvancedRequestParam().toHistoryDataParam();
    EXPECT_TRUE(fresh.markets.empty());
    EXPECT_EQ(fresh.period, 86400000);
    EXPECT_EQ(fresh.dataCode, 3001);
    EXPECT_EQ(fresh.startTime, 0);  // no unset value survives
    EXPECT_EQ(fresh.endTime, 0);
}

TEST(AdvancedRequestParam, MoveLeavesTheSourceEmpty)
{
    CAdvancedRequestParam a = rule(2, 6, 86400000, {24501});
    a.marketList[QStringLiteral("SH")].insert(QStringLiteral("股票"));
    a.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("600000"));
    a.sectors << QStringLiteral("s");
    a.markets << QStringLiteral("m");
    // Taken before the move, as the source can't serve for comparison afterwards.
    const CAdvancedRequestParam copy = a;
    CAdvancedRequestParam b(std::move(a));
    EXPECT_EQ(b, copy);
    // Each container must be empty after the move, so a moved-from rule can be filled again
    // without old entries. The plain fields are not checked.
    EXPECT_TRUE(a.marketList.isEmpty());
    EXPECT_TRUE(a.requestCodes.isEmpty());
    EXPECT_TRUE(a.tableIds.empty());
    EXPECT_TRUE(a.sectors.isEmpty());
    EXPECT_TRUE(a.markets.isEmpty());
}

TEST(QsToS, EncodesUtf8UpToTheFirstZero)
{
    const QString texts[] = {QString(), QStringLiteral("600000"), QStringLiteral("基金，债券"),
                             QStringLiteral("é ß"), QString::fromUcs4(U"\U0001F600 x")};
    // The samples take one to four bytes per character in UTF-8; the last one holds a surrogate
    // pair.
    for (const QString& t : texts)
        EXPECT_EQ(DM::qsToS(t), t.toUtf8().toStdString());
    QString withZero = QStringLiteral("ab");
    withZero.append(QChar(0)).append(QStringLiteral("cd"));
    // Compared with a literal because toUtf8().toStdString() would keep all five characters, zero
    // included.
    EXPECT_EQ(DM::qsToS(withZero), "ab");
    QString lone;
    // A high surrogate followed by a letter and a low one with nothing before it: neither forms a
    // pair, and both must come out as Qt encodes them.
    lone.append(QChar(0xD800)).append(QLatin1Char('a')).append(QChar(0xDC00));
    EXPECT_EQ(DM::qsToS(lone), lone.toUtf8().toStdString());
}

}  // namespace
