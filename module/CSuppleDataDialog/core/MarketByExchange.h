#pragma once

#include <string>

namespace DM {

// The data service's market code of an exchange (SHFE -> SF, the foreign futures exchanges
// -> YSWP or WP, HKEX -> HKIF); an exchange it does not know comes back unchanged.
// Comparisons are exact and case-sensitive.
std::string getMarketByExchange(const std::string& exchange);

// Splits text at any of the separator characters. Exactly two parts (empty ones count) set
// first and second and give true; otherwise both outputs keep their values.
bool splitPair(const std::string& text, std::string& second, std::string& first,
               std::string separators);

}  // namespace DM
