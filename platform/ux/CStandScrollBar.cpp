#include "ux/CStandScrollBar.h"

#include <QAbstractScrollArea>

#include "ux/CStyleSheetCenter.h"

namespace UX {

CStandScrollBar::CStandScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    themeChanged();
}

CStandScrollBar::~CStandScrollBar() = default;

bool CStandScrollBar::attachWidget(QWidget* container, QWidget* view, bool vertical,
                                   bool horizontal)
{
    Q_UNUSED(container)
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    if (!area)
        return false;
    // The scroll area takes ownership of bars it is given. A bar is built
    // where the area keeps its bars: built as a window and moved there, it
    // would be styled twice.
    if (vertical && !qobject_cast<CStandScrollBar*>(area->verticalScrollBar()))
        area->setVerticalScrollBar(
            new CStandScrollBar(Qt::Vertical, area->verticalScrollBar()->parentWidget()));
    if (horizontal && !qobject_cast<CStandScrollBar*>(area->horizontalScrollBar()))
        area->setHorizontalScrollBar(
            new CStandScrollBar(Qt::Horizontal, area->horizontalScrollBar()->parentWidget()));
    return true;
}

void CStandScrollBar::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_SCROLL_BAR));
}

}  // namespace UX
