#include "ux/CCheckBox.h"

#include "ux/CStyleSheetCenter.h"
#include "ux/EventId.h"

namespace UX {

CCheckBox::CCheckBox(int id, const QString& name, const QString& text, QWidget* parent)
    : CEventWidgetT<QCheckBox>(parent), m_id(id), m_sheet(this, CDeferredStyleSheet::kInView, [] {
          return CStyleSheetCenter::getStyle(STYLE_CHECK_BOX);
      })
{
    if (!name.isEmpty())
        setObjectName(name);
    setText(text);
    // clicked() comes from user interaction only, never from setChecked().
    m_clicked = connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        deliverEvent(EVENT_CHECKBOX_TOGGLED, m_id, checked ? 1 : 0, this->text(),
                     static_cast<QWidget*>(this));
    });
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
    m_sheet.themeChanged();
}

bool CCheckBox::event(QEvent* e)
{
    m_sheet.widgetEvent(e);
    return CEventWidgetT<QCheckBox>::event(e);
}

void CCheckBox::setVisible(bool visible)
{
    m_sheet.widgetSetVisible(visible);
    CEventWidgetT<QCheckBox>::setVisible(visible);
}

QSize CCheckBox::sizeHint() const
{
    m_sheet.widgetSized();
    return CEventWidgetT<QCheckBox>::sizeHint();
}

QSize CCheckBox::minimumSizeHint() const
{
    m_sheet.widgetSized();
    return CEventWidgetT<QCheckBox>::minimumSizeHint();
}

}  // namespace UX
