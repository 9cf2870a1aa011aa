/*
 * Checks the functions that turn the choices of the fast-download dialog into history requests,
 * without building a widget. Choices become a period list and a selection, those two decide
 * whether a run may start, and together with a time range they become one request record per
 * period. The fund record takes a side path from a CSV file. Several tests are tables whose loop
 * applies the same checks to each row. The fixture's world supplies instruments, trading calendar,
 * clock and fund file, so the expected codes and dates depend on its defaults.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/TimeSeq.h"
#include "module/CSuppleDataDialog/core/FastDownloadRequests.h"
#include "module/core/StructuredFundFile.h"
#include "tests/support/FastDownloadFixture.h"

using namespace DM;

namespace {

using Codes = std::vector<std::vector<std::string>>;
using Markets = std::vector<std::string>;

// Builds one market row of the picker. A Checked row stands for the whole market, while a
// PartiallyChecked row is narrowed by its texts, which may be category names or plain codes.
// Passing hasItem as false describes a market that has no tree item.
CFastDownloadMarketChoice market(const std::string& key, Qt::CheckState state,
                                 QStringList texts = {}, bool hasItem = true)
{
    CFastDownloadMarketChoice m;
    m.key = key;
    m.hasItem = hasItem;
    m.state = state;
    m.checkedTexts = std::move(texts);
    return m;
}

// QDateTime without a time spec means local time, so the expected values follow the time zone of
// the machine that runs the tests.
qint64 localMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
}

class FastDownloadRequests : public ::testing::Test
{
protected:
    // GoogleTest creates a new fixture object for each test, so a calendar, clock or fund file set
    // in one test goes into that test's own world.
    test::FastDownloadWorld world;
};

}  // namespace

// The advanced item brings in the day period by itself, once, whether or not the day box is ticked
// too. It does not count as a period box: the PartiallyChecked row has the period 86400000 and
// advanced set, yet anyPeriodBox stays false. Partially checked is enough to switch advanced on.
TEST_F(FastDownloadRequests, PeriodListFollowsTheBoxesAndTheAdvancedItem)
{
    struct Case
    {
        bool tick, min1, min5, day;
        Qt::CheckState advanced;
        // Periods are in milliseconds, with 0 for ticks: 60000 is one minute, 300000 five minutes
        // and 86400000 a day. The list is compared in order, from the shortest period up.
        std::vector<int> periods;
        bool any, adv;
    };
    const Case cases[] = {
        {false, false, false, false, Qt::Unchecked, {}, false, false},
        {false, false, false, true, Qt::Unchecked, {86400000}, true, false},
        {true, true, true, true, Qt::Unchecked, {0, 60000, 300000, 86400000}, true, false},
        {false, true, false, false, Qt::Checked, {60000, 86400000}, true, true},
        {false, true, false, true, Qt::Checked, {60000, 86400000}, true, true},
        {false, false, false, false, Qt::PartiallyChecked, {86400000}, false, true},
    };
    for (const Case& k : cases) {
        CFastDownloadChoices c;
        c.tick = k.tick;
        c.min1 = k.min1;
        c.min5 = k.min5;
        c.day = k.day;
        c.advancedState = k.advanced;
        const CFastDownloadPeriods p = buildFastDownloadPeriods(c);
        EXPECT_EQ(p.periods, k.periods);
        EXPECT_EQ(p.anyPeriodBox, k.any);
        EXPECT_EQ(p.advanced, k.adv);
    }
}

// Three sources feed the selection in turn: the market rows, the instruments added one by one, and
// the typed key. A later source adds an instrument only if an earlier one has not already covered
// it, so nothing is requested twice.
TEST_F(FastDownloadRequests, SelectionFromMarketsAddedAndTypedInstruments)
{
    struct Case
    {
        const char* name;
        std::vector<CFastDownloadMarketChoice> markets;
        std::vector<mdservice::CInstrumentDetailPtr> added;
        QString typed;
        // The two lists run in parallel: wantCodes[i] belongs to wantMarkets[i]. A market may
        // appear twice. With the SH stocks picked and the index 000001 added, the result is SH
        // with 600000 and 600004, then a second SH entry with 000001 alone.
        Markets wantMarkets;
        Codes wantCodes;
    };
    using W = test::FastDownloadWorld;
    // The rows also fix what is dropped silently: a null pointer among the added instruments, a
    // typed key the world does not know, and a text such as 过期股票 that is neither a category of SH
    // nor a code. A leading ZJ on a typed key is removed in either case before the lookup, so
    // zjSH_600004 finds 600004 in SH.
    const Case cases[] = {
        {"whole SZ market",
         {market("SZ", Qt::Checked)},
         {},
         {},
         {"SZ"},
         {{"000001", "000002", "159915", "399001"}}},
        {"unchecked and missing items are skipped",
         {market("SF", Qt::Unchecked), market("SH", Qt::Checked, {}, false)},
         {},
         {},
         {},
         {}},
        {"SH stocks only",
         {market("SH", Qt::PartiallyChecked, {"股票"})},
         {},
         {},
         {"SH"},
         {{"600000", "600004"}}},
        {"SH index and fund group",
         {market("SH", Qt::PartiallyChecked, {"指数", "基金，债券，回购，权证，ETF"})},
         {},
         {},
         {"SH"},
         {{"000001", "204001", "510050"}}},
        {"SH texts that are no category are codes",
         {market("SH", Qt::PartiallyChecked, {"600000", "过期股票"})},
         {},
         {},
         {"SH"},
         {{"600000"}}},
        {"a code text its category already took comes once",
         {market("SH", Qt::PartiallyChecked, {"股票", "600000", "000001", "000001"})},
         {},
         {},
         {"SH"},
         {{"600000", "600004", "000001"}}},
        {"other market takes its texts",
         {market("SF", Qt::PartiallyChecked, {"cu2501"})},
         {},
         {},
         {"SF"},
         {{"cu2501"}}},
        {"added stock covered by its category, added index not",
         {market("SH", Qt::PartiallyChecked, {"股票"})},
         {W::make("SH", "600000", 100003), W::make("SH", "000001", 100005)},
         {},
         {"SH", "SH"},
         {{"600000", "600004"}, {"000001"}}},
        {"added instruments of a whole market are covered",
         {market("SF", Qt::Checked)},
         {W::make("SF", "cu2501", 0), nullptr, W::make("SZ", "000001", 100003)},
         {},
         {"SF", "SZ"},
         {{"al2501", "cu2501"}, {"000001"}}},
        {"the same added instrument twice forms one entry",
         {},
         {W::make("SF", "cu2501", 0), W::make("SF", "cu2501", 0)},
         {},
         {"SF"},
         {{"cu2501"}}},
        {"typed key", {}, {}, QStringLiteral("SZ_399001"), {"SZ"}, {{"399001"}}},
        {"typed key with ZJ in upper case",
         {},
         {},
         QStringLiteral("ZJSH_600004"),
         {"SH"},
         {{"600004"}}},
        {"typed key with zj in lower case",
         {},
         {},
         QStringLiteral("zjSH_600004"),
         {"SH"},
         {{"600004"}}},
        {"unknown typed key adds nothing", {}, {}, QStringLiteral("SH_999999"), {}, {}},
        {"empty typed key adds nothing", {}, {}, QString(), {}, {}},
        {"typed key covered by the picker",
         {market("SZ", Qt::Checked)},
         {},
         QStringLiteral("SZ_000002"),
         {"SZ"},
         {{"000001", "000002", "159915", "399001"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CFastDownloadChoices c;
        c.markets = k.markets;
        c.added = k.added;
        c.typedKey = k.typed;
        const CFastDownloadSelection s = buildFastDownloadSelection(c, false);
        EXPECT_EQ(s.markets, k.wantMarkets);
        EXPECT_EQ(s.codes, k.wantCodes);
        // The count covers codes over all entries, not markets. The row with SH stocks plus an
        // added index has lists of 2 and 1, so 3 is wanted.
        int count = 0;
        for (const auto& list : k.wantCodes)
            count += static_cast<int>(list.size());
        EXPECT_EQ(s.count, count);
    }
}

// With the second argument true, the picker and the typed key are both left out of account. The
// stocks of SH and SZ take their place: two from each market here, which gives the count of 4.
// Index and fund codes such as 399001 and 510050 stay out.
TEST_F(FastDownloadRequests, AdvancedSelectionStandsForTheStocksOfShAndSz)
{
    CFastDownloadChoices c;
    c.markets = {market("SF", Qt::Checked)};  // ignored with the advanced item
    c.typedKey = QStringLiteral("SF_cu2501");
    const CFastDownloadSelection s = buildFastDownloadSelection(c, true);
    EXPECT_EQ(s.markets, (Markets{"SH", "SZ"}));
    EXPECT_EQ(s.codes, (Codes{{"600000", "600004"}, {"000001", "000002"}}));
    EXPECT_EQ(s.count, 4);
}

// The order of the checks matters when more than one thing is missing. The first row has
// instruments but no period and gets the period tip; the third has its extra data item but no
// instrument and gets the instrument tip. Without a period box, nonDate leads to the fund stage
// only if addData names something to fetch, otherwise the mode is refused.
TEST_F(FastDownloadRequests, StartDecisionAndRefusalTexts)
{
    struct Case
    {
        bool day, nonDate;
        int codes;
        QStringList addData;
        EFastDownloadStart want;
        QString tip;
    };
    const Case cases[] = {
        {false, false, 3, {}, EFastDownloadStart::NoPeriod, QStringLiteral("请指定需要下载的周期")},
        {true,
         false,
         0,
         {},
         EFastDownloadStart::NoInstrument,
         QStringLiteral("请指定需要下载的股票")},
        {false,
         true,
         0,
         {QStringLiteral("分级基金 (市场)")},
         EFastDownloadStart::NoInstrument,
         QStringLiteral("请指定需要下载的股票")},
        {true, false, 3, {}, EFastDownloadStart::PeriodRun, QString()},
        {false,
         true,
         3,
         {QStringLiteral("分级基金 (市场)")},
         EFastDownloadStart::FundStage,
         QString()},
        {false, true, 3, {}, EFastDownloadStart::WrongMode, QStringLiteral("下载方式不正确")},
    };
    for (const Case& k : cases) {
        CFastDownloadChoices c;
        c.day = k.day;
        c.nonDate = k.nonDate;
        c.addDataList = k.addData;
        CFastDownloadSelection s;
        if (k.codes > 0) {
            s.markets = {"SF"};
            // Repeats one code to reach the wanted number, since the decision depends on how many
            // there are and not on which.
            s.codes = {std::vector<std::string>(k.codes, "cu2501")};
            s.count = k.codes;
        }
        const EFastDownloadStart d = decideFastDownloadStart(c, buildFastDownloadPeriods(c), s);
        EXPECT_EQ(d, k.want);
        EXPECT_EQ(fastDownloadRefusalText(d), k.tip);
    }
}

// A day range includes its last millisecond: 24 * 60 * 60 * 1000 - 1 = 86399999 after local
// midnight.
TEST_F(FastDownloadRequests, CurrentDayRange)
{
    CFastDownloadRange r = fastDownloadCurrentDay(false);
    EXPECT_EQ(r.start, localMs(2024, 3, 15));
    EXPECT_EQ(r.end, localMs(2024, 3, 15) + 86399999);

    // Without a calendar the day starts at local midnight, not at "now".
    world.setCalendar({});
    r = fastDownloadCurrentDay(false);
    EXPECT_EQ(r.start, localMs(2024, 3, 15));
    EXPECT_EQ(r.end, r.start + 86399999);

    // With true, the range is no longer tied to a day and spans the full time line of TimeSeq.
    r = fastDownloadCurrentDay(true);
    EXPECT_EQ(r.start, quoter::TimeSeq::TIME_START);
    EXPECT_EQ(r.end, quoter::TimeSeq::TIME_LASTED);
}

TEST_F(FastDownloadRequests, OneRecordPerPeriodWithItsDataCode)
{
    CFastDownloadChoices c;
    c.tick = c.min5 = true;
    CFastDownloadSelection s;
    s.markets = {"SH", "SF"};
    // Two markets with one and two codes still give one record per period, because a record
    // carries the whole selection.
    s.codes = {{"600000"}, {"cu2501", "al2501"}};
    s.count = 3;
    // Arbitrary small values, which show that the range is copied into the records unchanged.
    const CFastDownloadRange range{100, 200};
    auto requests = buildFastDownloadRequests(buildFastDownloadPeriods(c), s, range, true);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].period, 0);
    EXPECT_EQ(requests[0].dataCode, 3000);
    EXPECT_EQ(requests[1].period, 300000);
    EXPECT_EQ(requests[1].dataCode, 3001);
    for (const auto& r : requests) {
        EXPECT_EQ(r.markets, s.markets);
        EXPECT_EQ(r.codes, s.codes);
        EXPECT_EQ(r.startTime, 100);
        EXPECT_EQ(r.endTime, 200);
        EXPECT_TRUE(r.incremental);
        EXPECT_EQ(r.reserved, 0);
    }

    // Checking the advanced item adds the day period, so two records become three, and the data
    // code 4002 replaces the per-period codes 3000 and 3001 in all of them.
    c.advancedState = Qt::Checked;
    requests = buildFastDownloadRequests(buildFastDownloadPeriods(c), s, range, false);
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& r : requests)
        EXPECT_EQ(r.dataCode, 4002);

    // A repeat on the next day asks for that day.
    world.setCalendar({20240315, 20240318});
    // Only the calendar has moved, not the clock, so the new range comes from the last calendar
    // entry, 18 March. The records are updated in place and their old 100 to 200 range is
    // overwritten.
    refreshFastDownloadRange(requests, false);
    EXPECT_EQ(requests[2].startTime, localMs(2024, 3, 18));
    EXPECT_EQ(requests[2].endTime, localMs(2024, 3, 18) + 86399999);
}

// The start lies before the current day. With an empty calendar it is two days back from the
// clock: 1 March 2024 gives 28 February, since that year has a 29 February in between. The time of
// day, 08:00 here, is cut off to midnight.
TEST_F(FastDownloadRequests, FundStartFromTheCalendarOrTheClock)
{
    EXPECT_EQ(fastDownloadFundStart(), localMs(2024, 3, 13));
    world.setCalendar({20240314, 20240315});
    EXPECT_EQ(fastDownloadFundStart(), localMs(2024, 3, 13));
    world.setCalendar({});
    world.setNow(localMs(2024, 3, 1, 8, 0, 0));
    EXPECT_EQ(fastDownloadFundStart(), localMs(2024, 2, 28));
}

// The first line is taken as the heading. A row needs at least five fields, and the third to fifth
// hold code and market joined by one point. A sixth field is ignored and a row of four is dropped
// whole. Bad fields are dropped singly: 1.2.SZ and .SZ go, but 150200.SZ from the same row stays.
TEST_F(FastDownloadRequests, FundRecordFromTheFundFile)
{
    world.writeFundFile(
        "\"key1\",\"key2\",\"mother\",\"a\",\"b\"\r\n"
        "161022,富国创业板,161022.SZ,150152.SZ,150153.SZ\r\n"
        "502000,\"中证500\",502000.SH,502001.SH,502002.SH,extra\r\n"
        "four,fields,1.SZ,2.SZ\r\n"
        "bad,points,1.2.SZ,.SZ,150200.SZ\r\n"
        "\r\n");
    const CFastDownloadFundRequest fund =
        buildFastDownloadFundRequest(readStructuredFundLines(structuredFundPath()));
    // Codes are grouped by market, with SH ahead of SZ although the file names SZ first. Inside a
    // market they keep the order of the file: 3 codes for SH and 4 for SZ make 7.
    EXPECT_EQ(fund.param.markets, (Markets{"SH", "SZ"}));
    EXPECT_EQ(fund.param.codes,
              (Codes{{"502000", "502001", "502002"}, {"161022", "150152", "150153", "150200"}}));
    EXPECT_EQ(fund.count, 7);
    EXPECT_EQ(fund.param.period, 86400000);
    EXPECT_EQ(fund.param.dataCode, 5003);
    EXPECT_EQ(fund.param.startTime, localMs(2024, 3, 13));
    EXPECT_EQ(fund.param.endTime, quoter::TimeSeq::TIME_LASTED);
    EXPECT_FALSE(fund.param.incremental);
}

// No file has been written at this point, and reading the absent one yields an empty list rather
// than an error.
TEST_F(FastDownloadRequests, MissingOrHeadingOnlyFundFileGivesNothing)
{
    EXPECT_TRUE(readStructuredFundLines(structuredFundPath()).isEmpty());
    EXPECT_EQ(buildFastDownloadFundRequest({}).count, 0);
    // This line looks like data, but as the first line it is dropped as the heading, so no code is
    // left.
    world.writeFundFile("161022,x,161022.SZ,150152.SZ,150153.SZ\n");
    const auto fund = buildFastDownloadFundRequest(readStructuredFundLines(structuredFundPath()));
    EXPECT_EQ(fund.count, 0);
    EXPECT_TRUE(fund.param.markets.empty());
}
