/*
 * Checks how DM::setRunDates turns a rule's range type into a start and end time. ScopedClock and
 * ScopedTradeDates set the time and the trading calendar while they live, so they are created
 * before the call. The result is empty except for an incremental rule that is behind, where it
 * carries the dates to store.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/SHMStockListCache.h"
#include "client/TimeSeq.h"
#include "module/core/RuleRunDates.h"
#include "tests/support/PlatformSeams.h"

namespace {

using DM::CAdvancedRequestParam;

// Ascending and without weekends, so counting entries differs from counting days.
const std::vector<qint64> kTenDates = {20240301, 20240304, 20240305, 20240306, 20240307,
                                       20240308, 20240311, 20240312, 20240313, 20240314};
// 2024-03-15 10:00:00.500 in Shanghai.
const qint64 kNow = 1710468000500;

// 11 and 22 match no expected result, so a field left untouched shows up.
CAdvancedRequestParam withRange(int range, qint64 start = 11, qint64 end = 22)
{
    CAdvancedRequestParam r;
    r.dateRangeType = range;
    r.startTime = start;
    r.endTime = end;
    return r;
}

TEST(RuleRunDates, PresetRangesStartAtTheirNthLastTradingDate)
{
    test::ScopedClock clock(kNow);
    test::ScopedTradeDates dates(kTenDates);
    struct Case
    {
        int range;
        qint64 startDate;
    };
    // Range 1 means three days: counting back 14, 13, 12 gives 20240312. Range 4 wants thirty,
    // more than the calendar has, and starts at its first date, as range 6 does.
    const Case cases[] = {{0, 20240314}, {1, 20240312}, {2, 20240307},
                          {3, 20240306}, {4, 20240301}, {6, 20240301}};
    for (const auto& c : cases) {
        CAdvancedRequestParam r = withRange(c.range);
        EXPECT_FALSE(DM::setRunDates(r).has_value());
        EXPECT_EQ(r.startTime, DM::tradeDateToMs(c.startDate)) << c.range;
        EXPECT_EQ(r.endTime, quoter::TimeSeq::TIME_LASTED) << c.range;
    }
    // The loop takes its expected values from tradeDateToMs, so it is checked here on its own:
    // local midnight.
    EXPECT_EQ(DM::tradeDateToMs(20240314),
              QDateTime(QDate(2024, 3, 14), QTime(0, 0)).toMSecsSinceEpoch());
}

TEST(RuleRunDates, EmptyCalendarStartsNowInWholeSeconds)
{
    test::ScopedClock clock(kNow);
    test::ScopedTradeDates dates({});
    for (int range : {0, 1, 2, 3, 4, 6}) {
        CAdvancedRequestParam r = withRange(range);
        DM::setRunDates(r);
        // The half second of kNow is cut off.
        EXPECT_EQ(r.startTime, 1710468000000) << range;
        EXPECT_EQ(r.endTime, quoter::TimeSeq::TIME_LASTED);
    }
}

TEST(RuleRunDates, CustomKeepsAndUnknownSpansEverything)
{
    test::ScopedTradeDates dates(kTenDates);
    // -1 is treated like the custom range, while other unknown numbers such as -2 open both ends.
    for (int range : {7, -1}) {
        CAdvancedRequestParam r = withRange(range, 1000, 2000);
        EXPECT_FALSE(DM::setRunDates(r).has_value());
        EXPECT_EQ(r.startTime, 1000);
        EXPECT_EQ(r.endTime, 2000);
    }
    for (int range : {8, 100, -2}) {
        CAdvancedRequestParam r = withRange(range);
        DM::setRunDates(r);
        EXPECT_EQ(r.startTime, quoter::TimeSeq::TIME_START2) << range;
        EXPECT_EQ(r.endTime, quoter::TimeSeq::TIME_LASTED) << range;
    }
}

TEST(RuleRunDates, IncrementalStartsAtTheStoredEndAndReportsTheWriteBack)
{
    test::ScopedClock clock(kNow);
    test::ScopedTradeDates dates(kTenDates);
    const qint64 storedEnd = DM::tradeDateToMs(20240307);  // five trading days before the last
    CAdvancedRequestParam r = withRange(5, 42, storedEnd);
    // The rule itself runs with an open end, while the returned dates end at the last trading
    // date. The old start, 42, is replaced by the stored end in both.
    const auto back = DM::setRunDates(r);
    EXPECT_EQ(r.startTime, storedEnd);
    EXPECT_EQ(r.endTime, quoter::TimeSeq::TIME_LASTED);
    EXPECT_TRUE(r.toHistoryDataParam().incremental);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ruleKey, r.getKey());
    EXPECT_EQ(back->startTime, storedEnd);
    EXPECT_EQ(back->endTime, DM::tradeDateToMs(20240314));

    // Up to date: the stored end lies after the last trading date.
    CAdvancedRequestParam ahead = withRange(5, 42, DM::tradeDateToMs(20240314) + 1);
    // One millisecond past the last date is enough: nothing to store, and the rule keeps both
    // times.
    EXPECT_FALSE(DM::setRunDates(ahead).has_value());
    EXPECT_EQ(ahead.startTime, 42);
    EXPECT_EQ(ahead.endTime, DM::tradeDateToMs(20240314) + 1);

    // Without a calendar "last" is now.
    test::ScopedTradeDates none({});
    CAdvancedRequestParam fresh = withRange(5, 0, 0);
    const auto first = DM::setRunDates(fresh);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->endTime, 1710468000000);
}

}  // namespace
