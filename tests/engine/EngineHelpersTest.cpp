#include <gtest/gtest.h>

#include <QTime>

#include "module/core/DailyTimer.h"
#include "module/core/ServiceProgressText.h"
#include "module/core/SupplementStepReport.h"

namespace {

TEST(SchemeEngineReportAdapter, TurnsTotalAndDoneIntoStepIndexAndTotal)
{
    struct Case
    {
        int total, done;
        bool kept;
        int first, second;
    } cases[] = {
        {3, 1, true, 0, 3},    // first step of three
        {3, 3, true, 2, 3},    // the last report ends the rule: first + 1 == second
        {1, 1, true, 0, 1},    // a one-instrument download ends on its only report
        {0, 0, true, 0, 1},    // an empty download is its own single last step
        {-1, 0, true, -1, 0},  // failure stays a failure
        {-1, 7, true, -1, 0},
        {5, 0, false, 0, 0},  // nothing done yet: must not read as the failure index -1
    };
    for (const Case& c : cases) {
        int first = 99, second = 99;
        EXPECT_EQ(DM::toStepReport(c.total, c.done, first, second), c.kept)
            << c.total << "," << c.done;
        if (c.kept) {
            EXPECT_EQ(first, c.first) << c.total << "," << c.done;
            EXPECT_EQ(second, c.second) << c.total << "," << c.done;
        }
    }
}

TEST(SchemeEngineServiceText, ReadsDoneAndTotalOnlyWhenBothAreNumbers)
{
    struct Case
    {
        const char* text;
        bool ok;
        int done, total;
    } cases[] = {
        {"3_3", true, 3, 3}, {"3_3_9", true, 3, 3},  {"1_4", true, 1, 4}, {"-1_0", true, -1, 0},
        {"3", false, 0, 0},  {"", false, 0, 0},      {"_3", false, 0, 0}, {"a_b", false, 0, 0},
        {"3_", false, 0, 0}, {"3_x_1", false, 0, 0},
    };
    for (const Case& c : cases) {
        int done = 42, total = 42;
        EXPECT_EQ(DM::parseServiceProgress(QString::fromUtf8(c.text), done, total), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(done, c.done) << c.text;
            EXPECT_EQ(total, c.total) << c.text;
        } else {
            EXPECT_EQ(done, 42) << c.text;
        }
    }
}

TEST(SchemeEngineDailyTime, TargetAndIntervalFromTheSettingText)
{
    EXPECT_EQ(DM::dailyDownloadTime(false, QString()), QTime(15, 5));
    EXPECT_EQ(DM::dailyDownloadTime(true, QStringLiteral("09:30")), QTime(9, 30));
    EXPECT_EQ(DM::dailyDownloadTime(true, QStringLiteral("x:30")), QTime(0, 30));
    for (const char* bad : {"9", "9:30:00", "25:00", "10:60", "", "-1:00"})
        EXPECT_FALSE(DM::dailyDownloadTime(true, QString::fromLatin1(bad)).isValid()) << bad;

    struct Case
    {
        QTime now, target;
        int msecs;
    } cases[] = {
        {QTime(10, 0), QTime(9, 30), 23 * 3600000 + 1800000},  // passed today: tomorrow
        {QTime(9, 29, 59), QTime(9, 30), 1000},
        {QTime(9, 30), QTime(9, 30), DM::kMsecsPerDay},  // now is not "later today"
        {QTime(10, 0), QTime(15, 5), 5 * 3600000 + 5 * 60000},
        {QTime(10, 0), QTime(), DM::kMsecsPerDay},  // an invalid target counts as now
        {QTime(23, 59, 59, 999), QTime(0, 0), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DM::msecsToNextOccurrence(c.now, c.target), c.msecs)
            << c.now.toString().toStdString() << " -> " << c.target.toString().toStdString();
}

}  // namespace
