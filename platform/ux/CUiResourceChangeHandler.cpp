/*
 * Keeps a set of the live change handlers and calls a virtual hook on them when the theme or the
 * scale changes. Construction enters an object in the set and destruction takes it out, so no
 * separate registration is needed. A scale change runs scaleChanged, which by default ends in
 * themeChanged and so in a repaint.
 */
#include "ux/CUiResourceChangeHandler.h"

#include <QWidget>
#include <set>
#include <vector>

#include "ux/CUiResource.h"

namespace UX {

namespace {

// Leaked on purpose: handlers may outlive static destruction at exit.
std::set<CUiResourceChangeHandler*>& registry()
{
    static auto* handlers = new std::set<CUiResourceChangeHandler*>;
    return *handlers;
}

template <class F>
void forEachHandler(F f)
{
    // A hook may create or destroy handlers; visit a snapshot and skip the gone.
    const std::vector<CUiResourceChangeHandler*> snapshot(registry().begin(), registry().end());
    for (CUiResourceChangeHandler* h : snapshot) {
        // Looked up anew before each call, as an earlier hook may have deleted h. Handlers created
        // during the round are not in the snapshot and wait for the next change.
        if (registry().count(h))
            f(h);
    }
}

}  // namespace

CUiResourceChangeHandler::CUiResourceChangeHandler()
{
    registry().insert(this);
}

CUiResourceChangeHandler::~CUiResourceChangeHandler()
{
    registry().erase(this);
}

void CUiResourceChangeHandler::setFixFont()
{
    // A cross cast: it succeeds when the complete object also derives from QWidget.
    if (auto* w = dynamic_cast<QWidget*>(this)) {
        w->setFont(CUiResource::getFont(QStringLiteral("fnt_default_normal_fix")));
        m_fixFont = true;
    }
}

void CUiResourceChangeHandler::themeChanged()
{
    if (auto* w = dynamic_cast<QWidget*>(this))
        w->update();
}

void CUiResourceChangeHandler::scaleChanged()
{
    if (m_fixFont) {
        if (auto* w = dynamic_cast<QWidget*>(this))
            w->setFont(CUiResource::getFont(QStringLiteral("fnt_default_normal_fix")));
    }
    themeChanged();
}

void CUiResourceChangeHandler::notifyThemeChanged()
{
    forEachHandler([](CUiResourceChangeHandler* h) { h->themeChanged(); });
}

void CUiResourceChangeHandler::notifyScaleChanged()
{
    forEachHandler([](CUiResourceChangeHandler* h) { h->scaleChanged(); });
}

}  // namespace UX
