#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "datasource/RPCHistoryDataParamD.h"

// The fast-download run without its widget: the stored period requests and the queue being
// worked through, the stage (the periods or the structured-fund stage), the counts the
// progress bar shows, the remembered failure, the one retry after a dropped connection and
// the time-of-day start. The widget keeps its controls, timers and the data-service
// callbacks; it asks this class what to do next and arms what it is told.
namespace DM {

enum class EFastDownloadStage {
    None,     // nothing started yet
    Periods,  // the stored period requests, one after the other
    Fund,     // the structured-fund stage, one request
};

// What a tick of the repeat timer asks for.
enum class EFastDownloadTimeout {
    Nothing,       // a request is running: the tick counts for nothing
    StopTimer,     // no repeat is chosen: the timer stops
    RetryFund,     // the retry after a drop, of a run that began with the fund stage
    RetryPeriods,  // the retry after a drop, of the period run
    Repeat,        // the chosen repeat: the period run again
};

class CFastDownloadRun final
{
    Q_DISABLE_COPY(CFastDownloadRun)

public:
    // The retry after a dropped connection, and the fund stage deferred after it.
    static constexpr int kRetryDelayMs = 10000;
    static constexpr int kFundDelayMs = 300000;

    static QString failedText();

    CFastDownloadRun() = default;

    // The period requests a start built, `perRequest` codes each; they run again on every
    // repeat and retry. No retry stays armed.
    void storePeriods(const std::vector<rv::RPCHistoryDataParamD>& requests, int perRequest,
                      bool incremental);
    // Begins the stored period requests again, their range moved on to the new day; false
    // when none is stored. The first one to send is currentRequest().
    bool restartPeriods();
    // A run that begins with the fund stage: no failure yet.
    void beginFundOnly();
    // The fund stage of `count` codes begins.
    void beginFund(int count);
    // The fund stage has nothing to fetch: the run ends with it.
    void skipFund() { m_stage = EFastDownloadStage::Fund; }
    // The run ends now with `failure` and no fund stage.
    void failAtOnce(const QString& failure);

    EFastDownloadStage stage() const { return m_stage; }
    bool inFundStage() const { return m_stage == EFastDownloadStage::Fund; }
    // The key the running stage's reports carry; empty before any run.
    QString stageKey() const;
    bool isStageKey(const QString& key) const { return key == stageKey(); }
    // The period request to send now.
    const rv::RPCHistoryDataParamD& currentRequest() const { return m_workingQueue.first(); }

    // A report of the running request; true when it ended the request (a failure or the
    // last code).
    bool report(int total, int done, const QString& text);
    // The request ended; true when another one of the stage is to be sent.
    bool requestEnded();
    // What the progress bar shows.
    int doneCount() const { return m_doneCount; }
    int expectedCount() const { return m_expectedCount; }
    int shownProgress() const { return qMin(m_doneCount, m_expectedCount); }
    // The status line of the completed run.
    QString outcomeText() const;
    void completed() { m_doneCount = 0; }

    // The user's stop.
    void userStopped();
    // The connection dropped: the next tick retries the run from its start.
    void connectionDropped() { m_retryArmed = true; }
    bool retryArmed() const { return m_retryArmed; }
    EFastDownloadTimeout timeout(bool downloading, bool repeatChosen);

    // The clock shows `second` of the day: true when the start set for `set` is due, the
    // span since the previous check counted (a check may skip seconds, and the day turns
    // over at midnight).
    bool timeOfDayDue(int second, int set, bool timed, bool downloading);

    const QList<rv::RPCHistoryDataParamD>& templateQueue() const { return m_templateQueue; }
    const QList<rv::RPCHistoryDataParamD>& workingQueue() const { return m_workingQueue; }

private:
    QList<rv::RPCHistoryDataParamD> m_templateQueue;
    QList<rv::RPCHistoryDataParamD> m_workingQueue;
    bool m_templateIncremental = false;
    int m_templatePerRequest = 0;  // codes of one stored period request
    EFastDownloadStage m_stage = EFastDownloadStage::None;
    bool m_fundOnlyRun = false;  // the run began with the fund stage
    int m_perRequest = 0;        // codes of one request of the running stage
    int m_doneCount = 0;
    int m_expectedCount = 0;
    int m_endedRequests = 0;
    bool m_retryArmed = false;
    bool m_failed = false;
    QString m_failure;
    int m_lastCheckSecond = -1;  // second of the day of the previous time-of-day check
};

}  // namespace DM
