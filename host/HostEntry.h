#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class HostWindow;

// One thing the host can open: a dialog or widget of the module. Each entry lives in a
// file of its own (host/entry_*.cpp) and registers itself with HOST_ENTRY, so that the
// window, the tour and the message forwarding learn about it without a central list.
struct HostEntry
{
    int order = 0;            // place of the button in the window and of the shot in the tour
    QString title;            // button text
    QString shotName;         // file name stem of the tour screenshot
    // Builds the dialog or widget; the host shows it. Parent is the host window.
    std::function<QWidget*(HostWindow& host)> open;
    // Optional: drives the opened widget for the tour, taking extra shots through shoot().
    std::function<void(HostWindow& host, QWidget* opened,
                       const std::function<void(const QString& name)>& shoot)>
        tour;
};

std::vector<HostEntry>& hostEntries();

// The tour's hands: a framework control of w found the way a user sees it, by kind and id.
template <class T>
T* hostControl(QWidget* w, int id)
{
    for (T* c : w->findChildren<T*>())
        if (c->id() == id)
            return c;
    return nullptr;
}

struct HostEntryRegistrar
{
    explicit HostEntryRegistrar(HostEntry entry) { hostEntries().push_back(std::move(entry)); }
};

#define HOST_ENTRY_CAT2(a, b) a##b
#define HOST_ENTRY_CAT(a, b) HOST_ENTRY_CAT2(a, b)
#define HOST_ENTRY(...) \
    static HostEntryRegistrar HOST_ENTRY_CAT(s_hostEntry, __LINE__)(HostEntry{__VA_ARGS__})

// Start-up and shut-down steps of the host (e.g. the engine's start-up run and release()).
using HostHook = std::function<void(HostWindow& host)>;
std::vector<HostHook>& hostStartupHooks();
std::vector<HostHook>& hostShutdownHooks();

struct HostHookRegistrar
{
    HostHookRegistrar(bool startup, HostHook hook)
    {
        (startup ? hostStartupHooks() : hostShutdownHooks()).push_back(std::move(hook));
    }
};

#define HOST_STARTUP(fn) static HostHookRegistrar HOST_ENTRY_CAT(s_hostHook, __LINE__)(true, fn)
#define HOST_SHUTDOWN(fn) static HostHookRegistrar HOST_ENTRY_CAT(s_hostHook, __LINE__)(false, fn)
