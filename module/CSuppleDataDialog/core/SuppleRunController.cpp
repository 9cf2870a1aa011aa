#include "module/CSuppleDataDialog/core/SuppleRunController.h"

#include <QEvent>
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

#include "client/CIndexCustomEvent.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleRequestBuild.h"
#include "module/CSuppleDataDialog/core/SuppleRunRules.h"
#include "module/CSuppleDataDialog/core/SuppleServiceMessage.h"
#include "module/core/ReceiveMsgCode.h"
#include "module/core/SuppleMentField.h"

namespace DM {

// Shared by the controller and every callback it made, so a late callback finds it intact.
// One plain lock per report, and under it the run check: the gate's own check takes its
// token, which the owner's thread shares, and that costs more than the rest of a report. The
// gate still carries every event and the owner checks the run on arrival. Texts stay library
// bytes until the owner's thread takes them.
struct CSuppleReportSlot
{
    explicit CSuppleReportSlot(int type) : eventType(type) {}

    const int eventType;
    std::mutex mutex;
    CSuppleReport latest;
    bool queued = false;  // an event is on its way
    bool filled = false;
    bool final = false;  // a failure or the end of the run
    int count = 0;       // counted reports of the run
    int expected = 0;
    qint64 run = 0;  // the current run of the owner, 0 when none or when the owner is gone
    std::atomic<bool> hooked{false};
    std::function<void()> hook;  // under mutex

    void offer(const CReportTicket& ticket, int total, int done, const std::string& message,
               const std::string& extra, bool hookable)
    {
        std::function<void()> onReport;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (ticket.run() != run)
                return;  // an ended or earlier run, or the owner is gone
            store(ticket, total, done, message, extra);
            if (hookable && hooked.load(std::memory_order_relaxed))
                onReport = hook;
        }
        if (onReport)
            ticket.post(std::move(onReport));
    }

    // Counted reports: one per report against the run's expected number. The count when
    // this report completes it, else -1.
    int offerCounted(const CReportTicket& ticket, int a, const std::string& message,
                     const std::string& extra)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (ticket.run() != run)
            return -1;
        if (a == -1) {
            store(ticket, -1, 0, message, extra);
            return -1;
        }
        const int done = countSuppleReport(count, expected);
        store(ticket, expected, done, message, extra);
        return done == expected ? done : -1;
    }

private:
    void store(const CReportTicket& ticket, int total, int done, const std::string& message,
               const std::string& extra)
    {
        if (filled && final && latest.run == ticket.run())
            return;  // the run's end is on its way; nothing may replace it
        filled = true;
        final = total == -1 || total == done;
        latest.run = ticket.run();
        latest.total = total;
        latest.done = done;
        latest.message.assign(message);
        latest.extra.assign(extra);
        if (queued)
            return;
        queued = ticket.postEvent(new CIndexCustomEvent(eventType, total, QString(), QString(),
                                                        runIdToEventPointer(ticket.run())));
    }
};

CSuppleRunController::CSuppleRunController(QObject* owner, int eventType)
    : m_gate(owner), m_slot(std::make_shared<CSuppleReportSlot>(eventType))
{}

CSuppleRunController::~CSuppleRunController()
{
    endRun();
}

void CSuppleRunController::beginRun(int kind, int expected, bool hasRange)
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    m_slot->run = m_gate.beginRun().run();
    m_runKind = kind;
    m_runExpected = expected;
    m_runHasRange = hasRange;
    m_slot->count = 0;
    m_slot->expected = expected;
}

void CSuppleRunController::endRun()
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    m_slot->run = 0;
    m_gate.endRun();
}

qint64 CSuppleRunController::runId() const
{
    return m_gate.currentRun();
}

bool CSuppleRunController::isCurrent(qint64 run) const
{
    return m_gate.isCurrent(run);
}

rv::HistoryDataCallback CSuppleRunController::historyCallback(const std::string& key) const
{
    return [ticket = m_gate.ticket(), slot = m_slot, key](int a, int b, std::string text) {
        slot->offer(ticket, a, b, text, key, true);
    };
}

rv::HistoryDataCallback CSuppleRunController::sectorCallback(std::shared_ptr<void> busy) const
{
    auto token = std::make_shared<std::shared_ptr<void>>(std::move(busy));
    return [ticket = m_gate.ticket(), slot = m_slot, token](int a, int b, std::string text) {
        slot->offer(ticket, a, b, text, text, false);
        if (a == -1 || a == b)
            token->reset();  // the last report: the download is over
    };
}

rv::HistoryDataCallback CSuppleRunController::turnoverCallback() const
{
    return [ticket = m_gate.ticket(), slot = m_slot](int a, int, std::string text) {
        slot->offerCounted(ticket, a, text, std::string());
    };
}

rv::FinanceDataCallback CSuppleRunController::financeCallback(std::shared_ptr<void> keepAlive,
                                                              std::function<void()> onAllDone) const
{
    return [ticket = m_gate.ticket(), slot = m_slot, keepAlive, onAllDone](
               int a, int, std::string first, std::string second) {
        // Not under the slot's lock: the library may take its own.
        if (slot->offerCounted(ticket, a, second, first) >= 0 && onAllDone)
            onAllDone();
    };
}

void CSuppleRunController::report(int total, int done, const std::string& message,
                                  const std::string& extra, bool hookable) const
{
    m_slot->offer(m_gate.ticket(), total, done, message, extra, hookable);
}

void CSuppleRunController::reportCounted(int a, const std::string& message,
                                         const std::string& extra) const
{
    m_slot->offerCounted(m_gate.ticket(), a, message, extra);
}

bool CSuppleRunController::takeReport(CSuppleReport& out)
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    const bool filled = m_slot->filled;
    m_slot->queued = false;
    m_slot->filled = false;
    if (!filled)
        return false;
    out.run = m_slot->latest.run;
    out.total = m_slot->latest.total;
    out.done = m_slot->latest.done;
    out.message.swap(m_slot->latest.message);
    out.extra.swap(m_slot->latest.extra);
    return true;
}

void CSuppleRunController::setReportHook(std::function<void()> onReport)
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    m_slot->hook = std::move(onReport);
    m_slot->hooked.store(true, std::memory_order_relaxed);
}

void CSuppleRunController::clearReportHook()
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    m_slot->hooked.store(false, std::memory_order_relaxed);
    m_slot->hook = nullptr;
}

std::shared_ptr<void> CSuppleRunController::claimWorker(int kind)
{
    auto token = std::make_shared<int>(0);
    m_workers[kind] = token;
    return token;
}

bool CSuppleRunController::workerBusy(int kind) const
{
    const auto it = m_workers.find(kind);
    return it != m_workers.end() && !it->second.expired();
}

bool CSuppleRunController::pressStart()
{
    m_stopRequested = false;
    m_resumeAllowed = true;
    if (!m_paused)
        return false;
    // The service goes on with the download it paused; its reports count on from the
    // progress offset.
    m_paused = false;
    return true;
}

bool CSuppleRunController::takeCapitalStage(int& dataCode, qint64& period)
{
    return takeFirstCapitalStage(m_capitalStages, dataCode, period);
}

CSuppleProgressStep CSuppleRunController::readReport(const CSuppleReport& report)
{
    const bool stagesLeft =
        m_runKind == SUPPLEMENT_FIELD_HSGT_CAPITAL && !m_capitalStages.isEmpty();
    const CSuppleProgressStep step =
        readSuppleProgress(report.total, report.done, m_progressOffset, stagesLeft);
    if (step.end == ESuppleProgressEnd::NextStage)
        m_progressOffset = 0;
    return step;
}

void CSuppleRunController::runOver()
{
    m_progressOffset = 0;
    m_paused = false;
}

std::optional<int> CSuppleRunController::kindToStop(bool downloading, int shownKind) const
{
    // The downloader is shared with the fast-download widget and the scheme engine: stop
    // only what this run uses.
    if (downloading || m_paused)
        return m_runKind;
    if (suppleKindStaysIdle(shownKind) && workerBusy(shownKind) &&
        suppleStopRule(shownKind).call != ESuppleStopCall::Downloader)
        return shownKind;
    return std::nullopt;
}

void CSuppleRunController::stopped()
{
    m_stopRequested = true;
    m_paused = false;
    m_progressOffset = 0;
}

ESuppleNotice CSuppleRunController::serviceNotice(int code, bool downloading)
{
    if (code == RECEIVE_MSG_RESUME)
        return m_resumeAllowed && m_paused ? ESuppleNotice::Resume : ESuppleNotice::None;
    if (!downloading && !m_paused) {
        // No download of this owner to pause: the notice is someone else's.
        if (code == RECEIVE_MSG_PAUSED) {
            m_resumeAllowed = false;
            m_stopRequested = false;
        }
        return ESuppleNotice::None;
    }
    m_paused = true;
    if (code == RECEIVE_MSG_DISCONNECTED)
        return ESuppleNotice::Disconnected;
    if (code != RECEIVE_MSG_PAUSED)
        return ESuppleNotice::Other;
    m_resumeAllowed = false;
    if (m_stopRequested) {
        m_stopRequested = false;
        m_paused = false;
        return ESuppleNotice::StopConfirmed;
    }
    return ESuppleNotice::Paused;
}

ESupplePauseLook CSuppleRunController::pausedAt(const CSupplePausePosition& pos)
{
    if (!pos.named) {
        m_paused = false;
        return ESupplePauseLook::Ended;
    }
    m_progressOffset += pos.skipped;
    if (pos.found)
        return ESupplePauseLook::Paused;
    m_paused = false;
    return ESupplePauseLook::Idle;
}

CSuppleNoticeLook suppleNoticeLook(ESuppleNotice notice)
{
    CSuppleNoticeLook look;
    switch (notice) {
        case ESuppleNotice::None:
        case ESuppleNotice::Resume:
            break;
        case ESuppleNotice::StopConfirmed:
            look.alert = true;
            break;
        case ESuppleNotice::Disconnected:
            // A lost connection names no position: the download stays paused until the
            // service reports again.
            look = {true, true, QStringLiteral("当前未与服务器连接,请检查网络状态!"), false};
            break;
        case ESuppleNotice::Paused:
            look = {true, true, QStringLiteral("暂停补充"), true};
            break;
        case ESuppleNotice::Other:
            look = {true, true, QString(), true};
            break;
    }
    return look;
}

}  // namespace DM
