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

void CComboBox::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_COMBO_BOX));
}

}  // namespace UX
