#pragma once

#include <QString>
#include <string>

namespace utils {

// An instrument's key: market first, then code, nothing between ("SH600000").
// UX::kxStockKey joins the same way; keys that start with a market prefix
// such as "ZJ" can so be cut by callers.
inline std::string kxStockKey(const std::string& market, const std::string& code)
{
    return market + code;
}

inline QString kxStockKey(const QString& market, const QString& code)
{
    return market + code;
}

}  // namespace utils
