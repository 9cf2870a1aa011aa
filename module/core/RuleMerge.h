#pragma once

#include "module/core/CAdvancedRequestParam.h"

namespace DM {

// Joins the instrument selection of `added` into `into`, a rule of the same key. A market
// `into` lacks comes with its set; codes and category words it lacks join its set. An empty
// set is the whole market: a whole market stays whole when codes come to it, and a whole
// market that comes replaces the codes it had. Nothing else of `added` is taken (its
// sectors, markets, tables, range and times). True when the selection grew.
bool mergeRuleSelection(CAdvancedRequestParam& into, const CAdvancedRequestParam& added);

enum class ERuleAddResult {
    Inserted,      // no rule of that key yet: stored as it is
    Merged,        // the rule of that key gained instruments
    NothingAdded,  // the rule of that key already had everything
};

// Adds a rule from the editor to a scheme under its key, merging into a rule of that key.
ERuleAddResult addRuleToScheme(AdvancedSolution& scheme, const CAdvancedRequestParam& rule);

}  // namespace DM
