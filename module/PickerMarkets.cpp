#include "module/PickerMarkets.h"

#include <QStandardItem>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"

namespace DM {

std::vector<CMarketChoice> readPickerMarkets(const CStockTreeWidget& tree)
{
    std::vector<CMarketChoice> markets;
    const QMap<QString, QStandardItem*>& map = tree.keyItemMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const CSuppleDialogTreeItem* node = asSuppleItem(it.value());
        if (!node)
            continue;
        markets.push_back({it.key(), node->checkState() == Qt::Checked, node->checkdList()});
    }
    return markets;
}

}  // namespace DM
