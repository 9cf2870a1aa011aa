#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "ux/CCheckBox.h"
#include "ux/CMediumNormalButton.h"

namespace test {

// Processes events until pred holds or timeoutMs passed; gives pred's last answer.
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs the queued calls that are already posted.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The framework controls of a fast-download widget, found by kind and id as a user sees
// them (check box and button ids overlap).
// Control ids of the widget's check boxes and buttons (check boxes and buttons share
// some numbers, which is why the tests look them up by type).
namespace fastid {
enum EFastBoxId {
    kTick = 0,
    kMin1 = 1,
    kMin5 = 2,
    kDay = 3,
    kNonDate = 5,
    kRepeat = 6,
    kTimed = 7,
    kConvert = 8,
    kIncremental = 10
};
enum EFastButtonId { kPickButton = 4, kStartButton = 5, kAllButton = 7, kClearButton = 8 };
}  // namespace fastid

inline UX::CCheckBox* fastBox(DM::CFastDownloadDataWidget& w, int id)
{
    for (auto* b : w.findChildren<UX::CCheckBox*>())
        if (b->id() == id)
            return b;
    return nullptr;
}

inline UX::CMediumNormalButton* fastButton(DM::CFastDownloadDataWidget& w, int id)
{
    for (auto* b : w.findChildren<UX::CMediumNormalButton*>())
        if (b->id() == id)
            return b;
    return nullptr;
}

}  // namespace test
