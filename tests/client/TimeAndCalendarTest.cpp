/*
 * Checks conversions between local dates and milliseconds since the epoch, the replaceable clock,
 * and the trading calendar generated from it. Invalid dates and times convert to 0 instead of
 * being rolled over to a valid neighbour. The calendar tests pin the clock or the date list
 * through scoped objects, so each override ends with its block, and later queries must see the
 * generated calendar again.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <cstdlib>

#include "client/Clock.h"
#include "client/SHMStockListCache.h"
#include "client/Singleton.h"
#include "client/TimeSeq.h"
#include "client/TimeUtil.h"
#include "tests/support/PlatformSeams.h"

namespace {

// 2020-01-02 00:00 in Asia/Shanghai (UTC+8), the zone every test binary runs in.
constexpr qint64 k20200102 = 1577894400000LL;

TEST(TimeToMilliseconds, BothFormsGiveLocalTime)
{
    // Every row goes through the numeric form and the three text overloads, which must agree. For
    // 09:30:05 the offset is 32400 + 1800 + 5 = 34205 seconds, thus 34205000 milliseconds after
    // midnight.
    struct Case
    {
        int y, mo, d, h, mi, s;
        const char* text;
        qint64 expected;
    } cases[] = {
        {2020, 1, 2, 0, 0, 0, "2020-01-02 00:00:00", k20200102},
        {2020, 1, 2, 9, 30, 5, "2020-01-02 09:30:05",
         k20200102 + (9 * 3600 + 30 * 60 + 5) * 1000LL},
        {2014, 11, 10, 0, 0, 0, "2014-11-10 00:00:00", 1415548800000LL},
        {2020, 2, 30, 0, 0, 0, "2020-02-30 00:00:00", 0},  // no such day
        {2020, 1, 2, 25, 0, 0, "2020-01-02 25:00:00", 0},  // no such hour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utils::timeToMilliseconds(c.y, c.mo, c.d, c.h, c.mi, c.s), c.expected);
        EXPECT_EQ(utils::timeToMilliseconds(QString::fromLatin1(c.text)), c.expected);
        EXPECT_EQ(utils::timeToMilliseconds(std::string(c.text)), c.expected);
        EXPECT_EQ(utils::timeToMilliseconds(c.text), c.expected);
    }
    // The text form needs the time part as well; a date alone is refused.
    EXPECT_EQ(utils::timeToMilliseconds("2020-01-02"), 0);
    EXPECT_EQ(utils::timeToMilliseconds(""), 0);
}

TEST(TradeDateToMs, CalendarDateIsLocalMidnight)
{
    EXPECT_EQ(DM::tradeDateToMs(20200102), k20200102);
    EXPECT_EQ(DM::tradeDateToMs(20200103) - DM::tradeDateToMs(20200102), 86400000);
    EXPECT_EQ(DM::tradeDateToMs(20141110), 1415548800000LL);
    // Zero, a negative number, 30 February, month 13, and numbers with seven and nine digits
    // instead of eight.
    for (qint64 bad : {0LL, -1LL, 20200230LL, 20201301LL, 2020010LL, 202001020LL})
        EXPECT_EQ(DM::tradeDateToMs(bad), 0) << bad;
    // 86399999 is the last millisecond of the day and must still give the same date.
    EXPECT_EQ(DM::msToTradeDate(k20200102 + 86399999), 20200102);
    EXPECT_EQ(DM::msToTradeDate(DM::tradeDateToMs(20240229)), 20240229);
}

TEST(TimeSeq, MarkersAreMillisecondsBelowTwoToThe32Seconds)
{
    EXPECT_LT(quoter::TimeSeq::TIME_START, quoter::TimeSeq::TIME_START2);
    EXPECT_LT(quoter::TimeSeq::TIME_START2, quoter::TimeSeq::TIME_LASTED);
    // The last marker falls on 2100-01-01, about 4102 million seconds after the epoch, and 2 to
    // the 32nd is about 4295 million, so the seconds fit an unsigned 32-bit value.
    EXPECT_LT(quoter::TimeSeq::TIME_LASTED / 1000, 1LL << 32);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(quoter::TimeSeq::TIME_LASTED, Qt::UTC).date(),
              QDate(2100, 1, 1));
}

TEST(Clock, SeamPinsNowAndEmptyFunctionRestores)
{
    {
        test::ScopedClock clock(k20200102 + 1234);
        EXPECT_EQ(utils::nowMs(), k20200102 + 1234);
        EXPECT_EQ(utils::now().date(), QDate(2020, 1, 2));
        EXPECT_EQ(utils::now().timeSpec(), Qt::LocalTime);
    }
    const qint64 real = QDateTime::currentMSecsSinceEpoch();
    // The real clock runs on between the two readings, hence a tolerance of five seconds instead
    // of equality.
    EXPECT_LE(std::llabs(utils::nowMs() - real), 5000);
}

TEST(TradeCalendar, GeneratedWeekdaysEndTodayAscending)
{
    // Saturday 2024-03-16: the calendar ends on Friday the 15th.
    test::ScopedClock clock(DM::tradeDateToMs(20240316) + 10 * 3600 * 1000);
    // The old entries must vanish: the list is replaced, not extended, as the check of the first
    // date shows.
    std::vector<qint64> dates{1, 2, 3};
    DM::SHMStockListCache::getTradeDateList("SH", dates);
    // Weekdays from January 2010 to March 2024 come to roughly 3700. Stopping here also protects
    // the accesses below.
    ASSERT_GT(dates.size(), 3000u);
    EXPECT_EQ(dates.front(), 20100104);
    EXPECT_EQ(dates.back(), 20240315);
    for (size_t i = 1; i < dates.size(); ++i) {
        ASSERT_LT(dates[i - 1], dates[i]);
        const QDate d = QDateTime::fromMSecsSinceEpoch(DM::tradeDateToMs(dates[i])).date();
        // Qt numbers the days from Monday as 1, so 5 is Friday.
        ASSERT_LE(d.dayOfWeek(), 5) << dates[i];
    }
    // The N-th last date for "the last week": five trading days back from Friday.
    EXPECT_EQ(dates[dates.size() - 5], 20240311);

    // The clock moving on moves the calendar's end.
    test::ScopedClock monday(DM::tradeDateToMs(20240318) + 1000);
    std::vector<qint64> later;
    // The same static function called through the singleton gives the same calendar.
    utils::CSingletonT<DM::SHMStockListCache>::instance()->getTradeDateList("SH", later);
    EXPECT_EQ(later.back(), 20240318);
}

TEST(TradeCalendar, FixedCalendarSeamIncludingEmpty)
{
    std::vector<qint64> dates;
    {
        test::ScopedTradeDates fixed({20200102, 20200103, 20200106});
        DM::SHMStockListCache::getTradeDateList("SH", dates);
        EXPECT_EQ(dates, (std::vector<qint64>{20200102, 20200103, 20200106}));
    }
    {
        // An empty fixed list is still an override and must not fall back to the generated
        // calendar.
        test::ScopedTradeDates empty({});
        dates = {1};
        DM::SHMStockListCache::getTradeDateList("SH", dates);
        EXPECT_TRUE(dates.empty());
    }
    // With both overrides gone the generated calendar is back.
    DM::SHMStockListCache::getTradeDateList("SH", dates);
    EXPECT_GT(dates.size(), 3000u);
}

}  // namespace
