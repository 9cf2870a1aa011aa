#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class QEvent;
class QObject;

namespace DM {

struct CReportGateState;

// What a data-service callback holds of its owner: a weak token and the run it was made
// for. It never dereferences the owner itself; it asks the gate whether its report is still
// wanted and hands the report over to the owner's thread. Copyable, usable from any thread.
class CReportTicket final
{
public:
    CReportTicket() = default;  // wants nothing

    // The run this ticket belongs to; 0 for a ticket that never wanted anything.
    qint64 run() const { return m_run; }

    // Whether the owner still lives and this ticket's run is still its current run. Any
    // thread; the answer may be out of date the moment it is given, so a delivery checks
    // again on arrival.
    bool wanted() const;

    // Queues fn to the owner's thread. It runs there only if the ticket is still wanted
    // when it arrives; a call whose owner is gone by then is dropped with it. False when
    // nothing was queued. Always queued, also from the owner's own thread, so reports keep
    // their order.
    bool post(std::function<void()> fn) const;

    // Posts the event to the owner, which takes it; the owner checks the run on arrival
    // (CReportGate::isCurrent). Without a wanted ticket the event is deleted and false
    // returned.
    bool postEvent(QEvent* event) const;

private:
    friend class CReportGate;
    CReportTicket(std::weak_ptr<CReportGateState> state, qint64 run);

    std::weak_ptr<CReportGateState> m_state;
    qint64 m_run = 0;
};

// One gate per owner of data-service callbacks (a widget or the engine), kept as its member
// so it closes before the owner's QObject part is destroyed. The owner begins a run, hands
// the run's ticket to the callbacks and ends the run when it stops caring; reports of an
// ended or earlier run, or of an owner that is gone, are dropped. Liveness is a token and a
// run number that are never reused, never the owner's address. The owner's thread alone
// begins and ends runs.
class CReportGate final
{
    Q_DISABLE_COPY(CReportGate)

public:
    explicit CReportGate(QObject* owner);
    ~CReportGate();

    // Starts a new run: every earlier ticket is stale from now on.
    CReportTicket beginRun();
    // No run is current any more: every ticket is stale.
    void endRun();

    // The current run's ticket (one that wants nothing when no run is current).
    CReportTicket ticket() const;
    // The current run, 0 when none.
    qint64 currentRun() const;
    // Whether `run` is the current run (never true for 0).
    bool isCurrent(qint64 run) const;
    bool isCurrent(const CReportTicket& ticket) const;

private:
    std::shared_ptr<CReportGateState> m_state;
};

}  // namespace DM
