/*
 * Checks the daily download timer: how the settings turn into an interval, and how a firing starts
 * the named scheme and arms the next day. The clock is held at a chosen moment so that intervals
 * can be compared exactly, and the timer's slot is called through the probe instead of waiting for
 * it. The engine is created on first use, so the clock and any settings file must be in place
 * before a test touches it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimer>
#include <memory>

#include "client/StdFile.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/MDLog.h"
#include "module/core/StringUtil.h"
#include "module/core/SupplementMsgType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

const char kHistory[] = "getHistoryDataAsync2";
constexpr int kDay = 86400000;

// Local time on the one day these tests use, 15 March 2024.
qint64 at(int h, int m, int s = 0, int ms = 0)
{
    return QDateTime(QDate(2024, 3, 15), QTime(h, m, s, ms)).toMSecsSinceEpoch();
}

class SchemeEngineTimer : public test::EngineFixture
{
protected:
    void setNow(qint64 ms)
    {
        // Drop the old clock before building the new one. With a plain assignment the old clock
        // would be destroyed after the new one was constructed, and its destructor would have the
        // last word on the time.
        m_clock.reset();
        m_clock = std::make_unique<test::ScopedClock>(ms);
    }

    // -1 when nothing is pending.
    int pending()
    {
        // The timer may not exist before the first arming. interval() is the full length that was
        // set, not the time left, so the result does not shrink while a test runs.
        QTimer* t = probe().dailyTimer();
        return t && t->isActive() ? t->interval() : -1;
    }

    // Replaces all settings at once, without going through the settings file.
    void arm(QMap<QString, QString> settings)
    {
        engine()->m_timeDownloadSettings = settings;
        engine()->autoTimerDownloadData();
    }

    std::unique_ptr<test::ScopedClock> m_clock = std::make_unique<test::ScopedClock>(at(10, 0));
};

// A time already past today means tomorrow: at 10:00, "09:30" is 23.5 hours away, while at
// 09:29:59 it is 1000 ms away. A time that is not a valid hour and minute falls back to a full
// day. Without a usable "timeDownload" nothing is armed, whatever the time says.
TEST_F(SchemeEngineTimer, TheIntervalFollowsTheSettings)
{
    struct Case
    {
        qint64 now;
        QMap<QString, QString> settings;
        int interval;  // -1: nothing armed
    } cases[] = {
        {at(10, 0), {{"timeDownload", "1"}}, 5 * 3600000 + 5 * 60000},  // 15:05 by default
        {at(10, 0), {{"timeDownload", "1"}, {"time", "09:30"}}, 23 * 3600000 + 1800000},
        {at(9, 29, 59), {{"timeDownload", "1"}, {"time", "09:30"}}, 1000},
        {at(10, 0), {{"timeDownload", "1"}, {"time", "9"}}, kDay},
        {at(10, 0), {{"timeDownload", "1"}, {"time", "9:30:00"}}, kDay},
        {at(10, 0), {{"timeDownload", "1"}, {"time", "25:00"}}, kDay},
        {at(10, 0), {{"timeDownload", "0"}, {"time", "11:00"}}, -1},
        {at(10, 0), {{"timeDownload", "abc"}, {"time", "11:00"}}, -1},
        {at(10, 0), {{"time", "11:00"}}, -1},
        {at(10, 0), {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.value("time").toStdString() +
                     " on=" + c.settings.value("timeDownload").toStdString());
        // A fresh engine for each case, so that a timer armed by the previous one cannot satisfy
        // this one or break a -1 case.
        releaseEngine();
        setNow(c.now);
        arm(c.settings);
        EXPECT_EQ(pending(), c.interval);
    }
}

// The three armings ask for 3600000, 7200000 and 1800000 ms. Each logs a line, but a single timer
// remains, holding the last value.
TEST_F(SchemeEngineTimer, ReArmingReplacesThePendingTimerAndLogsTheInterval)
{
    test::LogCapture log;
    arm({{"timeDownload", "1"}, {"time", "11:00"}});
    engine()->m_timeDownloadSettings["time"] = "12:00";
    engine()->autoTimerDownloadData();
    engine()->m_timeDownloadSettings["time"] = "10:30";
    engine()->autoTimerDownloadData();
    EXPECT_EQ(engine()->findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(pending(), 1800000);
    // Qt's coarse timers may be off by 5 percent, which would be 90 seconds on this half hour.
    EXPECT_EQ(probe().dailyTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(probe().dailyTimer()->isSingleShot());

    const auto infos = log.messages(DM::kLogInfo);
    ASSERT_EQ(infos.size(), 3u);
    const std::string prefix = "[" + std::to_string(reinterpret_cast<quintptr>(engine())) +
                               "] [DM::CAdvancedSupplementManager::autoTimerDownloadData] nMsec:";
    EXPECT_EQ(infos[0], prefix + "3600000");
    EXPECT_EQ(infos[2], prefix + "1800000");
}

TEST_F(SchemeEngineTimer, TheSettingsFileArmsTheTimerAtConstruction)
{
    std::string text = R"({ "time" : "09:30", "timeDownload" : "1" })";
    ASSERT_TRUE(DM::stdWriteFile(
        DM::qsToS(m_dirs.configDir() + "/advancedSupplementSolutionTimeDownload.txt"), text, "wb"));
    // The first use of the engine, so its constructor reads the file written above;
    // autoTimerDownloadData() is not called here.
    EXPECT_EQ(pending(), 23 * 3600000 + 1800000);
}

// A timed run does not trust the codes saved with the scheme. It rebuilds them from the market
// list and stores them back, so the SZ entry disappears and the two SH stocks take its place. The
// set time equals the current time, so the next firing is exactly one day away.
TEST_F(SchemeEngineTimer, TheTimedRunRebuildsTheCodesAndArmsTheNextDay)
{
    DM::CAdvancedRequestParam r = rule(DM::ADVANCED_DATA_KLINE);
    r.marketList.clear();
    r.marketList[QStringLiteral("SH")].insert(QStringLiteral("股票"));
    r.requestCodes[QStringLiteral("SZ")].insert(QStringLiteral("999999"));  // stale
    addScheme("s", {r});
    arm({{"timeDownload", "1"}, {"time", "10:00"}, {"solutionName", "s"}});
    probe().callSlotTimerout();
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    const auto request = m_ds->calls(kHistory)[0].request;
    EXPECT_EQ(request.markets, std::vector<std::string>{"SH"});
    ASSERT_EQ(request.codes.size(), 1u);
    EXPECT_EQ(request.codes[0].size(), 2u) << "the two SH stocks of the store";
    EXPECT_EQ(engine()->m_solutions["s"].first().requestCodes,
              (QMap<QString, QSet<QString>>{{"SH", {"600000", "600001"}}}));
    EXPECT_TRUE(engine()->isStarted());
    EXPECT_EQ(pending(), kDay);

    // Fired again while the scheme still runs: no second start, but the next day is armed.
    probe().dailyTimer()->stop();
    probe().callSlotTimerout();
    flush();
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_EQ(pending(), kDay);
}

// The timer is single-shot, so a firing that returned early without arming would end the daily
// runs. An unknown scheme gives an error message and still arms; a missing name arms quietly. When
// the download is switched off, the unknown scheme is not even reported.
TEST_F(SchemeEngineTimer, EveryWayOutOfAFiringArmsTheNextOne)
{
    struct Case
    {
        QMap<QString, QString> settings;
        int interval;
        const char* error;
    } cases[] = {
        {{{"timeDownload", "1"}, {"time", "11:00"}}, 3600000, nullptr},  // no scheme named
        {{{"timeDownload", "1"}, {"time", "11:00"}, {"solutionName", "gone"}}, 3600000, "无该方案"},
        {{{"timeDownload", "0"}, {"time", "11:00"}, {"solutionName", "gone"}}, -1, nullptr},
    };
    for (const Case& c : cases) {
        releaseEngine();
        clearMessages();
        // Set directly rather than through arm(), so a pending timer can come just from the slot.
        engine()->m_timeDownloadSettings = c.settings;
        probe().callSlotTimerout();
        EXPECT_EQ(pending(), c.interval);
        const auto errors = messagesOfType(DM::SUPPLEMENT_MSG_ERROR);
        ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(errors[0].text1, QString::fromUtf8(c.error));
        }
    }
}

// A timer may fire slightly early. Half a second before 10:00, the plain calculation gives 500 ms
// and would run the scheme twice for the same minute, so the slot counts today as served and arms
// 86400500 ms.
TEST_F(SchemeEngineTimer, AFiringJustBeforeItsMinuteArmsTomorrow)
{
    setNow(at(9, 59, 59, 500));
    addScheme("s", {rule(DM::ADVANCED_DATA_KLINE)});
    engine()->m_timeDownloadSettings = {
        {"timeDownload", "1"}, {"time", "10:00"}, {"solutionName", "s"}};
    probe().callSlotTimerout();
    EXPECT_EQ(pending(), kDay + 500);
    // Asked directly, the same moment still means today.
    engine()->autoTimerDownloadData();
    EXPECT_EQ(pending(), 500);
}

}  // namespace
