#pragma once

#include <QMap>
#include <QString>
#include <QTime>
#include <optional>

namespace DM {

// Entries of the engine's timed-download settings.
extern const QString kTimeDownloadSetting;  // "timeDownload": "1" or "0"
extern const QString kTimeSetting;          // "time": "hh:mm"
extern const QString kAutoClosingSetting;   // "autoClosing": "1" or "0"
extern const QString kSolutionNameSetting;  // "solutionName"

// What the scheme widget's timed-download controls show for stored settings; an entry
// that is absent leaves its control as built.
struct CTimeDownloadControls
{
    std::optional<bool> timeDownload;
    bool hasTime = false;
    // A stored time of two parts "h:m"; any other text leaves the time edit as it is.
    std::optional<QTime> time;
    std::optional<bool> autoClosing;
};

CTimeDownloadControls timeDownloadControls(const QMap<QString, QString>& settings);

// The stored forms of a check box and of the time edit.
QString flagSettingText(bool on);
QString timeSettingText(const QTime& time);

}  // namespace DM
