#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace UX {

// Theme resources by key: colours ("clr_..."), fonts ("fnt_..."), sizes
// ("ic_siz_..."). Two themes, "light" (the default) and "dark". An unknown
// colour key gives an invalid QColor, an unknown font key the application
// font, an unknown size key 0. Fonts are pixel-sized: the default UI font
// ("fnt_default_normal", "fnt_default_small", "fnt_default_title") and the
// fixed font ("fnt_default_normal_fix"). User-interface thread only.
class CUiResource
{
public:
    static QColor getColor(const QString& key);
    static QFont getFont(const QString& key);
    static int getSize(const QString& key);
    static QString defaultFamily();
    static QString fixedFamily();
    // Makes the default UI font the application font, renewed at every scale
    // change, so that controls without a theme font draw as those with one.
    static void applyApplicationFont();
    // "#rrggbb" of getColor, for style sheets; "transparent" for an unknown key.
    static QString colorName(const QString& key);

    static QStringList themeNames();
    static QString currentTheme();
    // Switches the theme and tells every CUiResourceChangeHandler; false for an
    // unknown name (nothing changes).
    static bool setTheme(const QString& name);

    // Font pixel sizes and sizes are multiplied by the scale (0.5 to 4).
    static double scale();
    static void setScale(double factor);

private:
    CUiResource() = delete;
};

}  // namespace UX
