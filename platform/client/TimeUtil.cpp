/*
 * Turns local calendar times into milliseconds since the epoch. The text overloads go through the
 * QString one, which parses the text and hands its fields to the numeric overload. Since 0 marks
 * failure, the epoch itself cannot be told from bad input.
 */
#include "client/TimeUtil.h"

#include <QDateTime>

namespace utils {

qint64 timeToMilliseconds(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return 0;
    return QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
}

qint64 timeToMilliseconds(const QString& text)
{
    const QDateTime dt =
        QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!dt.isValid())
        return 0;
    return timeToMilliseconds(dt.date().year(), dt.date().month(), dt.date().day(),
                              dt.time().hour(), dt.time().minute(), dt.time().second());
}

qint64 timeToMilliseconds(const std::string& text)
{
    return timeToMilliseconds(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

qint64 timeToMilliseconds(const char* text)
{
    // Null reads as empty text, which does not parse and gives 0.
    return timeToMilliseconds(QString::fromUtf8(text ? text : ""));
}

}  // namespace utils
