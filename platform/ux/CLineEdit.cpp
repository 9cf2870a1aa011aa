/*
 * Turns the user's edits into events for the parent deliverer and takes its style from the style
 * sheet centre.
 */
#include "ux/CLineEdit.h"

#include "ux/CStyleSheetCenter.h"
#include "ux/EventId.h"

namespace UX {

CLineEdit::CLineEdit(int id, QWidget* parent, bool clearButton)
    : CEventWidgetT<QLineEdit>(parent), m_id(id)
{
    setClearButtonEnabled(clearButton);
    // The id is read at each edit, so a later setId() takes effect.
    m_edited = connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        deliverEvent(EVENT_CONSUMED_3168, m_id, text.size(), text, static_cast<QWidget*>(this));
    });
    themeChanged();
}

CLineEdit::~CLineEdit()
{
    disconnect(m_edited);
}

void CLineEdit::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_LINE_EDIT));
}

}  // namespace UX
