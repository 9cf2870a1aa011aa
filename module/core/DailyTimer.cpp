#include "module/core/DailyTimer.h"

#include <QStringList>

namespace DM {

QTime dailyDownloadTime(bool hasTime, const QString& text)
{
    if (!hasTime)
        return QTime(15, 5, 0);
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return QTime();
    // A part that is not a number reads as 0, as the widget's own texts never need.
    const int hours = parts.at(0).toInt();
    const int minutes = parts.at(1).toInt();
    return QTime(hours, minutes, 0);
}

int msecsToNextOccurrence(const QTime& now, const QTime& target)
{
    int n = target.isValid() && now.isValid() ? now.msecsTo(target) : 0;
    if (n < 1)
        n += kMsecsPerDay;
    return n;
}

}  // namespace DM
