/*
 * Styles a spin box with STYLE_TIME_EDIT, whose QAbstractSpinBox selectors match a QSpinBox too.
 */
#include "ux/CSpinBox.h"

#include "ux/CStyleSheetCenter.h"

namespace UX {

CSpinBox::CSpinBox(int id, QWidget* parent) : CEventWidgetT<QSpinBox>(parent), m_id(id)
{
    themeChanged();
}

CSpinBox::~CSpinBox() = default;

void CSpinBox::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_TIME_EDIT));
}

}  // namespace UX
