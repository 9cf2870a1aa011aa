/*
 * Reports a state change made by a click in two steps: nextCheckState() notes whether the click
 * changed the state, and the clicked() handler delivers the event if it did.
 */
#include "ux/CRadioButton.h"

#include "ux/CStyleSheetCenter.h"
#include "ux/EventId.h"

namespace UX {

CRadioButton::CRadioButton(int id, const QString& text, QWidget* parent)
    : CEventWidgetT<QRadioButton>(parent), m_id(id)
{
    setText(text);
    m_clicked = connect(this, &QRadioButton::clicked, this, [this](bool checked) {
        if (!m_userChanged)
            return;
        // Reset here because Qt skips nextCheckState() when the checked radio of a group is
        // clicked but still emits clicked(); a stale true would send a second event.
        m_userChanged = false;
        deliverEvent(EVENT_RADIO_TOGGLED, m_id, checked ? 1 : 0, this->text(),
                     static_cast<QWidget*>(this));
    });
    themeChanged();
}

CRadioButton::CRadioButton(int id, QWidget* parent) : CRadioButton(id, QString(), parent) {}

CRadioButton::~CRadioButton()
{
    disconnect(m_clicked);
}

void CRadioButton::nextCheckState()
{
    // Only the click path calls this, right before clicked().
    const bool before = isChecked();
    QRadioButton::nextCheckState();
    m_userChanged = isChecked() != before;
}

void CRadioButton::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_RADIO_BUTTON));
}

}  // namespace UX
