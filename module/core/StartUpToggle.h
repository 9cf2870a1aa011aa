#pragma once

#include <QString>

#include "module/core/CAdvancedRequestParam.h"

namespace DM {

// What a toggle of a scheme's start-up box did to the start-up schemes.
struct CStartUpToggle
{
    // The scheme has left the scheme map: nothing was changed, nothing is to be saved, and
    // the list is out of date.
    bool schemeGone = false;
    // The start-up entry of the scheme before the toggle, to put back when the save fails.
    bool wasStartUp = false;
    AdvancedSolution before;
};

// Checked: a scheme that is no start-up scheme yet becomes one with a copy of its rules as
// they are now. Unchecked: the scheme stops being one. Looking a scheme up never creates
// it: a scheme missing from `solutions` changes nothing.
CStartUpToggle applyStartUpToggle(AdvancedSolutions& startUp, const AdvancedSolutions& solutions,
                                  const QString& name, bool checked);

// Puts back what applyStartUpToggle changed.
void undoStartUpToggle(AdvancedSolutions& startUp, const QString& name,
                       const CStartUpToggle& toggle);

}  // namespace DM
