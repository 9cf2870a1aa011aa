/*
 * Delays the theme sheet of a progress bar by passing its events, visibility changes and size
 * queries to m_sheet. Each of these hooks tells m_sheet first and then calls the base class.
 */
#include "ux/CProgressBar.h"

#include "ux/CStyleSheetCenter.h"

namespace UX {

CProgressBar::CProgressBar(int id, QWidget* parent)
    : CEventWidgetT<QProgressBar>(parent),
      m_id(id),
      m_sheet(this, CDeferredStyleSheet::kInView,
              [] { return CStyleSheetCenter::getStyle(STYLE_PROGRESS_BAR); })
{
    setRange(0, 100);
    setValue(0);
}

CProgressBar::~CProgressBar() = default;

void CProgressBar::themeChanged()
{
    m_sheet.themeChanged();
}

bool CProgressBar::event(QEvent* e)
{
    m_sheet.widgetEvent(e);
    return CEventWidgetT<QProgressBar>::event(e);
}

void CProgressBar::setVisible(bool visible)
{
    m_sheet.widgetSetVisible(visible);
    CEventWidgetT<QProgressBar>::setVisible(visible);
}

// m_sheet is mutable because this const query may have to bring the sheet in before Qt measures
// the bar.
QSize CProgressBar::sizeHint() const
{
    m_sheet.widgetSized();
    return CEventWidgetT<QProgressBar>::sizeHint();
}

QSize CProgressBar::minimumSizeHint() const
{
    m_sheet.widgetSized();
    return CEventWidgetT<QProgressBar>::minimumSizeHint();
}

}  // namespace UX
