/*
 * Checks the range rules behind the dialog, without any widget. Account limits are turned into
 * tables of preset captions, day counts and periods; the day counts then feed the preset
 * calculation, which steps back through a trade calendar to find a start time. Typed ranges go
 * another way: the texts are validated and padded, then compared with a given day and with the
 * limit of the chosen period. Both ways report an ERangeCheck, which is mapped to the tip text.
 * Today, now and the calendar are passed in as inputs, so those results do not depend on the
 * clock.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/TimeSeq.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "module/core/SuppleMentField.h"
#include "tests/support/PlatformSeams.h"

namespace {

using DM::ERangeCheck;

// Builds the generated captions, so days({1, 3, 6}) gives the three texts for the last 1, 3 and 6
// days.
QStringList days(std::initializer_list<int> n)
{
    QStringList out;
    for (int d : n)
        out << QStringLiteral("最近%1天").arg(d);
    return out;
}

struct LimitCase
{
    // Becomes the suffix of the test name, so it must be unique within the table and made of
    // letters, digits or underscores.
    const char* name;
    // Account limits in days, in the order buildDataRangeTables() takes them.
    int tick, min1, min5;
    QStringList tickList, min1List, min5List;
};

class LimitListTest : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(LimitListTest, PresetsFollowTheAccountLimits)
{
    const LimitCase& c = GetParam();
    const DM::CDataRangeTables t = DM::buildDataRangeTables(c.tick, c.min1, c.min5);
    EXPECT_EQ(t.rangeLists.value(QStringLiteral("分笔成交数据")), c.tickList);
    EXPECT_EQ(t.rangeLists.value(QStringLiteral("1分钟数据")), c.min1List);
    EXPECT_EQ(t.rangeLists.value(QStringLiteral("5分钟数据")), c.min5List);
    // Every preset offered counts its own days.
    for (const QStringList& list : {c.tickList, c.min1List, c.min5List}) {
        for (const QString& caption : list)
            EXPECT_TRUE(t.rangeDays.contains(caption)) << caption.toStdString();
    }
}

// Without a limit there is no number to halve, so fixed captions take the place of the generated
// ones.
const QStringList kUnlimitedBars = {QStringLiteral("最近1天"), QStringLiteral("最近1月"),
                                    QStringLiteral("最近1年")};
// Unlimited ticks stop at one week, where unlimited bars go up to a year.
const QStringList kUnlimitedTicks = {QStringLiteral("最近1天"), QStringLiteral("最近3天"),
                                     QStringLiteral("最近1周")};

// A limit is first raised to its floor, 6 days for ticks and 250 for bars, and the presets are
// then one day, half the limit rounded down, and the limit. A tick limit of 7 gives 1, 3, 7; a
// 5-minute limit of 1001 gives 1, 500, 1001; a 1-minute limit of 100 becomes 250 and gives 1, 125,
// 250. A limit of 1000000 counts as unlimited, separately for each of the three.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitListTest,
    ::testing::Values(LimitCase{"floors", 0, 0, -5, days({1, 3, 6}), days({1, 125, 250}),
                                days({1, 125, 250})},
                      LimitCase{"atFloor", 6, 250, 250, days({1, 3, 6}), days({1, 125, 250}),
                                days({1, 125, 250})},
                      LimitCase{"oddAboveFloor", 7, 251, 1001, days({1, 3, 7}), days({1, 125, 251}),
                                days({1, 500, 1001})},
                      LimitCase{"tickOf20", 20, 100, 300, days({1, 10, 20}), days({1, 125, 250}),
                                days({1, 150, 300})},
                      LimitCase{"unlimitedEach", 1000000, 1000000, 20, kUnlimitedTicks,
                                kUnlimitedBars, days({1, 125, 250})},
                      LimitCase{"unlimited5MinOnly", 20, 300, 1000000, days({1, 10, 20}),
                                days({1, 150, 300}), kUnlimitedBars}),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

TEST(DataRangeTablesTest, DayCountsOfFixedAndGeneratedCaptions)
{
    // The tick limit of 20 generates the 10-day caption and the 5-minute limit of 300 generates
    // those for 150 and 300 days, while the unlimited 1-minute limit brings in the year.
    const DM::CDataRangeTables t = DM::buildDataRangeTables(20, 1000000, 300);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("最近1周")), 7);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("最近1月")), 30);
    // -1 and 0 are markers, not lengths: neither caption counts back a number of days.
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("全部")), -1);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("增量")), 0);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("最近1年")), 365);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("最近10天")), 10);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("最近150天")), 150);
    EXPECT_EQ(t.rangeDays.value(QStringLiteral("最近300天")), 300);
    // Asked with contains(), because value() gives 0 for a missing key, the same as the
    // incremental caption above.
    EXPECT_FALSE(t.rangeDays.contains(QStringLiteral("自定义时段")));
}

TEST(DataRangeTablesTest, WhichCaptionsHaveWhichPresets)
{
    const DM::CDataRangeTables t = DM::buildDataRangeTables(6, 250, 250);
    const QStringList standard = {QStringLiteral("最近1周"), QStringLiteral("最近1月"),
                                  QStringLiteral("全部")};
    for (const char* caption :
         {"K线数据", "日线数据", "日线璞衡高级数据", "财务数据", "龙虎榜数据", "扩展数据",
          "除权数据", "除权分红数据", "板块成份股", "行业成份股", "宏观经济指标", "高级数据",
          "分级基金数据", "过期合约列表", "历史主力合约", "全部板块", "过期合约K线",
          "港股资金流向数据", "融资融券"}) {
        ASSERT_TRUE(t.rangeLists.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_EQ(t.rangeLists.value(QString::fromUtf8(caption)), standard) << caption;
    }
    for (const char* caption : {"换手率", "多因子数据", "债券基本信息"}) {
        // These captions are known but have no presets. value() would return an empty list for an
        // unknown caption too, so the key has to be checked first.
        ASSERT_TRUE(t.rangeLists.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_TRUE(t.rangeLists.value(QString::fromUtf8(caption)).isEmpty()) << caption;
    }
    // The three lists below do not follow the pattern of one day, half and limit that the limits
    // passed above would give.
    EXPECT_EQ(t.rangeLists.value(QStringLiteral("1分钟璞衡高级数据")), days({2, 6, 20}));
    EXPECT_EQ(t.rangeLists.value(QStringLiteral("5分钟璞衡高级数据")), days({5, 30, 100}));
    EXPECT_EQ(t.rangeLists.value(QStringLiteral("分笔璞衡高级数据")), days({2, 4, 6}));
    // These captions have no entry at all, unlike the ones above with an empty list.
    for (const char* caption : {"1分钟璞衡高级数据数据", "ETF申赎清单", "私募基金基础信息",
                                "日线高级数据", "分笔高级数据"})
        EXPECT_FALSE(t.rangeLists.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(t.advancedKinds.value(QStringLiteral("分笔璞衡高级数据")), 15);
}

TEST(DataRangeTablesTest, PeriodOfEveryPeriodCaptionTheAdvancedKindOffers)
{
    const DM::CDataRangeTables t = DM::buildDataRangeTables(6, 250, 250);
    // The advanced kind's own captions carry their period, so its requests are not all daily.
    EXPECT_EQ(t.rangePeriods.value(QStringLiteral("日线高级数据"), -1), 86400);
    EXPECT_EQ(t.rangePeriods.value(QStringLiteral("5分钟高级数据"), -1), 300);
    EXPECT_EQ(t.rangePeriods.value(QStringLiteral("1分钟高级数据"), -1), 60);
    // Periods are in seconds and ticks really have 0, so the fallback of -1 is what tells a
    // missing caption from the tick period.
    EXPECT_EQ(t.rangePeriods.value(QStringLiteral("分笔高级数据"), -1), 0);
    EXPECT_EQ(t.rangePeriods.value(QStringLiteral("1分钟数据"), -1), 60);
    EXPECT_EQ(t.rangePeriods.value(QStringLiteral("5分钟数据"), -1), 300);
    // The daily K-line caption keeps the request's default period.
    EXPECT_FALSE(t.rangePeriods.contains(QStringLiteral("日线数据")));
}

TEST(PresetLabelsTest, ListSizeDecidesCaptionsAndVisibility)
{
    // An empty list gives no labels at all, rather than three hidden ones.
    EXPECT_FALSE(DM::presetLabels({}).has_value());
    const auto one = DM::presetLabels({QStringLiteral("a")});
    // Must be fatal, since reading through an empty optional is undefined.
    ASSERT_TRUE(one);
    EXPECT_EQ(one->captions[0], QStringLiteral("a"));
    EXPECT_TRUE(one->visible[0]);
    EXPECT_FALSE(one->visible[1]);
    EXPECT_FALSE(one->visible[2]);
    const auto two = DM::presetLabels({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_TRUE(two->visible[1]);
    EXPECT_FALSE(two->visible[2]);
    // There are three label places, so a fourth caption is dropped and the first three keep their
    // order.
    const auto four = DM::presetLabels(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    EXPECT_EQ(four->captions[2], QStringLiteral("c"));
    EXPECT_TRUE(four->visible[2]);
}

struct DateCase
{
    const char* text;
    bool valid;
    // Expected for invalid dates too, because padding does not depend on validity.
    const char* adjusted;
};

class CheckDateTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(CheckDateTest, ValidityAndPadding)
{
    const DateCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(DM::checkDate(text), c.valid) << c.text;
    EXPECT_EQ(DM::adjustDateTime(text), QString::fromUtf8(c.adjusted)) << c.text;
}

// Padding works on the text: one-character month and day parts get a zero, and longer ones stay,
// so 001 is kept and a day of "1" plus a newline counts as two characters. Text that does not
// split into three parts at the dashes comes back unchanged. Validity follows the Gregorian leap
// rule: 1900 divides by 100 but not by 400 and has no 29 February, while 2000 and 12000 do. A year
// may have five digits, but 0024 is refused.
INSTANTIATE_TEST_SUITE_P(
    Dates, CheckDateTest,
    ::testing::Values(
        DateCase{"2024-2-29", true, "2024-02-29"}, DateCase{"2023-2-29", false, "2023-02-29"},
        DateCase{"1900-2-29", false, "1900-02-29"}, DateCase{"2000-2-29", true, "2000-02-29"},
        DateCase{"2024-03-05", true, "2024-03-05"}, DateCase{"2024-11-20", true, "2024-11-20"},
        DateCase{"2024-4-31", false, "2024-04-31"}, DateCase{"2024-12-31", true, "2024-12-31"},
        DateCase{"2024-13-1", false, "2024-13-01"}, DateCase{"2024-0-1", false, "2024-00-01"},
        DateCase{"2024-1-0", false, "2024-01-00"}, DateCase{"2024-1-32", false, "2024-01-32"},
        DateCase{"2024-001-1", false, "2024-001-01"}, DateCase{"0024-1-1", false, "0024-01-01"},
        DateCase{"12000-2-29", true, "12000-02-29"}, DateCase{"2024-1-1\n", false, "2024-01-1\n"},
        DateCase{" 2024-1-1", false, " 2024-01-01"}, DateCase{"2024/1/1", false, "2024/1/1"},
        DateCase{"2024-1", false, "2024-1"}, DateCase{"", false, ""}));

// Fills an input with a fixed day and fixed limits, so that a case states just its kind, dates and
// period text.
DM::CCustomRangeInput custom(int kind, const char* start, const char* end,
                             const char* period = "日线数据")
{
    DM::CCustomRangeInput in;
    in.kind = kind;
    in.startText = QString::fromUtf8(start);
    in.endText = QString::fromUtf8(end);
    in.today = QDate(2024, 6, 15);
    in.periodText = QString::fromUtf8(period);
    in.tickLimit = 20;
    in.min1Limit = 300;
    // Deliberately below the floor of 250 days, so the 5-minute cases show the limit being raised;
    // the 1-minute limit of 300 is above it and is used as it is.
    in.min5Limit = 100;
    return in;
}

struct CustomCase
{
    const char* name;
    DM::CCustomRangeInput in;
    ERangeCheck check;
};

class CustomRangeTest : public ::testing::TestWithParam<CustomCase>
{
};

// The cases pin an order of checks: the start format is reported before the end format, and both
// before the order of the dates. The length counts both end days: 2024-05-27 to 2024-06-15 is 5
// days in May plus 15 in June, exactly the tick limit of 20, and starting one day earlier makes 21
// and is refused. An end after today counts as an illegal order.
TEST_P(CustomRangeTest, Outcome)
{
    const CustomCase& c = GetParam();
    EXPECT_EQ(DM::checkCustomRange(c.in).check, c.check);
}

// Today is 2024-06-15; 2023-08-21 .. 2024-06-15 is 300 days, first and last day counted.
INSTANTIATE_TEST_SUITE_P(
    Custom, CustomRangeTest,
    ::testing::Values(
        CustomCase{"badStart", custom(16, "2023-2-29", "2024-1-1"), ERangeCheck::BadStartDate},
        CustomCase{"badEnd", custom(16, "2024-1-1", "2024-1-"), ERangeCheck::BadEndDate},
        CustomCase{"badBothReportsStart", custom(16, "x", "y"), ERangeCheck::BadStartDate},
        CustomCase{"startAfterEnd", custom(16, "2024-3-2", "2024-3-1"), ERangeCheck::IllegalOrder},
        CustomCase{"endAfterToday", custom(16, "2024-6-1", "2024-6-16"), ERangeCheck::IllegalOrder},
        CustomCase{"farFuture", custom(16, "9999-1-1", "12000-1-1"), ERangeCheck::IllegalOrder},
        CustomCase{"oneDayToday", custom(16, "2024-6-15", "2024-6-15"), ERangeCheck::Ok},
        CustomCase{"min1AtLimit", custom(16, "2023-8-21", "2024-6-15", "1分钟数据"),
                   ERangeCheck::Ok},
        CustomCase{"min1OverLimit", custom(16, "2023-8-20", "2024-6-15", "1分钟数据"),
                   ERangeCheck::TooManyDays},
        CustomCase{"dailyAnyLength", custom(16, "1990-1-1", "2024-6-15"), ERangeCheck::Ok},
        // 5-minute limit of 100 is raised to 250: 2023-10-10 .. 2024-6-15 is 250 days.
        CustomCase{"min5RaisedFloor", custom(16, "2023-10-10", "2024-6-15", "5分钟数据"),
                   ERangeCheck::Ok},
        CustomCase{"min5OverFloor", custom(16, "2023-10-9", "2024-6-15", "5分钟数据"),
                   ERangeCheck::TooManyDays},
        CustomCase{"expiredBarsUseThePeriod", custom(25, "2023-8-20", "2024-6-15", "1分钟数据"),
                   ERangeCheck::TooManyDays},
        // Ticks use the tick limit (20), whatever stale text the hidden period list holds.
        CustomCase{"tickAtLimit", custom(2, "2024-5-27", "2024-6-15", "日线数据"), ERangeCheck::Ok},
        CustomCase{"tickOverLimit", custom(2, "2024-5-26", "2024-6-15", "日线数据"),
                   ERangeCheck::TooManyDays},
        CustomCase{"tickIgnoresStale1Min", custom(2, "2024-5-26", "2024-6-15", "1分钟数据"),
                   ERangeCheck::TooManyDays},
        CustomCase{"financeNoLimit", custom(5, "2000-1-1", "2024-6-15", "1分钟数据"),
                   ERangeCheck::Ok}),
    [](const ::testing::TestParamInfo<CustomCase>& i) { return std::string(i.param.name); });

TEST(CustomRangeNormaliseTest, TextsComeBackPaddedAndDatesAtTheirDays)
{
    const DM::CCustomRange r = DM::checkCustomRange(custom(16, "2024-2-29", "2024-3-1"));
    // Fatal, because the texts and dates below are worth comparing only for an accepted range.
    ASSERT_EQ(r.check, ERangeCheck::Ok);
    EXPECT_EQ(r.startText, QStringLiteral("2024-02-29"));
    EXPECT_EQ(r.endText, QStringLiteral("2024-03-01"));
    EXPECT_EQ(r.startDate, QDate(2024, 2, 29));
    EXPECT_EQ(r.endDate, QDate(2024, 3, 1));
    // A refused order still normalises the texts; a bad format leaves them as typed.
    EXPECT_EQ(DM::checkCustomRange(custom(16, "2024-3-2", "2024-3-1")).startText,
              QStringLiteral("2024-03-02"));
    // The start is well formed here, but the end is not, and the start still comes back unpadded:
    // normalising waits until both formats have passed.
    EXPECT_EQ(DM::checkCustomRange(custom(16, "2024-3-2", "2024-3-x")).startText,
              QStringLiteral("2024-3-2"));
}

TEST(CustomRangeTipTest, EachRefusalHasItsTip)
{
    // Both format errors share one text, so the tip does not say which of the two dates is wrong.
    EXPECT_EQ(DM::rangeCheckTip(ERangeCheck::BadStartDate), QStringLiteral("日期格式错误"));
    EXPECT_EQ(DM::rangeCheckTip(ERangeCheck::BadEndDate), QStringLiteral("日期格式错误"));
    EXPECT_EQ(DM::rangeCheckTip(ERangeCheck::IllegalOrder), QStringLiteral("请注意起始时间合法性"));
    EXPECT_EQ(DM::rangeCheckTip(ERangeCheck::TooManyDays),
              QStringLiteral("所设数据范围超过了最大天数"));
    EXPECT_EQ(DM::rangeCheckTip(ERangeCheck::ExpiredNeedsAll),
              QStringLiteral("过期或退市合约只能选择全部下载, 请更改数据范围或单独下载"));
    // This refusal has no text of its own, so a caller must expect an empty tip.
    EXPECT_TRUE(DM::rangeCheckTip(ERangeCheck::Refused).isEmpty());
}

// Makes n ascending times, 24 hours apart, beginning at local midnight; n = 0 gives an empty
// calendar.
std::vector<qint64> calendar(int n)
{
    std::vector<qint64> dates;
    const qint64 first = QDateTime(QDate(2020, 1, 2), QTime(0, 0)).toMSecsSinceEpoch();
    // The index is widened before multiplying, because the product of two 32-bit ints would
    // overflow from i = 25 on, and the larger calendars here have 100 entries.
    for (int i = 0; i < n; ++i)
        dates.push_back(first + qint64(i) * 86400000);
    return dates;
}

// One preset choice with its expected outcome. The start fields count just for cases that expect
// Ok; the refused ones fill them with 0.
struct PresetCase
{
    const char* name;
    int kind;
    const char* caption;
    bool expired;
    int calendarSize;
    ERangeCheck check;
    qint64 start;  // -1: the calendar date at index startIndex
    int startIndex;
};

class PresetRangeTest : public ::testing::TestWithParam<PresetCase>
{
};

constexpr qint64 kNow = 1718421234567LL;  // 2024-06-15 11:13:54.567 +08:00
// The same moment with its 567 milliseconds cut off, which is the start expected when the calendar
// is empty.
constexpr qint64 kNowWhole = 1718421234000LL;

TEST_P(PresetRangeTest, StartAndEnd)
{
    const PresetCase& c = GetParam();
    const DM::CDataRangeTables t = DM::buildDataRangeTables(6, 250, 250);
    DM::CPresetRangeInput in;
    in.kind = c.kind;
    in.caption = QString::fromUtf8(c.caption);
    in.expiredChosen = c.expired;
    // The input holds a pointer to the table, so t has to stay alive until the range has been
    // computed.
    in.rangeDays = &t.rangeDays;
    in.calendarMs = calendar(c.calendarSize);
    in.nowMs = kNow;
    const DM::CPresetRange r = DM::computePresetRange(in);
    ASSERT_EQ(r.check, c.check);
    // A refused range has no start or end worth checking.
    if (c.check != ERangeCheck::Ok)
        return;
    // The expected start is read from the same calendar that was passed in, so the comparison
    // holds in any time zone.
    const qint64 start = c.start == -1 ? in.calendarMs.at(c.startIndex) : c.start;
    EXPECT_EQ(r.start, start);
    // An accepted preset is open-ended, whatever its start.
    EXPECT_EQ(r.end, quoter::TimeSeq::TIME_LASTED);
}

// A day count steps back over calendar entries, not over dates: 7 days in a calendar of 100 start
// at index 100 - 7 = 93, and with 5 entries the index stops at 0. The captions marked -1 and 0
// both start at TIME_START2. Expired contracts with kind 16 accept just the full range, so even
// the incremental caption is refused, while kind 2 ignores the flag. An unknown caption means the
// full range for kind 16 but is refused for kind 19.
INSTANTIATE_TEST_SUITE_P(
    Presets, PresetRangeTest,
    ::testing::Values(
        PresetCase{"weekOf100", 16, "最近1周", false, 100, ERangeCheck::Ok, -1, 93},
        PresetCase{"weekOf7", 16, "最近1周", false, 7, ERangeCheck::Ok, -1, 0},
        PresetCase{"weekOf5", 16, "最近1周", false, 5, ERangeCheck::Ok, -1, 0},
        PresetCase{"oneDayIsLast", 2, "最近1天", false, 50, ERangeCheck::Ok, -1, 49},
        PresetCase{"emptyCalendar", 16, "最近1月", false, 0, ERangeCheck::Ok, kNowWhole, 0},
        PresetCase{"all", 16, "全部", false, 100, ERangeCheck::Ok, quoter::TimeSeq::TIME_START2, 0},
        PresetCase{"incremental", 5, "增量", false, 100, ERangeCheck::Ok,
                   quoter::TimeSeq::TIME_START2, 0},
        PresetCase{"capitalFlowFloor", 27, "全部", false, 100, ERangeCheck::Ok,
                   DM::kHsgtCapitalFirstMs, 0},
        PresetCase{"capitalFlowEmptyCalendarNotRaised", 27, "最近1周", false, 0, ERangeCheck::Ok,
                   kNowWhole, 0},
        PresetCase{"expiredNeedsAll", 16, "最近1月", true, 100, ERangeCheck::ExpiredNeedsAll, 0, 0},
        PresetCase{"expiredIncrementalRefused", 16, "增量", true, 100, ERangeCheck::ExpiredNeedsAll,
                   0, 0},
        PresetCase{"expiredWithAll", 16, "全部", true, 100, ERangeCheck::Ok,
                   quoter::TimeSeq::TIME_START2, 0},
        PresetCase{"expiredOnlyMattersForKLine", 2, "最近1天", true, 10, ERangeCheck::Ok, -1, 9},
        PresetCase{"klineUnknownCaptionIsAll", 16, "", false, 10, ERangeCheck::Ok,
                   quoter::TimeSeq::TIME_START2, 0},
        PresetCase{"otherUnknownCaptionRefused", 19, "", false, 10, ERangeCheck::Refused, 0, 0}),
    [](const ::testing::TestParamInfo<PresetCase>& i) { return std::string(i.param.name); });

TEST(PresetRangeTest2, CapitalFlowStartsNoEarlierThanItsFirstDay)
{
    const DM::CDataRangeTables t = DM::buildDataRangeTables(6, 250, 250);
    DM::CPresetRangeInput in;
    in.kind = DM::SUPPLEMENT_FIELD_HSGT_CAPITAL;
    in.caption = QStringLiteral("最近1周");
    in.rangeDays = &t.rangeDays;
    // Three entries are fewer than the seven days asked for, so the plain result is the first one,
    // 1000, which lies far before the capital flow floor.
    in.calendarMs = {1000, 2000, 3000};
    in.nowMs = kNow;
    EXPECT_EQ(DM::computePresetRange(in).start, DM::kHsgtCapitalFirstMs);
    // Nothing but the kind changes between the two calls, so the different start comes from the
    // floor of the capital flow kind alone.
    in.kind = DM::SUPPLEMENT_FIELD_KLINE;
    EXPECT_EQ(DM::computePresetRange(in).start, 1000);
}

TEST(TradeCalendarTest, TheCalendarIsEachTradingDaysLocalMidnightInOrder)
{
    // Dates are written as yyyymmdd numbers. 4 January is left out, and the result must skip it
    // rather than fill the gap. The object has to stay in scope while the calendar is read.
    const test::ScopedTradeDates dates({20240102, 20240103, 20240105});
    // Converts through local time, as the calendar is expected to, so the test does not depend on
    // the machine's time zone.
    const auto midnight = [](int y, int m, int d) {
        return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
    };
    EXPECT_EQ(
        DM::shTradeCalendarMs(),
        (std::vector<qint64>{midnight(2024, 1, 2), midnight(2024, 1, 3), midnight(2024, 1, 5)}));
}

TEST(TradeCalendarTest, AnEmptyCalendarGivesNoDays)
{
    // With no trading days the result is an empty list, the case in which the preset calculation
    // falls back to the current time.
    const test::ScopedTradeDates dates({});
    EXPECT_TRUE(DM::shTradeCalendarMs().empty());
}

}  // namespace
