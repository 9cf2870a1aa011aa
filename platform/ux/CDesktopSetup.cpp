/*
 * Sets the default locale, Qt's translations and the application font once per process. The static
 * translator pointer marks the work as done, and later calls return the first result, even a
 * failed load.
 */
#include "ux/CDesktopSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ux/CUiResource.h"

namespace UX {

QLocale CDesktopSetup::locale()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

QString CDesktopSetup::translationsPath()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool CDesktopSetup::apply()
{
    // Owned by the application; one translator however often the host asks.
    static QTranslator* translator = nullptr;
    static bool loaded = false;
    if (translator)
        return loaded;

    QLocale::setDefault(locale());
    translator = new QTranslator(QCoreApplication::instance());
    // Looks for names such as qtbase_zh_CN, then shorter ones such as qtbase_zh.
    loaded = translator->load(locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                              translationsPath());
    if (loaded)
        QCoreApplication::installTranslator(translator);
    CUiResource::applyApplicationFont();
    return loaded;
}

}  // namespace UX
