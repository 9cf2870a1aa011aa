/*
 * Translates between the stored text settings and the values of the timed-download controls.
 * Reading fills an optional only for an entry that is present and usable, so the caller can tell
 * "off" from "not stored".
 */
#include "module/core/TimeDownloadSettings.h"

#include <QStringList>

namespace DM {

const QString kTimeDownloadSetting = QStringLiteral("timeDownload");
const QString kTimeSetting = QStringLiteral("time");
const QString kAutoClosingSetting = QStringLiteral("autoClosing");
const QString kSolutionNameSetting = QStringLiteral("solutionName");

namespace {

// Text that is no number counts as 0, so as off.
bool isOn(const QString& value)
{
    return value.toInt(nullptr, 10) != 0;
}

}  // namespace

CTimeDownloadControls timeDownloadControls(const QMap<QString, QString>& settings)
{
    CTimeDownloadControls c;
    const auto on = settings.constFind(kTimeDownloadSetting);
    if (on != settings.constEnd())
        c.timeDownload = isOn(*on);
    const auto time = settings.constFind(kTimeSetting);
    if (time != settings.constEnd()) {
        // Set for any stored time, even one that cannot be read.
        c.hasTime = true;
        const QStringList parts = time->split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() == 2) {
            // "9:5" gives 09:05 and "25:00" is invalid, leaving the time unset; a part that is no
            // number counts as 0.
            const QTime t(parts[0].toInt(nullptr, 10), parts[1].toInt(nullptr, 10), 0);
            if (t.isValid())
                c.time = t;
        }
    }
    const auto autoClosing = settings.constFind(kAutoClosingSetting);
    if (autoClosing != settings.constEnd())
        c.autoClosing = isOn(*autoClosing);
    return c;
}

QString flagSettingText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString timeSettingText(const QTime& time)
{
    // Pads both parts, so 9:05 is stored as "09:05"; an invalid time gives an empty text.
    return time.toString(QStringLiteral("hh:mm"));
}

}  // namespace DM
