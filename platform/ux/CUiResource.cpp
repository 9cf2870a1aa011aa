/*
 * Answers lookups of colours, fonts and sizes by string key from one shared state that holds the
 * theme name, its colour table and the scale. Colours come straight from the current table, while
 * fonts and sizes are computed at each call from fixed values at scale 1. A result is therefore a
 * snapshot, and whoever keeps one must ask again after a change. setTheme and setScale update the
 * state first and notify the handlers last, so a handler that looks something up while being told
 * already gets the new values.
 */
#include "ux/CUiResource.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "ux/CUiResourceChangeHandler.h"

namespace UX {

namespace {

using ColorTable = QHash<QString, QColor>;

// Keep the key set identical to that of darkColors(). A key present in one table alone would give
// an invalid colour, and "transparent" in style sheets, as soon as the other theme is chosen.
ColorTable lightColors()
{
    return {
        {QStringLiteral("clr_background"), QColor(0xf4, 0xf5, 0xf7)},
        {QStringLiteral("clr_title_background"), QColor(0xe2, 0xe6, 0xeb)},
        {QStringLiteral("clr_border"), QColor(0xb4, 0xbb, 0xc5)},
        {QStringLiteral("clr_text_default"), QColor(0x1f, 0x23, 0x29)},
        {QStringLiteral("clr_text_title"), QColor(0x10, 0x14, 0x1a)},
        {QStringLiteral("clr_text_disabled"), QColor(0x9a, 0xa0, 0xa8)},
        {QStringLiteral("clr_global_rise"), QColor(0xd6, 0x2f, 0x2a)},
        {QStringLiteral("clr_global_fall"), QColor(0x16, 0x94, 0x46)},
        {QStringLiteral("clr_highlight"), QColor(0x2f, 0x6f, 0xd6)},
        {QStringLiteral("clr_highlight_text"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("clr_edit_background"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("clr_btn_background_color"), QColor(0xdc, 0xe1, 0xe8)},
        {QStringLiteral("clr_btn_hover_color"), QColor(0xcb, 0xd3, 0xde)},
        {QStringLiteral("clr_btn_pressed_color"), QColor(0xb6, 0xc1, 0xcf)},
        {QStringLiteral("clr_btn_text_color"), QColor(0x1f, 0x23, 0x29)},
        {QStringLiteral("clr_disable_color"), QColor(0xcc, 0xcf, 0xd4)},
        {QStringLiteral("clr_table_background"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("clr_table_background2"), QColor(0xee, 0xf2, 0xf6)},
        {QStringLiteral("clr_tip_background"), QColor(0xff, 0xf6, 0xd5)},
        {QStringLiteral("clr_tip_border"), QColor(0xd8, 0xb4, 0x4a)},
        {QStringLiteral("clr_splitter_line"), QColor(0xc4, 0xc9, 0xd1)},
        {QStringLiteral("clr_scrollbar"), QColor(0xc2, 0xc8, 0xd0)},
    };
}

ColorTable darkColors()
{
    return {
        {QStringLiteral("clr_background"), QColor(0x1e, 0x21, 0x27)},
        {QStringLiteral("clr_title_background"), QColor(0x2a, 0x2e, 0x36)},
        {QStringLiteral("clr_border"), QColor(0x44, 0x4a, 0x55)},
        {QStringLiteral("clr_text_default"), QColor(0xd7, 0xdb, 0xe0)},
        {QStringLiteral("clr_text_title"), QColor(0xf0, 0xf2, 0xf5)},
        {QStringLiteral("clr_text_disabled"), QColor(0x6c, 0x72, 0x7c)},
        {QStringLiteral("clr_global_rise"), QColor(0xf0, 0x4a, 0x45)},
        {QStringLiteral("clr_global_fall"), QColor(0x2e, 0xbd, 0x65)},
        {QStringLiteral("clr_highlight"), QColor(0x3d, 0x7f, 0xe6)},
        {QStringLiteral("clr_highlight_text"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("clr_edit_background"), QColor(0x15, 0x17, 0x1c)},
        {QStringLiteral("clr_btn_background_color"), QColor(0x35, 0x3a, 0x44)},
        {QStringLiteral("clr_btn_hover_color"), QColor(0x41, 0x47, 0x53)},
        {QStringLiteral("clr_btn_pressed_color"), QColor(0x4e, 0x55, 0x63)},
        {QStringLiteral("clr_btn_text_color"), QColor(0xe3, 0xe6, 0xea)},
        {QStringLiteral("clr_disable_color"), QColor(0x2b, 0x2e, 0x34)},
        {QStringLiteral("clr_table_background"), QColor(0x1b, 0x1e, 0x23)},
        {QStringLiteral("clr_table_background2"), QColor(0x23, 0x27, 0x2e)},
        {QStringLiteral("clr_tip_background"), QColor(0x3a, 0x35, 0x22)},
        {QStringLiteral("clr_tip_border"), QColor(0x9c, 0x84, 0x3a)},
        {QStringLiteral("clr_splitter_line"), QColor(0x3a, 0x3f, 0x48)},
        {QStringLiteral("clr_scrollbar"), QColor(0x4a, 0x50, 0x5b)},
    };
}

// A theme font before scaling; themeFont turns it into a QFont.
struct FontRecipe
{
    bool fixed;  // the fixed font's family, else the default UI font's
    int pixelSize;  // at scale 1
    bool bold;
};

// The client's layouts are laid out for 12 px text. Pixel sizes, not points, so that
// every platform and screen resolution draws the same text in the same room.
const QHash<QString, FontRecipe>& fontRecipes()
{
    // Built on first use and not deleted, so the reference stays valid even while other static
    // objects are destroyed at exit.
    static const auto* recipes = new QHash<QString, FontRecipe>{
        {QStringLiteral("fnt_default_normal_fix"), {true, 12, false}},
        {QStringLiteral("fnt_default_normal"), {false, 12, false}},
        {QStringLiteral("fnt_default_small"), {false, 11, false}},
        {QStringLiteral("fnt_default_title"), {false, 13, true}},
    };
    return *recipes;
}

// Builds the font afresh from the recipe, so a new scale needs no cache to be cleared.
QFont themeFont(const FontRecipe& recipe, double scale)
{
    QFont font(recipe.fixed ? CUiResource::fixedFamily() : CUiResource::defaultFamily());
    // Where the family is missing, fontconfig picks one of the same kind.
    font.setStyleHint(recipe.fixed ? QFont::Monospace : QFont::SansSerif);
    // Rounds to the nearest pixel, halves upwards: 11 px at scale 1.5 is 16.5 and becomes 17. The
    // lower bound of 1 is there because Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, int(std::lround(recipe.pixelSize * scale))));
    font.setBold(recipe.bold);
    return font;
}

// Sizes in pixels at scale 1; getSize applies the scale.
const QHash<QString, int>& sizes()
{
    static const auto* table = new QHash<QString, int>{
        {QStringLiteral("ic_siz_advanced_data_set_data_solution_dialog_width"), 700},
        {QStringLiteral("ic_siz_advanced_data_set_data_solution_dialog_height"), 500},
        {QStringLiteral("ic_siz_dialog_title_height"), 28},
        {QStringLiteral("ic_siz_medium_button_width"), 80},
        {QStringLiteral("ic_siz_medium_button_height"), 24},
    };
    return *table;
}

// The initial values must agree with each other: the name "light" goes with lightColors(), since
// getColor reads the table and currentTheme reads the name.
struct ThemeState
{
    QString name = QStringLiteral("light");
    ColorTable colors = lightColors();
    double scale = 1.0;
    // Set by applyApplicationFont and not reset; it tells setScale whether the application font
    // has to be renewed.
    bool applicationFont = false;
};

ThemeState& state()
{
    static auto* s = new ThemeState;
    return *s;
}

}  // namespace

QColor CUiResource::getColor(const QString& key)
{
    // value() returns a default-constructed, invalid QColor for an unknown key and does not add
    // the key to the table.
    return state().colors.value(key);
}

QFont CUiResource::getFont(const QString& key)
{
    auto it = fontRecipes().find(key);
    // The application font is returned as it is, without scaling here. Once applyApplicationFont
    // has run, it is normally the scaled default font already.
    if (it == fontRecipes().end())
        return QApplication::font();
    return themeFont(it.value(), state().scale);
}

QString CUiResource::defaultFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
}

QString CUiResource::fixedFamily()
{
    return QStringLiteral("Noto Sans Mono CJK SC");
}

void CUiResource::applyApplicationFont()
{
    // From here on setScale renews the font too; without the flag the application font would keep
    // the pixel size of the scale at this call.
    state().applicationFont = true;
    QApplication::setFont(getFont(QStringLiteral("fnt_default_normal")));
}

int CUiResource::getSize(const QString& key)
{
    auto it = sizes().find(key);
    // Scales and rounds to whole pixels: a title height of 28 at scale 1.1 is 30.8 and gives 31.
    return it == sizes().end() ? 0 : int(std::lround(it.value() * state().scale));
}

QString CUiResource::colorName(const QString& key)
{
    const QColor c = getColor(key);
    // The validity test is needed because name() of an invalid colour reads "#000000", which would
    // paint black instead of nothing. name() also leaves out any alpha.
    return c.isValid() ? c.name() : QStringLiteral("transparent");
}

QStringList CUiResource::themeNames()
{
    return {QStringLiteral("light"), QStringLiteral("dark")};
}

QString CUiResource::currentTheme()
{
    return state().name;
}

bool CUiResource::setTheme(const QString& name)
{
    // The comparison is exact, including case. Choosing the theme that is already current reloads
    // its table and notifies the handlers again.
    if (name == QStringLiteral("light"))
        state().colors = lightColors();
    else if (name == QStringLiteral("dark"))
        state().colors = darkColors();
    else
        return false;
    state().name = name;
    // Must follow both assignments, or handlers would repaint with the old colours or read the old
    // name.
    CUiResourceChangeHandler::notifyThemeChanged();
    return true;
}

double CUiResource::scale()
{
    return state().scale;
}

void CUiResource::setScale(double factor)
{
    // Limits the factor to 0.5 to 4, so 10 becomes 4 and zero or a negative factor becomes 0.5.
    // Callers that need the factor in force should read scale() afterwards.
    state().scale = std::min(4.0, std::max(0.5, factor));
    // Done before the handlers are told, so that they find the application font at the new size.
    // An application that did not call applyApplicationFont keeps its own font.
    if (state().applicationFont)
        QApplication::setFont(getFont(QStringLiteral("fnt_default_normal")));
    CUiResourceChangeHandler::notifyScaleChanged();
}

}  // namespace UX
