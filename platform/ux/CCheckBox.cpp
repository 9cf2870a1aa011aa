/*
 * Delays the style sheet of a check box until it is needed and reports user clicks up the event
 * chain. While the sheet is pending, the box filters its parent's events for the polish; its own
 * polish, a show or a size query are the other triggers. All of them end in applyTheme(), which
 * clears the pending flag and stops the watching.
 */
#include "ux/CCheckBox.h"

#include "ux/CStyleSheetCenter.h"
#include "ux/EventId.h"

namespace UX {

CCheckBox::CCheckBox(int id, const QString& name, const QString& text, QWidget* parent)
    : CEventWidgetT<QCheckBox>(parent), m_id(id)
{
    if (!name.isEmpty())
        setObjectName(name);
    setText(text);
    // clicked() comes from user interaction only, never from setChecked().
    m_clicked = connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        deliverEvent(EVENT_CHECKBOX_TOGGLED, m_id, checked ? 1 : 0, this->text(),
                     static_cast<QWidget*>(this));
    });
    watchParent(true);
}

CCheckBox::CCheckBox(int id, const QString& text, QWidget* parent)
    : CCheckBox(id, QString(), text, parent)
{}

CCheckBox::CCheckBox(int id, QWidget* parent) : CCheckBox(id, QString(), QString(), parent) {}

CCheckBox::~CCheckBox()
{
    disconnect(m_clicked);
}

void CCheckBox::themeChanged()
{
    // A box still waiting for its sheet takes the theme current when it does.
    if (!m_themePending)
        applyTheme();
}

void CCheckBox::applyTheme()
{
    // Cleared first, so an event or size query that setStyleSheet() sets off finds nothing pending
    // and cannot enter here again.
    m_themePending = false;
    watchParent(false);
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_CHECK_BOX));
}

bool CCheckBox::isKeptHidden() const
{
    // A new child is hidden too, but without the explicit flag; only hide() or setVisible(false)
    // sets both, so a box that will appear with its parent does not count.
    return testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
}

void CCheckBox::watchParent(bool on)
{
    if (QWidget* parent = parentWidget()) {
        if (on && m_themePending && !isKeptHidden())
            parent->installEventFilter(this);
        else
            parent->removeEventFilter(this);
    }
}

bool CCheckBox::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Polish && watched == parentWidget() && m_themePending &&
        !isKeptHidden())
        applyTheme();
    return CEventWidgetT<QCheckBox>::eventFilter(watched, e);
}

void CCheckBox::ensureThemed() const
{
    if (m_themePending)
        const_cast<CCheckBox*>(this)->applyTheme();
}

bool CCheckBox::event(QEvent* e)
{
    switch (e->type()) {
        case QEvent::Polish:
            // A parent being shown polishes every child; one kept hidden waits.
            if (!isKeptHidden())
                ensureThemed();
            break;
        case QEvent::ParentAboutToChange:
            // parentWidget() is still the old parent here and already the new one at ParentChange,
            // so the filter moves along with the box.
            watchParent(false);
            break;
        case QEvent::ParentChange:
            watchParent(true);
            break;
        default:
            break;
    }
    return CEventWidgetT<QCheckBox>::event(e);
}

void CCheckBox::setVisible(bool visible)
{
    if (visible)
        ensureThemed();
    CEventWidgetT<QCheckBox>::setVisible(visible);
    // No watch is needed after hiding: a later setVisible(true) sets the sheet itself.
    if (!visible)
        watchParent(false);
}

QSize CCheckBox::sizeHint() const
{
    ensureThemed();
    return CEventWidgetT<QCheckBox>::sizeHint();
}

QSize CCheckBox::minimumSizeHint() const
{
    ensureThemed();
    return CEventWidgetT<QCheckBox>::minimumSizeHint();
}

}  // namespace UX
