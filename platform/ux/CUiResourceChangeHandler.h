#pragma once

#include <QtGlobal>

namespace UX {

// Theme hooks. Every live handler is told when the theme or the scale
// changes (CUiResource::setTheme / setScale, or notifyThemeChanged).
// User-interface thread only.
class CUiResourceChangeHandler
{
public:
    CUiResourceChangeHandler();
    virtual ~CUiResourceChangeHandler();

    // Gives the widget behind this handler the theme's fixed font
    // ("fnt_default_normal_fix"), again at every scale change; nothing when
    // the handler is no widget.
    virtual void setFixFont();
    // Default: repaints the widget behind this handler.
    virtual void themeChanged();
    // Default: renews a fixed font given by setFixFont, then themeChanged().
    virtual void scaleChanged();

    static void notifyThemeChanged();
    static void notifyScaleChanged();

private:
    Q_DISABLE_COPY(CUiResourceChangeHandler)
    bool m_fixFont = false;
};

}  // namespace UX
