#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "datasource/DataSourceCallbacks.h"
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/core/ReportGate.h"

class QObject;

// The data-centre run without its widget: the current run (its id, kind, expected count and
// range), the data-source callbacks bound to it, the coalescing of their reports into at most
// one posted event, the table of busy workers, and the run's state machine (pause and resume,
// the user's stop, the capital-flow stages, the progress offset and the follow-up). Callbacks never
// touch the widget: they hold the run's ticket and the shared report slot, and a report of an ended
// run, or of a widget that is gone, is dropped.
namespace DM {

// The latest report of a run, as the owner's thread takes it.
struct CSuppleReport
{
    qint64 run = 0;
    int total = 0;
    int done = 0;
    std::string message;
    std::string extra;
};

struct CSuppleReportSlot;
struct CSupplePausePosition;

// What a message of the service means for the run, as the widget shows it.
enum class ESuppleNotice {
    None,           // nothing of this widget's run: nothing changes
    Resume,         // the service resumes: the start press runs again
    Disconnected,   // paused until the service reports again
    StopConfirmed,  // the service confirms the user's own stop
    Paused,         // paused at the position the message names
    Other,          // another code while running: paused, at the position it names
};

// How the widget looks after a pause named its position.
enum class ESupplePauseLook {
    Paused,  // the position is one of the request's: paused there
    Idle,    // the position is none of the request's: the start button starts anew
    Ended,   // no position named: the run is over and the controls unlock
};

// What a notice shows before any pause position is read.
struct CSuppleNoticeLook
{
    bool alert = false;          // the status line takes the alert colour
    bool paused = false;         // the status line shows and the start button reads "继续"
    QString status;              // the status line's text; empty: it keeps its text
    bool readsPosition = false;  // the message names where the download paused
};
CSuppleNoticeLook suppleNoticeLook(ESuppleNotice notice);

class CSuppleRunController final
{
    Q_DISABLE_COPY(CSuppleRunController)

public:
    // Reports arrive at `owner` as posted events of `eventType`.
    CSuppleRunController(QObject* owner, int eventType);
    ~CSuppleRunController();

    // A new run: every report of an earlier one counts for nothing from now on. `expected`
    // is what counted reports (finance, turnover) are counted against.
    void beginRun(int kind, int expected, bool hasRange);
    // Reports still on their way are dropped.
    void endRun();
    // The current run's id, 0 when none.
    qint64 runId() const;
    bool isCurrent(qint64 run) const;
    int runKind() const { return m_runKind; }
    int runExpected() const { return m_runExpected; }
    bool runHasRange() const { return m_runHasRange; }

    // Callbacks bound to the current run; any thread may call them. A report fills the slot
    // and posts one event unless one is on its way already; the end or a failure of the run
    // stays until taken.
    rv::HistoryDataCallback historyCallback(const std::string& key) const;
    // The library's text is the message and the extra; `busy` is released by the last report.
    rv::HistoryDataCallback sectorCallback(std::shared_ptr<void> busy) const;
    // Counted one per instrument against the expected number.
    rv::HistoryDataCallback turnoverCallback() const;
    // As turnover; `onAllDone` runs on the library's thread after the report that completes
    // the count. The callback keeps `keepAlive` as long as the library may call it.
    rv::FinanceDataCallback financeCallback(std::shared_ptr<void> keepAlive,
                                            std::function<void()> onAllDone) const;

    // A report given on any thread for the current run; a hookable one runs the report hook.
    void report(int total, int done, const std::string& message, const std::string& extra,
                bool hookable) const;
    void reportCounted(int a, const std::string& message, const std::string& extra) const;

    // The owner's thread, on the posted event: the latest report; false when there is none
    // (an earlier event took it).
    bool takeReport(CSuppleReport& out);

    // While set, every report of the run also queues `onReport` to the owner's thread (the
    // running look comes back once the service talks again).
    void setReportHook(std::function<void()> onReport);
    void clearReportHook();

    // Workers of kinds that stay idle: busy until the token is released.
    std::shared_ptr<void> claimWorker(int kind);
    bool workerBusy(int kind) const;

    // --- The run's state machine; the owner's thread only.
    bool paused() const { return m_paused; }
    bool stopRequested() const { return m_stopRequested; }
    bool resumeAllowed() const { return m_resumeAllowed; }
    // Items done before the service resumed a paused download.
    int progressOffset() const { return m_progressOffset; }
    const QMap<int, int>& capitalStages() const { return m_capitalStages; }

    // A press of the start button: true when it resumes the paused run, which the service
    // goes on with by itself; false when the press may start a download.
    bool pressStart();
    // A new download counts from nothing, however the last one ended.
    void restartCount() { m_progressOffset = 0; }
    // The capital-flow stages a download walks through, one request each.
    void setCapitalStages(QMap<int, int> stages) { m_capitalStages = std::move(stages); }
    // Takes the next stage; false when none is left.
    bool takeCapitalStage(int& dataCode, qint64& period);
    // The report as the widget shows it: the offset added, and a stage that ended with
    // stages left starting the next one, counted from nothing.
    CSuppleProgressStep readReport(const CSuppleReport& report);
    // The run completed or failed: nothing is paused and the next one counts from nothing.
    // The owner ends the run itself (it holds more than the controller).
    void runOver();
    // What to do once the run completed.
    ESuppleFollowUp followUp() const { return suppleKindTraits(m_runKind).followUp; }

    // The user's stop: the kind whose download to stop, given whether the owner runs one and
    // the kind it shows; none when only a download of another requester could be stopped.
    std::optional<int> kindToStop(bool downloading, int shownKind) const;
    // After the stop: nothing is paused and the service's pause notice confirms the stop.
    void stopped();

    // A message of the service (not a progress one) while the owner runs a download or not.
    ESuppleNotice serviceNotice(int code, bool downloading);
    // A pause named `pos` of the request; the offset skips the items done before it.
    ESupplePauseLook pausedAt(const CSupplePausePosition& pos);
    // The service talks again after a lost connection.
    void serviceBack() { m_paused = false; }

private:
    CReportGate m_gate;
    std::shared_ptr<CSuppleReportSlot> m_slot;
    int m_runKind = -1;
    int m_runExpected = 0;
    bool m_runHasRange = false;
    std::map<int, std::weak_ptr<void>> m_workers;  // kind -> token held by its busy worker
    bool m_paused = false;
    bool m_stopRequested = false;  // the user stopped; the service's pause notice confirms it
    bool m_resumeAllowed = false;  // the service's resume notice may resume the run
    int m_progressOffset = 0;
    QMap<int, int> m_capitalStages;  // data code -> period of the stages still to run
};

}  // namespace DM
