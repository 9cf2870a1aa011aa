/*
 * Converts UTF-8 text to QString and joins instrument keys for three string types.
 */
#include "ux/UXString.h"

namespace UX {

QString sToQs(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

QString kxStockKey(const QString& market, const QString& code)
{
    return market + code;
}

std::string kxStockKey(const std::string& market, const std::string& code)
{
    return market + code;
}

QString kxStockKey(const char* market, const char* code)
{
    // A null pointer counts as empty text: null and "600000" give "600000".
    return QString::fromUtf8(market ? market : "") + QString::fromUtf8(code ? code : "");
}

}  // namespace UX
