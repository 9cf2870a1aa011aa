/*
 * Applies one click on a start-up box to the start-up map and hands back a record from which the
 * same click can be reverted.
 */
#include "module/core/StartUpToggle.h"

namespace DM {

CStartUpToggle applyStartUpToggle(AdvancedSolutions& startUp, const AdvancedSolutions& solutions,
                                  const QString& name, bool checked)
{
    CStartUpToggle t;
    const auto scheme = solutions.constFind(name);
    if (scheme == solutions.constEnd()) {
        t.schemeGone = true;
        return t;
    }
    const auto entry = startUp.constFind(name);
    t.wasStartUp = entry != startUp.constEnd();
    // Copied before the removal below, which ends the entry that the iterator points to.
    if (t.wasStartUp)
        t.before = entry.value();
    // An entry already present keeps its stored rules, even where the scheme's rules now differ.
    if (checked && !t.wasStartUp)
        startUp.insert(name, scheme.value());
    else if (!checked && t.wasStartUp)
        startUp.remove(name);
    return t;
}

void undoStartUpToggle(AdvancedSolutions& startUp, const QString& name, const CStartUpToggle& toggle)
{
    if (toggle.schemeGone)
        return;
    if (toggle.wasStartUp)
        startUp.insert(name, toggle.before);
    else
        startUp.remove(name);
}

}  // namespace DM
