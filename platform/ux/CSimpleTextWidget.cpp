/*
 * Shows a plain-text label that can be cut to a length while the full text is kept apart, and
 * rebuilds its sheet when the colour key or the theme changes.
 */
#include "ux/CSimpleTextWidget.h"

#include <algorithm>

#include "ux/CStyleSheetCenter.h"

namespace UX {

CSimpleTextWidget::CSimpleTextWidget(const QString& text, const QString& colorKey, QWidget* parent)
    : CEventWidgetT<QLabel>(parent), m_colorKey(colorKey)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setText(text);
    themeChanged();
}

CSimpleTextWidget::CSimpleTextWidget(const QString& text, QWidget* parent)
    : CSimpleTextWidget(text, QString(), parent)
{}

CSimpleTextWidget::~CSimpleTextWidget() = default;

void CSimpleTextWidget::setText(const QString& text, int maxLength)
{
    m_fullText = text;
    const int limit = std::max(0, maxLength);
    // With limit 10 a 12-character text shows its first 7 characters plus "...", 10 in all. At 3
    // or less there is no room for text and dots, so it is cut bare.
    if (text.size() > limit && limit > 3)
        QLabel::setText(text.left(limit - 3) + QStringLiteral("..."));
    else if (text.size() > limit)
        QLabel::setText(text.left(limit));
    else
        QLabel::setText(text);
}

void CSimpleTextWidget::setColorKey(const QString& key)
{
    m_colorKey = key;
    themeChanged();
}

void CSimpleTextWidget::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_LABEL, &m_colorKey));
}

}  // namespace UX
