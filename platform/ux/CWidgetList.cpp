/*
 * Wraps a QBoxLayout whose direction is fixed at construction. The public add methods for widgets
 * meet in addWidget, which applies the hidden-space option and turns the anchor into a Qt
 * alignment across the list, while spaces go straight to the layout.
 */
#include "ux/CWidgetList.h"

#include <QSizePolicy>

#include "ux/WidgetUtil.h"

namespace UX {

CWidgetList::CWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CBaseWidget(QString(), false, parent),
      m_orientation(orientation),
      m_layout(new QBoxLayout(
          orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
{
    // Replaces the style's default spacing and margins, so children touch until setSpacing or
    // setMargin is called.
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

CWidgetList::~CWidgetList() = default;

void CWidgetList::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void CWidgetList::setMargin(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void CWidgetList::addFixedWidget(QWidget* w, int anchor, bool keepSpaceWhenHidden)
{
    addWidget(w, 0, anchor, keepSpaceWhenHidden);
}

void CWidgetList::addStretchWidget(QWidget* w, int stretch, int anchor, bool keepSpaceWhenHidden)
{
    addWidget(w, stretch, anchor, keepSpaceWhenHidden);
}

void CWidgetList::addFixedSpace(int size)
{
    m_layout->addSpacing(size);
}

void CWidgetList::addStretchSpace(int stretch)
{
    m_layout->addStretch(stretch);
}

bool CWidgetList::removeWidget(QWidget* w)
{
    // indexOf gives -1 for a widget that is not in this layout.
    if (!w || m_layout->indexOf(w) < 0)
        return false;
    m_layout->removeWidget(w);
    return true;
}

void CWidgetList::addWidget(QWidget* w, int stretch, int anchor, bool keepSpaceWhenHidden)
{
    if (!w)
        return;
    // The qualifier is required: the bool parameter hides the function of the same name.
    if (keepSpaceWhenHidden)
        UX::keepSpaceWhenHidden(w);
    m_layout->addWidget(w, stretch, alignmentFor(anchor));
}

Qt::Alignment CWidgetList::alignmentFor(int anchor) const
{
    // Alignment acts across the list, so ANCHOR_END gives AlignBottom in a row but AlignRight in a
    // column.
    const bool across = m_orientation == Qt::Horizontal;  // across = vertical placement
    switch (anchor) {
        case ANCHOR_BEGIN:
            return across ? Qt::AlignTop : Qt::AlignLeft;
        case ANCHOR_CENTER:
            return across ? Qt::AlignVCenter : Qt::AlignHCenter;
        case ANCHOR_END:
            return across ? Qt::AlignBottom : Qt::AlignRight;
        default:
            // ANCHOR_FILL and unknown values end here; with no alignment the layout lets the
            // widget fill its cell.
            return Qt::Alignment();
    }
}

}  // namespace UX
