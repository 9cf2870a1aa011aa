/*
 * Carries data between the picker tree and plain values: two readers walk its key map, whose QMap
 * order sorts their results by key, and one writer looks codes up and hands the found instruments
 * to the tree.
 */
#include "module/PickerMarkets.h"

#include <QStandardItem>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"

namespace DM {

std::vector<CMarketChoice> readPickerMarkets(const CStockTreeWidget& tree)
{
    std::vector<CMarketChoice> markets;
    const QMap<QString, QStandardItem*>& map = tree.keyItemMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const CSuppleDialogTreeItem* node = asSuppleItem(it.value());
        if (!node)
            continue;
        // A partly checked node reads as unchecked, but its list is passed on either way.
        markets.push_back({it.key(), node->checkState() == Qt::Checked, node->checkdList()});
    }
    return markets;
}

QStringList checkedPickerKeys(const CStockTreeWidget& tree)
{
    QStringList keys;
    const QMap<QString, QStandardItem*>& map = tree.keyItemMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Unlike in readPickerMarkets, an item of any type counts here; only null ones are passed
        // over.
        if (it.value() && it.value()->checkState() == Qt::Checked)
            keys.append(it.key());
    }
    return keys;
}

void addPickerCodes(CStockTreeWidget& tree, const QVector<QString>& codes)
{
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> instruments;
    for (const QString& code : codes) {
        if (auto p = DataCenter::getInstrument(code.toStdString()))
            instruments.append(p);
    }
    // One call for the whole batch, made even when no code was found.
    tree.addItem(instruments);
}

}  // namespace DM
