#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

#include "module/core/SelectionWalk.h"

namespace DM {

class CStockTreeWidget;

// The picker's market nodes in key order, as the selection code reads them; entries that
// are no tree item of the picker's own type are left out.
std::vector<CMarketChoice> readPickerMarkets(const CStockTreeWidget& tree);

// The keys of the picker's checked market nodes, in key order.
QStringList checkedPickerKeys(const CStockTreeWidget& tree);

// Adds the instruments of the codes to the picker; codes the instrument store does not know
// are left out.
void addPickerCodes(CStockTreeWidget& tree, const QVector<QString>& codes);

}  // namespace DM
