/*
 * Splits a progress message at its underscores and hands back the first two numbers, leaving both
 * outputs untouched on failure.
 */
#include "module/core/ServiceProgressText.h"

#include <QStringList>

namespace DM {

bool parseServiceProgress(const QString& text, int& done, int& total)
{
    // Empty parts are kept so that "_5_7" fails instead of reading as 5 of 7.
    const QStringList parts = text.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    bool okDone = false;
    bool okTotal = false;
    const int d = parts.at(0).toInt(&okDone, 10);
    const int t = parts.at(1).toInt(&okTotal, 10);
    if (!okDone || !okTotal)
        return false;
    done = d;
    total = t;
    return true;
}

}  // namespace DM
