#pragma once

#include <mutex>

namespace DM {

class CFastDownloadDataWidget;

// What a library callback holds of its fast-download widget: the widget while it lives,
// null once it is gone. The lock spans the check and the hand-over of a report, so a
// widget can never be destroyed between the two.
struct CFastDownloadLink
{
    explicit CFastDownloadLink(CFastDownloadDataWidget* w) : widget(w) {}

    void detach()
    {
        std::lock_guard<std::mutex> lock(mutex);
        widget = nullptr;
    }

    std::mutex mutex;
    CFastDownloadDataWidget* widget;
};

}  // namespace DM
