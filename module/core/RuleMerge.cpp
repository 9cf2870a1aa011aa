/*
 * Merges a rule's instrument selection into a stored rule, market by market, and adds rules to a
 * scheme under their key. An empty code set stands for the whole market, so it has to be tested
 * before any codes are joined.
 */
#include "module/core/RuleMerge.h"

namespace DM {

bool mergeRuleSelection(CAdvancedRequestParam& into, const CAdvancedRequestParam& added)
{
    bool grew = false;
    for (auto market = added.marketList.cbegin(); market != added.marketList.cend(); ++market) {
        const auto old = into.marketList.find(market.key());
        if (old == into.marketList.end()) {
            into.marketList.insert(market.key(), market.value());
            grew = true;
            continue;
        }
        // Tested first: adding codes to an empty set would narrow the whole market to just those
        // codes, and two whole markets must not count as growth.
        if (old->isEmpty())
            continue;  // already the whole market
        if (market->isEmpty()) {
            old->clear();
            grew = true;
            continue;
        }
        for (const QString& code : *market) {
            if (!old->contains(code)) {
                old->insert(code);
                grew = true;
            }
        }
    }
    return grew;
}

ERuleAddResult addRuleToScheme(AdvancedSolution& scheme, const CAdvancedRequestParam& rule)
{
    const QString key = rule.getKey();
    const auto existing = scheme.find(key);
    if (existing == scheme.end()) {
        scheme.insert(key, rule);
        return ERuleAddResult::Inserted;
    }
    return mergeRuleSelection(*existing, rule) ? ERuleAddResult::Merged
                                                : ERuleAddResult::NothingAdded;
}

}  // namespace DM
