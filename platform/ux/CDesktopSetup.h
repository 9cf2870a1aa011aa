#pragma once

#include <QLocale>
#include <QString>

namespace UX {

// The client's desktop, the same on every platform: the zh_CN locale (calendars,
// numbers), Qt's own Chinese texts (standard buttons, dialogs, context menus) and the
// theme's pixel-sized UI font as the application font. The host calls apply() once,
// after the QApplication exists and before it builds a widget.
class CDesktopSetup final
{
public:
    // False when Qt's Chinese translations were not found; the locale and the font are
    // set all the same. A second call changes nothing.
    static bool apply();

    static QLocale locale();
    // Where Qt's translations are looked for.
    static QString translationsPath();

private:
    CDesktopSetup() = delete;
};

}  // namespace UX
