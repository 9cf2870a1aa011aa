#pragma once

#include <QString>
#include <string>

namespace UX {

// A UTF-8 std::string as a QString (the way back of DM::qsToS).
QString sToQs(const std::string& text);

// The instrument key: market first, then the code, with nothing between
// ("SH" + "600000" = "SH600000"). Market first lets a key typed with the
// pseudo market "ZJ" ("ZJ" + "SH" = "ZJSH") become a market name ("SH") once
// the "ZJ" prefix is dropped. The same rule as utils::kxStockKey.
QString kxStockKey(const QString& market, const QString& code);
std::string kxStockKey(const std::string& market, const std::string& code);
QString kxStockKey(const char* market, const char* code);

}  // namespace UX
