#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace utils {

// Local time as ms since the epoch; an invalid date or time gives 0.
qint64 timeToMilliseconds(int year, int month, int day, int hour, int minute, int second);
// The text form "yyyy-MM-dd hh:mm:ss" (local time); unreadable text gives 0.
qint64 timeToMilliseconds(const QString& text);
qint64 timeToMilliseconds(const std::string& text);
qint64 timeToMilliseconds(const char* text);

}  // namespace utils
