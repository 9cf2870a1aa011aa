/*
 * Works out which markets a picker shows, in what order, and what they are called. pickerMarkets()
 * chooses the list by filter id; the remaining functions turn a single key into the store's code
 * or a display name, and tell which keys split into categories and what those are. No state
 * changes between calls, so results depend on the arguments alone.
 */
#include "client/StockTreeMarkets.h"

#include <QMap>
#include <QSet>

namespace DM {

namespace {

const QString kSH = QStringLiteral("SH");
const QString kSZ = QStringLiteral("SZ");
const QString kHK = QStringLiteral("HK");
const QString kSector = QStringLiteral("WI");

// Picker filter ids; the enumeration itself lives with the widget.
constexpr int kFilterCustom = 0;
constexpr int kFilterStock = 1;
constexpr int kFilterStockHk = 2;

}  // namespace

QStringList pickerMarkets(int filterId, const QStringList& customMarkets,
                          const QStringList& storeMarkets)
{
    QStringList out;
    if (filterId == kFilterCustom) {
        // A custom list keeps its order and is not checked against the store, so a market without
        // instruments stays in; only empty and repeated entries are dropped.
        for (const QString& m : customMarkets) {
            if (!m.isEmpty() && !out.contains(m))
                out.append(m);
        }
        return out;
    }
    const QSet<QString> store(storeMarkets.begin(), storeMarkets.end());
    QStringList wanted;
    if (filterId == kFilterStock) {
        wanted = QStringList{kSH, kSZ};
    } else if (filterId == kFilterStockHk) {
        wanted = QStringList{kSH, kSZ, kHK};
    } else {
        // Other ids offer the store's markets except the sectors, SH and SZ first and the rest
        // ascending: a store of WI, SZ, HK and DF gives SZ, DF, HK.
        wanted = QStringList{kSH, kSZ};
        QStringList rest = storeMarkets;
        rest.sort();
        for (const QString& m : rest) {
            if (m != kSH && m != kSZ && m != kSector)
                wanted.append(m);
        }
    }
    for (const QString& m : wanted) {
        if (store.contains(m) && !out.contains(m))
            out.append(m);
    }
    return out;
}

QString pickerStoreMarket(const QString& key)
{
    static const QMap<QString, QString> exchanges = {
        {QStringLiteral("SHFE"), QStringLiteral("SF")},
        {QStringLiteral("DCE"), QStringLiteral("DF")},
        {QStringLiteral("CZCE"), QStringLiteral("ZF")},
        {QStringLiteral("CFFEX"), QStringLiteral("IF")},
        {QStringLiteral("HKEX"), QStringLiteral("HKIF")},
    };
    // A key missing from the table comes back as it is, so one already in store form, such as "SF"
    // or "SH", passes through.
    return exchanges.value(key, key);
}

QString pickerMarketName(const QString& key)
{
    static const QMap<QString, QString> names = {
        {QStringLiteral("SH"), QStringLiteral("上海证券交易所")},
        {QStringLiteral("SZ"), QStringLiteral("深圳证券交易所")},
        {QStringLiteral("SF"), QStringLiteral("上海期货交易所")},
        {QStringLiteral("SHFE"), QStringLiteral("上海期货交易所")},
        {QStringLiteral("DF"), QStringLiteral("大连商品交易所")},
        {QStringLiteral("DCE"), QStringLiteral("大连商品交易所")},
        {QStringLiteral("ZF"), QStringLiteral("郑州商品交易所")},
        {QStringLiteral("CZCE"), QStringLiteral("郑州商品交易所")},
        {QStringLiteral("IF"), QStringLiteral("中国金融期货交易所")},
        {QStringLiteral("CFFEX"), QStringLiteral("中国金融期货交易所")},
        {QStringLiteral("HK"), QStringLiteral("香港联合交易所")},
        {QStringLiteral("HKIF"), QStringLiteral("香港期货交易所")},
        {QStringLiteral("HKEX"), QStringLiteral("香港期货交易所")},
        {QStringLiteral("SHO"), QStringLiteral("上海股票期权")},
        {QStringLiteral("SZO"), QStringLiteral("深圳股票期权")},
        {QStringLiteral("IB"), QStringLiteral("银行间市场")},
        {QStringLiteral("OF"), QStringLiteral("开放式基金")},
        {QStringLiteral("WI"), QStringLiteral("板块指数")},
    };
    // Store codes and exchange codes both have names here. An unknown key is returned as its own
    // name, where CMarketNameConfig::name() gives the empty text.
    return names.value(key, key);
}

bool pickerHasCategories(const QString& key)
{
    // The match is exact, so "SHO" and "SZO" get no categories.
    return key == kSH || key == kSZ;
}

QStringList pickerCategories()
{
    // Four entries: the third is one label that names five kinds, not five labels.
    return {QStringLiteral("股票"), QStringLiteral("指数"),
            QStringLiteral("基金，债券，回购，权证，ETF"), QStringLiteral("过期股票")};
}

}  // namespace DM
