#pragma once

#include <QString>
#include <QTime>

namespace DM {

constexpr int kMsecsPerDay = 86400000;

// Time of day of the timed download: "hh:mm" as the scheme widget writes it, 15:05 when
// no time is set. An unreadable text gives an invalid time.
QTime dailyDownloadTime(bool hasTime, const QString& text);

// Milliseconds from `now` to the next occurrence of `target`, between 1 and one day; an
// invalid target counts as now, so it fires one day later.
int msecsToNextOccurrence(const QTime& now, const QTime& target);

}  // namespace DM
