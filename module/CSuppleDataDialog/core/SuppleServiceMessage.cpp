/*
 * Splits the service's texts into values, a progress text at underscores and a pause text at dots.
 * Neither function keeps state; a text that does not fit shows in the result, as an empty optional
 * or an unset `named`.
 */
#include "module/CSuppleDataDialog/core/SuppleServiceMessage.h"

#include <QStringList>

#include "module/CSuppleDataDialog/core/MarketByExchange.h"

namespace DM {

std::optional<CSuppleProgressMessage> parseSuppleProgressMessage(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char('_'));
    if (parts.size() < 2)
        return std::nullopt;
    CSuppleProgressMessage m;
    bool totalOk = false;
    bool doneOk = false;
    // "10_4_7_x" gives total 10, done 4, key 7 and item "x"; "10_" is refused, since an empty part
    // is no number.
    m.total = parts[0].toInt(&totalOk);
    m.done = parts[1].toInt(&doneOk);
    if (!totalOk || !doneOk)
        return std::nullopt;
    // The key is carried along, never used: a text there reads as 0.
    m.key = parts.size() > 2 ? parts[2].toInt() : 1;
    if (parts.size() > 3)
        m.item = parts[3];
    return m;
}

CSupplePausePosition findSupplePausePosition(const std::vector<std::string>& markets,
                                             const std::vector<std::vector<std::string>>& codes,
                                             const std::string& text,
                                             const COrvoCodeQuery& orvoCode)
{
    CSupplePausePosition pos;
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char('.'));
    if (parts.size() < 2)
        return pos;
    // Set before the walk, so that an instrument outside the request can be told from a text that
    // names none.
    pos.named = true;
    const std::string wantMarket = parts[0].toStdString();
    const std::string wantCode = parts[1].toStdString();
    for (size_t i = 0; i < markets.size(); ++i) {
        // A market without a code list adds nothing to `skipped`.
        if (i >= codes.size())
            continue;
        const std::string serviceMarket = getMarketByExchange(markets[i]);
        for (const std::string& code : codes[i]) {
            // Calling an empty std::function would throw, so without a query the request's own
            // code is compared.
            const std::string serviceCode = orvoCode ? orvoCode(markets[i], code) : code;
            if (serviceMarket == wantMarket && serviceCode == wantCode) {
                pos.found = true;
                return pos;
            }
            // With the lists {a, b} and {c}, a pause at c returns 2.
            ++pos.skipped;
        }
    }
    return pos;
}

}  // namespace DM
