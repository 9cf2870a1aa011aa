// The scheme engine's daily timed run.

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include "client/Clock.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/DailyTimer.h"
#include "module/core/MDLog.h"
#include "module/core/SelectionExpansion.h"

namespace DM {

namespace {

// A firing this close before its target is that occurrence, not the next one: the wall
// clock and the timer's monotonic clock may disagree by a little.
constexpr int kEarlyFiringMs = 60000;

}  // namespace

bool CAdvancedSupplementManager::timedDownloadOn() const
{
    const auto on = m_timeDownloadSettings.constFind(QStringLiteral("timeDownload"));
    return on != m_timeDownloadSettings.constEnd() && on->toInt() != 0;
}

void CAdvancedSupplementManager::autoTimerDownloadData()
{
    armDailyTimer(false);
}

void CAdvancedSupplementManager::armDailyTimer(bool afterFiring)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, afterFiring] { armDailyTimer(afterFiring); }, Qt::QueuedConnection);
        return;
    }
    if (m_timeDownloadSettings.isEmpty() || !timedDownloadOn())
        return;
    const auto time = m_timeDownloadSettings.constFind(QStringLiteral("time"));
    const bool hasTime = time != m_timeDownloadSettings.constEnd();
    const QTime target = dailyDownloadTime(hasTime, hasTime ? *time : QString());
    int n = msecsToNextOccurrence(utils::now().time(), target);
    if (afterFiring && n < kEarlyFiringMs && target.isValid())
        n += kMsecsPerDay;
    MD_LOG_INFO(boost::format("[%1%] [%2%] nMsec:%3%") % reinterpret_cast<quintptr>(this) %
                "DM::CAdvancedSupplementManager::autoTimerDownloadData" % n);
    if (!m_dailyTimer) {
        m_dailyTimer = new QTimer(this);
        m_dailyTimer->setSingleShot(true);
        // Never early: a coarse timer could fire just before the set minute and run twice.
        m_dailyTimer->setTimerType(Qt::PreciseTimer);
        connect(m_dailyTimer, &QTimer::timeout, this, &CAdvancedSupplementManager::slotTimerout);
    }
    // Restarting replaces the pending shot, so only the latest settings take effect.
    m_dailyTimer->start(n);
}

void CAdvancedSupplementManager::slotTimerout()
{
    // Every way out arms the next day's run (nothing when timed download is off): a run
    // skipped today must not end the daily runs for good.
    struct ReArm
    {
        CAdvancedSupplementManager* engine;
        ~ReArm() { engine->armDailyTimer(true); }
    } reArm{this};

    if (!timedDownloadOn())
        return;
    const auto solution = m_timeDownloadSettings.constFind(QStringLiteral("solutionName"));
    if (solution == m_timeDownloadSettings.constEnd())
        return;
    const QString name = *solution;
    if (name == m_runningSolution)
        return;
    const auto scheme = m_solutions.find(name);
    if (scheme != m_solutions.end())
        expandSchemeSelection(*scheme);
    supplementSolution(name);
}

}  // namespace DM
