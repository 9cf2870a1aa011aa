#pragma once

#include <QString>

namespace UX {

// Background colour keys of a push button by state; resolved through
// CUiResource whenever the button is styled, so a theme change recolours it.
struct CButtonColor
{
    CButtonColor() = default;
    CButtonColor(const QString& normalKey, const QString& hoverKey, const QString& pressedKey,
                 const QString& disabledKey)
        : normal(normalKey), hover(hoverKey), pressed(pressedKey), disabled(disabledKey)
    {}

    static CButtonColor defaultColors()
    {
        return CButtonColor(
            QStringLiteral("clr_btn_background_color"), QStringLiteral("clr_btn_hover_color"),
            QStringLiteral("clr_btn_pressed_color"), QStringLiteral("clr_disable_color"));
    }

    bool operator==(const CButtonColor& o) const
    {
        return normal == o.normal && hover == o.hover && pressed == o.pressed &&
               disabled == o.disabled;
    }
    bool operator!=(const CButtonColor& o) const { return !(*this == o); }

    QString normal;
    QString hover;
    QString pressed;
    QString disabled;
};

}  // namespace UX
