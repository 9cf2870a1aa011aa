#include "module/core/ReportGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <mutex>
#include <utility>

namespace DM {

// Shared by the gate and, weakly, by its tickets. `run` is read from any thread; the owner
// pointer only under the lock, which also spans every hand-over, so the gate cannot close
// (and the owner start dying) between a ticket's check and its post.
struct CReportGateState
{
    explicit CReportGateState(QObject* o) : owner(o) {}

    std::mutex mutex;
    QObject* owner;
    std::atomic<qint64> run{0};
};

namespace {

qint64 nextRun()
{
    // Process-wide, so no two runs of any gate ever share a number. Trivially destructible:
    // a late callback at exit still finds it.
    static std::atomic<qint64> s_next{0};
    return ++s_next;
}

}  // namespace

CReportTicket::CReportTicket(std::weak_ptr<CReportGateState> state, qint64 run)
    : m_state(std::move(state)), m_run(run)
{
}

bool CReportTicket::wanted() const
{
    if (m_run == 0)
        return false;
    const std::shared_ptr<CReportGateState> state = m_state.lock();
    return state && state->run.load(std::memory_order_acquire) == m_run;
}

bool CReportTicket::post(std::function<void()> fn) const
{
    if (m_run == 0)
        return false;
    const std::shared_ptr<CReportGateState> state = m_state.lock();
    if (!state)
        return false;
    std::lock_guard<std::mutex> lock(state->mutex);
    if (!state->owner || state->run.load(std::memory_order_relaxed) != m_run)
        return false;
    // The owner is the call's context: should it be destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        state->owner,
        [ticket = *this, fn = std::move(fn)] {
            if (ticket.wanted())
                fn();
        },
        Qt::QueuedConnection);
    return true;
}

bool CReportTicket::postEvent(QEvent* event) const
{
    const std::shared_ptr<CReportGateState> state = m_run != 0 ? m_state.lock() : nullptr;
    if (state) {
        std::lock_guard<std::mutex> lock(state->mutex);
        if (state->owner && state->run.load(std::memory_order_relaxed) == m_run) {
            QCoreApplication::postEvent(state->owner, event);
            return true;
        }
    }
    delete event;
    return false;
}

CReportGate::CReportGate(QObject* owner) : m_state(std::make_shared<CReportGateState>(owner)) {}

CReportGate::~CReportGate()
{
    // Closed under the lock: a callback that is posting right now finishes before the
    // owner goes on to die, and every later one finds no owner.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->owner = nullptr;
    m_state->run.store(0, std::memory_order_release);
}

CReportTicket CReportGate::beginRun()
{
    const qint64 run = nextRun();
    m_state->run.store(run, std::memory_order_release);
    return CReportTicket(m_state, run);
}

void CReportGate::endRun()
{
    m_state->run.store(0, std::memory_order_release);
}

CReportTicket CReportGate::ticket() const
{
    const qint64 run = currentRun();
    return run != 0 ? CReportTicket(m_state, run) : CReportTicket();
}

qint64 CReportGate::currentRun() const
{
    return m_state->run.load(std::memory_order_acquire);
}

bool CReportGate::isCurrent(qint64 run) const
{
    return run != 0 && run == currentRun();
}

bool CReportGate::isCurrent(const CReportTicket& ticket) const
{
    // A ticket of another gate never counts, whatever its number.
    const std::weak_ptr<CReportGateState>& other = ticket.m_state;
    const bool same = !other.owner_before(m_state) && !m_state.owner_before(other);
    return same && isCurrent(ticket.run());
}

}  // namespace DM
