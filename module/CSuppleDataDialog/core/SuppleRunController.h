#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "datasource/DataSourceCallbacks.h"
#include "module/core/ReportGate.h"

class QObject;

// The data-centre run without its widget: the current run (its id, kind, expected count and
// range), the data-source callbacks bound to it, the coalescing of their reports into at most
// one posted event, and the table of busy workers. Callbacks never touch the widget: they hold
// the run's ticket and the shared report slot, and a report of an ended run, or of a widget
// that is gone, is dropped.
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

private:
    CReportGate m_gate;
    std::shared_ptr<CSuppleReportSlot> m_slot;
    int m_runKind = -1;
    int m_runExpected = 0;
    bool m_runHasRange = false;
    std::map<int, std::weak_ptr<void>> m_workers;  // kind -> token held by its busy worker
};

}  // namespace DM
