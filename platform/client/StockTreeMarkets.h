#pragma once

#include <QString>
#include <QStringList>

namespace DM {

// Which market nodes the instrument picker shows, and what it shows for them.
// Plain functions, so the picker's choices are tested without a window.

// The market keys for a filter (EStockListFilterType), in display order.
// storeMarkets are the markets the instrument store holds (any order).
//  - all (-1, and any unknown id): SH and SZ first, then every other store
//    market ascending, sector markets ("WI") left out;
//  - custom (0): the custom markets as given, duplicates and empties dropped;
//  - stock (1): SH, SZ;  stock and Hong Kong (2): SH, SZ, HK.
// Except for the custom filter, a market the store does not hold is left out.
QStringList pickerMarkets(int filterId, const QStringList& customMarkets,
                          const QStringList& storeMarkets);

// The store market whose instruments a node lists: exchange names given as
// custom markets ("SHFE", "DCE", ...) map to the store's market codes; any
// other key is itself.
QString pickerStoreMarket(const QString& key);

// The caption of a market node ("上海证券交易所" for "SH"); the key itself for
// markets without a known name.
QString pickerMarketName(const QString& key);

// Markets whose node holds the category nodes in place of instruments.
bool pickerHasCategories(const QString& key);

// The category nodes under SH and SZ, in display order.
QStringList pickerCategories();

}  // namespace DM
