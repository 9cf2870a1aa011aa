/*
 * Translates exchange names into market codes through a fixed table and splits a text into two
 * parts at a separator.
 */
#include "module/CSuppleDataDialog/core/MarketByExchange.h"

#include <unordered_map>

namespace DM {

std::string getMarketByExchange(const std::string& exchange)
{
    static const std::unordered_map<std::string, std::string> kMarkets = [] {
        std::unordered_map<std::string, std::string> m = {
            {"SHFE", "SF"}, {"DCE", "DF"}, {"CZCE", "ZF"}, {"CFFEX", "IF"}, {"HKEX", "HKIF"}};
        for (const char* e : {"NYBOT",  "CBOT",     "CME",      "NYMEX", "IPE",   "TOCOM",    "ASX",
                              "DGCX",   "EUREX",    "EURONEXT", "HKFE",  "HKMEX", "KCBT",     "KRX",
                              "LIFFE",  "LIFFE-US", "MDEX",     "MGEX",  "MX",    "NYBOT-OS", "OSE",
                              "OSE-OS", "SGX-A",    "SGX-B",    "TSE",   "WCE",   "LME"})
            m.emplace(e, "YSWP");
        // HKIF is a key here and also the result for HKEX, so translate a name once: HKEX gives
        // HKIF, but a second pass gives WP.
        for (const char* e : {"GLOBEX", "SGX", "MYX", "HKIF"})
            m.emplace(e, "WP");
        return m;
    }();
    const auto it = kMarkets.find(exchange);
    return it == kMarkets.end() ? exchange : it->second;
}

bool splitPair(const std::string& text, std::string& second, std::string& first,
               std::string separators)
{
    // The outputs are in the order second, first: "600000.SH" split at "." sets first to 600000
    // and second to SH. first is written before text is read again, so it must not be the same
    // string as text.
    const std::string::size_type a = text.find_first_of(separators);
    if (a == std::string::npos)
        return false;
    if (text.find_first_of(separators, a + 1) != std::string::npos)
        return false;
    first = text.substr(0, a);
    second = text.substr(a + 1);
    return true;
}

}  // namespace DM
