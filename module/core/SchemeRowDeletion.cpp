/*
 * Deletes from a scheme what one table row stands for, then drops the rule itself if that leaves
 * it invalid.
 */
#include "module/core/SchemeRowDeletion.h"

namespace DM {

bool removeSchemeRow(AdvancedSolution& scheme, const CSchemeRowTarget& row)
{
    const auto rule = scheme.find(row.ruleKey);
    if (rule == scheme.end())
        return false;
    bool changed = false;
    switch (row.kind) {
        case CSchemeRowTarget::Rule:
            scheme.erase(rule);
            return true;
        case CSchemeRowTarget::Sector:
            changed = rule->sectors.removeAll(row.entry) > 0;
            break;
        case CSchemeRowTarget::WholeMarket:
            changed = rule->markets.removeAll(row.entry) > 0;
            break;
        case CSchemeRowTarget::Market:
            changed = rule->marketList.remove(row.market) > 0;
            break;
        case CSchemeRowTarget::Code: {
            const auto codes = rule->marketList.find(row.market);
            // An unknown market or code only leaves the switch, so the validity check below still
            // runs.
            if (codes == rule->marketList.end() || !codes->remove(row.entry))
                break;
            changed = true;
            if (codes->isEmpty())
                rule->marketList.erase(codes);
            break;
        }
    }
    // A child row's rule goes when nothing valid is left of its choice.
    if (!rule->isValid()) {
        // Counts as a change even when the entry itself was not found, because the scheme has lost
        // a rule.
        scheme.erase(rule);
        changed = true;
    }
    return changed;
}

}  // namespace DM
