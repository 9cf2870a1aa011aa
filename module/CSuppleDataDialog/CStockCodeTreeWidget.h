#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

#include "client/InstrumentDetail.h"
#include "module/core/HistoryDataExport.h"
#include "ux/CBaseWidget.h"

class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace DM {

class CSuppleDialogTreeItem;

// A check-box tree of instruments for the host: the codes it is given sorted into four
// groups under "所有品种", plus instruments the host adds as checked top-level rows,
// which it reads back with getAddStockDetailList().
// The root is no row of the model; the widget owns it and frees every root it replaces.
class HISTORYDATA_EXPORT CStockCodeTreeWidget final : public UX::CBaseWidget
{
    friend struct CStockCodeTreeWidgetProbe;  // tests read the root through it

public:
    explicit CStockCodeTreeWidget(QWidget* parent = nullptr);
    ~CStockCodeTreeWidget() override;

    void createUi();
    // Appends a new root's four groups to the model (it does not empty it) and sorts.
    void createTree();
    void reload();
    // Rebuilds the tree from scratch for these codes; the added rows go too.
    void setStockCodes(QList<QString>& codes);
    // Empties the model: groups and added rows.
    void clear();

    void addItem(QVector<std::shared_ptr<mdservice::CInstrumentDetail>>& instruments);
    // The store's instruments of the checked added rows, in key order.
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> getAddStockDetailList();
    void clearAddItem();

    void checkAll();
    void unCheckAll();
    void clearSelection();
    void setEnable(bool on);

    QTreeView* treeView() const { return m_view; }
    QStandardItemModel* model() const { return m_model; }

private:
    Q_DISABLE_COPY(CStockCodeTreeWidget)
    // The root with its groups and rows, and every added row.
    void setAllChecked(Qt::CheckState state);

    // Instrument key (or the bare text of a code the store does not know) -> its row.
    // Only ever looked up, never walked in order: a hash, which fills several times
    // faster than a map for a whole market's codes.
    QHash<QString, QStandardItem*> m_categoryItems;
    QTreeView* m_view = nullptr;
    QStandardItemModel* m_model = nullptr;
    // Instrument key -> the top-level row addItem made for it.
    QMap<QString, QStandardItem*> m_addItems;
    CSuppleDialogTreeItem* m_root = nullptr;
    QList<QString> m_stockCodes;
};

}  // namespace DM
