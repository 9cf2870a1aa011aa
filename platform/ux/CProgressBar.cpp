#include "ux/CProgressBar.h"

#include "ux/CStyleSheetCenter.h"

namespace UX {

CProgressBar::CProgressBar(int id, QWidget* parent) : CEventWidgetT<QProgressBar>(parent), m_id(id)
{
    setRange(0, 100);
    setValue(0);
    themeChanged();
}

CProgressBar::~CProgressBar() = default;

void CProgressBar::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_PROGRESS_BAR));
}

}  // namespace UX
