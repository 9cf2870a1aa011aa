/*
 * Decides when a widget's held-back style sheet is set. The widget's own events, its size queries
 * and its parent's polish all end in apply(), which clears m_pending; from then on only
 * themeChanged() sets the sheet again. In kInView mode an event filter follows the current parent
 * while the sheet is pending.
 */
#include "ux/CDeferredStyleSheet.h"

#include <QEvent>

namespace UX {

CDeferredStyleSheet::CDeferredStyleSheet(QWidget* widget, EWhen when,
                                         std::function<QString()> sheet)
    : m_widget(widget), m_when(when), m_sheet(std::move(sheet))
{
    watchParent(true);
}

CDeferredStyleSheet::~CDeferredStyleSheet()
{
    watchParent(false);
}

bool CDeferredStyleSheet::isKeptHidden() const
{
    // Both flags are needed: a new child that was never shown is hidden too, but not by an
    // explicit call.
    return m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           m_widget->testAttribute(Qt::WA_WState_Hidden);
}

void CDeferredStyleSheet::watchParent(bool on)
{
    QWidget* parent = on && m_when == kInView && m_pending && !isKeptHidden()
                          ? m_widget->parentWidget()
                          : nullptr;
    if (parent == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = parent;
    if (parent)
        parent->installEventFilter(this);
}

void CDeferredStyleSheet::apply()
{
    // Cleared before the sheet is set, because setStyleSheet() can send events that come back here
    // and must find nothing pending.
    m_pending = false;
    watchParent(false);
    m_widget->setStyleSheet(m_sheet());
}

void CDeferredStyleSheet::ensure()
{
    if (m_pending)
        apply();
}

void CDeferredStyleSheet::themeChanged()
{
    if (!m_pending)
        apply();
}

void CDeferredStyleSheet::widgetEvent(QEvent* e)
{
    if (!m_pending)
        return;
    switch (e->type()) {
        case QEvent::Polish:
            // Polished all the same: the sheet comes late, at the price of a
            // second polish.
            if (m_when == kInView ? !isKeptHidden() : m_widget->isVisible())
                apply();
            break;
        case QEvent::Show:
            apply();
            break;
        // The filter leaves the old parent here and goes to the new one at ParentChange.
        case QEvent::ParentAboutToChange:
            watchParent(false);
            break;
        case QEvent::ParentChange:
            watchParent(true);
            break;
        default:
            break;
    }
}

void CDeferredStyleSheet::widgetSetVisible(bool visible)
{
    if (!m_pending || m_when != kInView)
        return;
    if (visible)
        apply();
    else
        watchParent(false);
}

void CDeferredStyleSheet::widgetSized()
{
    if (m_pending && (m_when == kInView || m_widget->isVisible()))
        apply();
}

bool CDeferredStyleSheet::eventFilter(QObject* watched, QEvent* e)
{
    // The parent's polish comes before the control's own: a sheet set now
    // costs no second polish.
    if (e->type() == QEvent::Polish && watched == m_watched && m_pending && !isKeptHidden())
        apply();
    // The parent must still receive its own event.
    return false;
}

}  // namespace UX
