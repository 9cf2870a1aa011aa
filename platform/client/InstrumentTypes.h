#pragma once

#include <string>

namespace DM {

// The type id of the store's instrument (market, code), or -1 when the store has none.
// For the type centre: lock-free, no key built, no instrument handle copied; the category
// walks ask it several times per instrument.
int storeTypeId(const std::string& market, const std::string& code);

}  // namespace DM
