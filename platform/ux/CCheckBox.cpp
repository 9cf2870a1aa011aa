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
    themeChanged();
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
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_CHECK_BOX));
}

}  // namespace UX
