#pragma once

#include <map>
#include <string>

namespace DM {

// Display names of exchanges and markets, keyed by exchange code ("SHFE", "SH", ...);
// names are UTF-8.
class CMarketNameConfig final
{
public:
    CMarketNameConfig();
    CMarketNameConfig(const CMarketNameConfig&) = delete;
    CMarketNameConfig& operator=(const CMarketNameConfig&) = delete;

    const std::map<std::string, std::string>& data() const { return m_data; }
    // The name of an exchange, or the empty text when none is configured.
    std::string name(const std::string& exchange) const;

private:
    std::map<std::string, std::string> m_data;
};

// The client's market-name configuration; never null in this client, but callers
// keep testing for it.
const CMarketNameConfig* getMarketNameConfig();

}  // namespace DM
