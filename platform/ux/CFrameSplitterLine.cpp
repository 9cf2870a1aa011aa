/*
 * Paints a one-pixel line through the middle of the widget, with optional text on a background
 * patch over it.
 */
#include "ux/CFrameSplitterLine.h"

#include <QPainter>

#include "ux/CUiResource.h"

namespace UX {

CFrameSplitterLine::CFrameSplitterLine(const QString& text, QWidget* parent)
    : CEventWidgetT<QFrame>(parent), m_text(text)
{
    setFrameShape(QFrame::NoFrame);
}

CFrameSplitterLine::~CFrameSplitterLine() = default;

void CFrameSplitterLine::setText(const QString& text)
{
    m_text = text;
    update();
}

void CFrameSplitterLine::themeChanged()
{
    // Colours are looked up at each paint, so a repaint is enough.
    update();
}

void CFrameSplitterLine::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e)
    QPainter p(this);
    const QColor line = CUiResource::getColor(QStringLiteral("clr_splitter_line"));
    // At 200 x 20 the line is a row at y = 10; a square widget gets a vertical line.
    const bool horizontal = width() > height();
    if (horizontal)
        p.fillRect(QRect(0, height() / 2, width(), 1), line);
    else
        p.fillRect(QRect(width() / 2, 0, 1, height()), line);
    if (m_text.isEmpty())
        return;
    const QRect textRect = fontMetrics().boundingRect(m_text).adjusted(-4, 0, 4, 0);
    // Only the size of the text's bounding rectangle is used, because its origin is relative to
    // the baseline.
    QRect box(QPoint(0, 0), textRect.size());
    box.moveCenter(rect().center());
    p.fillRect(box, CUiResource::getColor(QStringLiteral("clr_background")));
    p.setPen(CUiResource::getColor(QStringLiteral("clr_text_default")));
    p.drawText(box, Qt::AlignCenter, m_text);
}

}  // namespace UX
