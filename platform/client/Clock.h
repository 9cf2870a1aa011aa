#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <functional>

namespace utils {

// The one source of "now" for the module and the stand-ins, so tests can pin the time.
qint64 nowMs();   // ms since the epoch
QDateTime now();  // local time
// Installs a fixed or scripted clock; an empty function restores the real one.
void setNowForTest(std::function<qint64()> f);

}  // namespace utils
