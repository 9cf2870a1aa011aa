#include "ux/CPushButton.h"

#include "ux/CStyleSheetCenter.h"
#include "ux/EventId.h"

namespace UX {

CPushButton::CPushButton(int id, const QString& text, QWidget* parent)
    : CEventWidgetT<QPushButton>(parent), m_id(id), m_colors(CButtonColor::defaultColors())
{
    setText(text);
    setAutoDefault(false);
    m_clicked = connect(this, &QPushButton::clicked, this, [this] {
        deliverEvent(EVENT_BUTTON_CLICKED, m_id, 0, this->text(), static_cast<QWidget*>(this));
    });
}

CPushButton::CPushButton(int id, QWidget* parent) : CPushButton(id, QString(), parent) {}

CPushButton::~CPushButton()
{
    // Cut before the members go, so a click signalled during base class destruction cannot reach
    // the lambda.
    disconnect(m_clicked);
}

void CPushButton::setDefaultStyle()
{
    setButtonColor(CButtonColor::defaultColors());
}

void CPushButton::setButtonColor(const CButtonColor& colors)
{
    // Styled in these colours already (a theme change restyles through themeChanged).
    if (m_styled && colors == m_colors)
        return;
    m_colors = colors;
    m_styled = true;
    applyStyle();
}

void CPushButton::setImage(const QString& imageKey, int left, int top, int right, int bottom)
{
    m_imageKey = imageKey;
    m_imageBorders[0] = left;
    m_imageBorders[1] = top;
    m_imageBorders[2] = right;
    m_imageBorders[3] = bottom;
    setDefaultStyle();
}

void CPushButton::themeChanged()
{
    applyStyle();
}

void CPushButton::applyStyle()
{
    // Until colours are set, a theme change leaves the button alone. getStyle() takes a void*, so
    // this must point to a CButtonColor.
    if (m_styled)
        setStyleSheet(CStyleSheetCenter::getStyle(STYLE_PUSH_BUTTON, &m_colors));
}

}  // namespace UX
