/*
 * Keeps the state of a fast-download run and answers what comes next, without sending anything
 * itself. storePeriods fills a template queue; restartPeriods copies it into the working queue,
 * which requestEnded shortens as requests finish, so a repeat or retry can start again from the
 * full template. Reports feed the progress count and the remembered failure, which outcomeText
 * turns into the status line.
 */
#include "module/CSuppleDataDialog/core/FastDownloadRun.h"

#include "module/CSuppleDataDialog/core/FastDownloadRequests.h"

namespace DM {

namespace {

const char* const kKeyPeriods = "suppledata";
const char* const kKeyFund = "fundData";

constexpr int kSecondsPerDay = 86400;

// True when `set` lies in the half-open span (prev, now] of seconds of the day, the span
// running over midnight when now < prev. A clock that went back (more than half a day
// "forward") matches only exactly.
bool passedSetTime(int prev, int now, int set)
{
    if (prev < 0)
        return now == set;
    // With prev 86390 and now 5 the span is 15; a set time of 0 has offset 10 and is due. One
    // equal to prev has offset 0 and belongs to the previous check.
    const int span = (now - prev + kSecondsPerDay) % kSecondsPerDay;
    if (span == 0 || span > kSecondsPerDay / 2)
        return now == set && prev != now;
    const int offset = (set - prev + kSecondsPerDay) % kSecondsPerDay;
    return offset > 0 && offset <= span;
}

}  // namespace

QString CFastDownloadRun::failedText()
{
    return QStringLiteral("下载失败,请重试!");
}

// Touches the template only; counts, stage and working queue wait for restartPeriods.
void CFastDownloadRun::storePeriods(const std::vector<rv::RPCHistoryDataParamD>& requests,
                                    int perRequest, bool incremental)
{
    m_retryArmed = false;
    m_templateQueue = QList<rv::RPCHistoryDataParamD>(requests.begin(), requests.end());
    m_templateIncremental = incremental;
    m_templatePerRequest = perRequest;
}

bool CFastDownloadRun::restartPeriods()
{
    if (m_templateQueue.isEmpty())
        return false;
    // A repeat after midnight asks for the new day.
    std::vector<rv::RPCHistoryDataParamD> fresh(m_templateQueue.begin(), m_templateQueue.end());
    refreshFastDownloadRange(fresh, m_templateIncremental);
    m_templateQueue = QList<rv::RPCHistoryDataParamD>(fresh.begin(), fresh.end());
    m_fundOnlyRun = false;
    m_workingQueue = m_templateQueue;
    m_perRequest = m_templatePerRequest;
    m_doneCount = 0;
    m_endedRequests = 0;
    // Three periods of 200 codes each expect 600 reports.
    m_expectedCount = m_templateQueue.size() * m_perRequest;
    m_failed = false;
    m_failure.clear();
    m_stage = EFastDownloadStage::Periods;
    return true;
}

void CFastDownloadRun::beginFundOnly()
{
    m_fundOnlyRun = true;
    m_failed = false;
    m_failure.clear();
}

// Leaves an earlier failure in place, so a failed period still decides the outcome text after the
// fund stage.
void CFastDownloadRun::beginFund(int count)
{
    m_doneCount = 0;
    m_expectedCount = count;
    m_perRequest = count;
    m_endedRequests = 0;
    m_stage = EFastDownloadStage::Fund;
}

void CFastDownloadRun::failAtOnce(const QString& failure)
{
    m_failed = true;
    m_failure = failure;
    m_stage = EFastDownloadStage::Fund;  // no fund stage after this
}

QString CFastDownloadRun::stageKey() const
{
    switch (m_stage) {
        case EFastDownloadStage::Periods:
            return QLatin1String(kKeyPeriods);
        case EFastDownloadStage::Fund:
            return QLatin1String(kKeyFund);
        case EFastDownloadStage::None:
            break;
    }
    return QString();
}

bool CFastDownloadRun::report(int total, int done, const QString& text)
{
    // A negative total signals failure, with `text` as the reason; it adds nothing to the count.
    const bool failure = total < 0;
    if (failure) {
        m_failed = true;
        m_failure = text;
    } else {
        ++m_doneCount;
    }
    return failure || done >= total;
}

bool CFastDownloadRun::requestEnded()
{
    ++m_endedRequests;
    if (inFundStage())
        return false;
    // A request that ended early still counts all its codes.
    m_doneCount = qMax(m_doneCount, m_endedRequests * m_perRequest);
    if (!m_workingQueue.isEmpty())
        m_workingQueue.removeFirst();
    return !m_workingQueue.isEmpty();
}

QString CFastDownloadRun::outcomeText() const
{
    if (m_failed)
        return m_failure.isEmpty() ? failedText() : m_failure;
    return QStringLiteral("下载完成!");
}

void CFastDownloadRun::userStopped()
{
    m_retryArmed = false;
    m_doneCount = 0;
}

EFastDownloadTimeout CFastDownloadRun::timeout(bool downloading, bool repeatChosen)
{
    // Tested before the retry flag, so a tick during a download does not use up the armed retry.
    if (downloading)
        return EFastDownloadTimeout::Nothing;
    if (m_retryArmed) {
        // The one retry after a dropped connection; then back to the set interval.
        m_retryArmed = false;
        return m_fundOnlyRun ? EFastDownloadTimeout::RetryFund : EFastDownloadTimeout::RetryPeriods;
    }
    return repeatChosen ? EFastDownloadTimeout::Repeat : EFastDownloadTimeout::StopTimer;
}

bool CFastDownloadRun::timeOfDayDue(int second, int set, bool timed, bool downloading)
{
    const int prev = m_lastCheckSecond;
    // Stored even when no start is allowed, so a set time that passes during a download is
    // dropped, not started late.
    m_lastCheckSecond = second;
    if (!timed || downloading)
        return false;
    return passedSetTime(prev, second, set);
}

}  // namespace DM
