#include "tests/support/EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace test {

bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents leaves deleteLater() to the loop that posted it; a wait for an
        // object to go must deliver it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What we wait for may come from another thread without an event: let it run.
        QThread::msleep(1);
    }
    return true;
}

void flushEvents()
{
    // Each round delivers what the previous one posted; chains in the module are short.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace test
