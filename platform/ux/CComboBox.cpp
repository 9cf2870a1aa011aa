#include "ux/CComboBox.h"

#include <QAbstractItemView>

#include "ux/CStyleSheetCenter.h"
#include "ux/EventId.h"

namespace UX {

CComboBox::CComboBox(int id, QWidget* parent) : CEventWidgetT<QComboBox>(parent), m_id(id)
{
    m_changed =
        connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
            deliverEvent(EVENT_COMBOBOX_CHANGED, m_id, index, currentText(),
                         static_cast<QWidget*>(this));
        });
    themeChanged();
}

CComboBox::~CComboBox()
{
    disconnect(m_changed);
}

bool CComboBox::hasPopup() const
{
    // The popup is a child window Qt builds on first need.
    for (const QObject* child : children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return true;
    }
    return false;
}

void CComboBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        // Qt builds the popup on a font change only to hand it the font (a
        // popup costs about a millisecond, and most are never opened); size
        // hints not computed yet need no dropping.
        if (!m_sized && !isEditable() && !hasPopup()) {
            m_popupFontPending = true;
            QWidget::changeEvent(e);
            return;
        }
        m_popupFontPending = false;
    }
    CEventWidgetT<QComboBox>::changeEvent(e);
}

void CComboBox::showPopup()
{
    if (m_popupFontPending) {
        m_popupFontPending = false;
        // What the font change gives a built popup: under a style sheet a
        // popup window does not inherit the box's font.
        view()->window()->setFont(font());
        view()->doItemsLayout();
    }
    CEventWidgetT<QComboBox>::showPopup();
}

QSize CComboBox::sizeHint() const
{
    m_sized = true;
    return CEventWidgetT<QComboBox>::sizeHint();
}

QSize CComboBox::minimumSizeHint() const
{
    m_sized = true;
    return CEventWidgetT<QComboBox>::minimumSizeHint();
}

void CComboBox::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_COMBO_BOX));
}

}  // namespace UX
