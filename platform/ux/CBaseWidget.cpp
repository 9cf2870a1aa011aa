/*
 * Sizes a widget from the inner widget it holds and paints an optional themed background. Both
 * setters record the inner widget beside the template's own private copy, then call
 * updateGeometry() so a parent layout asks for the hints again.
 */
#include "ux/CBaseWidget.h"

#include <QPalette>

#include "ux/CUiResource.h"

namespace UX {

CBaseWidget::CBaseWidget(const QString& objectName, bool drawBackground, QWidget* parent)
    : CEventWidgetT<QWidget>(parent), m_drawBackground(drawBackground)
{
    setObjectName(objectName);
    applyBackground();
}

CBaseWidget::CBaseWidget(QWidget* parent) : CBaseWidget(QString(), false, parent) {}

CBaseWidget::~CBaseWidget() = default;

void CBaseWidget::setInnerStretchWidget(QWidget* w, int left, int top, int right, int bottom)
{
    CEventWidgetT<QWidget>::setInnerStretchWidget(w, left, top, right, bottom);
    m_sizedInner = w;
    m_innerMargins = QMargins(left, top, right, bottom);
    m_innerStretched = true;
    updateGeometry();
}

void CBaseWidget::setInnerFixWidget(QWidget* w)
{
    CEventWidgetT<QWidget>::setInnerFixWidget(w);
    m_sizedInner = w;
    m_innerMargins = QMargins();
    m_innerStretched = false;
    updateGeometry();
}

QSize CBaseWidget::sizeHint() const
{
    if (QWidget* w = m_sizedInner.data()) {
        // Stretched with hint 100x40 and margins 8, 4, 8, 4, this gives 116x48; a fixed widget
        // counts with its actual size.
        const QSize s = m_innerStretched ? w->sizeHint() : w->size();
        return s.grownBy(m_innerMargins);
    }
    return QWidget::sizeHint();
}

QSize CBaseWidget::minimumSizeHint() const
{
    if (QWidget* w = m_sizedInner.data()) {
        if (!m_innerStretched)
            return QSize(0, 0);
        // A widget without a layout may hint -1x-1; expandedTo lifts that to its explicit minimum,
        // 0x0 by default.
        QSize s = w->minimumSizeHint().expandedTo(w->minimumSize());
        return s.grownBy(m_innerMargins);
    }
    return QWidget::minimumSizeHint();
}

void CBaseWidget::themeChanged()
{
    // The palette stores a resolved colour, so it must be looked up again.
    applyBackground();
    update();
}

void CBaseWidget::applyBackground()
{
    if (!m_drawBackground)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CUiResource::getColor(QStringLiteral("clr_background")));
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace UX
