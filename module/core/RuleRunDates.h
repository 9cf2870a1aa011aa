#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "module/core/CAdvancedRequestParam.h"

namespace DM {

// New times for the stored rule of an incremental run. They travel with the run and are
// stored only once the rule has downloaded successfully, so that a failed or stopped
// download leaves the stored rule as it was and the next run fills the gap.
struct CIncrementalWriteBack
{
    QString ruleKey;
    qint64 startTime = 0;
    qint64 endTime = 0;
};

// The run dates of a rule from the "SH" trading calendar and the clock: preset ranges
// start at their N-th last trading date (the first date when N exceeds the calendar, now
// in whole seconds when it is empty) and end at TIME_LASTED; the incremental range starts
// at the stored end unless that lies after the last trading date; custom keeps the stored
// times; unknown ranges span TIME_START2 to TIME_LASTED. Returns the write-back of an
// incremental rule that moves forward.
std::optional<CIncrementalWriteBack> setRunDates(CAdvancedRequestParam& rule);

}  // namespace DM
