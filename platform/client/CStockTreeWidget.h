#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "client/InstrumentDetail.h"
#include "ux/CBaseWidget.h"

class QAction;
class QLineEdit;
class QModelIndex;
class QShowEvent;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;

namespace UX {
class CSimpleTextWidget;
}

namespace DM {

class CSuppleDialogTreeItem;

// Which markets the picker lists (setFilterID, then reload or setCustomMarkets).
enum EStockListFilterType {
    // Every market of the instrument store, plus the expired-contract node.
    STOCK_LIST_FILTER_ALL = -1,
    // Only the markets given to setCustomMarkets.
    STOCK_LIST_FILTER_CUSTOM = 0,
    // The A-share markets SH and SZ (statements, turnover, margin, ...).
    STOCK_LIST_FILTER_STOCK = 1,
    // SH, SZ and the Hong Kong market (top-trader lists, connect flows).
    STOCK_LIST_FILTER_STOCK_HK = 2,
};

// The client's instrument picker: markets at the top level, under SH and SZ
// the category nodes, under every other market its instruments; tri-state
// check boxes; below the tree a list of instruments (and market or sector
// entries) added one by one. Every tree item is a CSuppleDialogTreeItem.
class CStockTreeWidget : public UX::CBaseWidget
{
    Q_OBJECT
public:
    static const QString kCategoryStock;     // "股票"
    static const QString kCategoryIndex;     // "指数"
    static const QString kCategoryFund;      // "基金，债券，回购，权证，ETF"
    static const QString kCategoryExpired;   // "过期股票"
    static const QString kExpiredContracts;  // "过期合约"
    static const QString kMarketTag;         // "(市场)"
    static const QString kSectorTag;         // "(板块)"

    // The flag is the framework's. The controls and the tree are built when
    // first needed: on show, or by the first call below that reads them. A
    // market's instruments are built when its node is first expanded or the
    // tree is read through a call below, so every call sees the whole tree.
    explicit CStockTreeWidget(QWidget* parent = nullptr, bool flag = false);
    ~CStockTreeWidget() override;

    // Rebuilds the market tree for the current filter (checks are lost, the
    // added list stays) and then emits sigCreateTreeFinsh(). While the picker
    // is hidden the build waits for the next read of the tree, so that
    // repeated rebuilds cost one; it shows what was asked for now (filter,
    // markets and the store's instruments).
    void reload();
    void setFilterID(int filterId);
    int filterID() const { return m_filterId; }
    // Empties the tree, the custom markets and the added list.
    void clear();
    // The markets of the custom filter, in this order; rebuilds the tree
    // when the custom filter is active.
    void setCustomMarkets(const QStringList& markets);
    QStringList customMarkets() const { return m_customMarkets; }

    // Adds instruments to the added list, checked; null entries and ones
    // already in the list are skipped.
    void addItem(const QVector<std::shared_ptr<mdservice::CInstrumentDetail>>& instruments);
    // An entry "name (市场)" or "name (板块)" of the added list.
    void addDataItem(const QString& name, bool sector);
    // The checked added instruments, in the order added.
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> getAddStockDetailList() const;
    // The checked market and sector entries, as "name (市场)" / "name (板块)".
    QStringList getAddDataList() const;
    void clearAddItem();

    // Checks every market with its children and every added entry. The
    // expired-contract node is left alone: it has to be chosen on purpose.
    void checkAll();
    // Unchecks everything, the expired-contract node included.
    void unCheckAll();
    void clearSelection();
    void setEnable(bool on);

    // True when the expired-contract node is checked.
    bool reqHistoryFutContracts() const;

    // Market key -> the market's node (a CSuppleDialogTreeItem), key order.
    const QMap<QString, QStandardItem*>& keyItemMap() const;
    // The market node of key, or null.
    CSuppleDialogTreeItem* marketItem(const QString& key) const;
    CSuppleDialogTreeItem* expiredContractsItem() const;

    QLineEdit* codeEdit() const;
    QTreeView* treeView() const;
    QTreeView* addedView() const;
    QStandardItemModel* treeModel() const;
    QStandardItemModel* addedModel() const { return m_addedModel; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void sigCreateTreeFinsh();
    // A check box of the tree or of the added list changed by the user.
    void sigItemClicked();

private slots:
    void slotTreeItemChanged(QStandardItem* item);
    void slotAddedItemChanged(QStandardItem* item);
    void slotAddCurrentToList();
    void slotRemoveCurrentFromList();
    void slotAddTypedCode();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Q_DISABLE_COPY(CStockTreeWidget)
    // Builds the controls once; they are created on first show or use.
    void ensureUi() const;
    void createUi();
    // The added list (caption and view) is built with its first entry or
    // when asked for.
    void ensureAddedList() const;
    void createAddedList();
    // Puts the controls where they stand in the tab order when built with the
    // picker.
    void restoreTabOrder();
    // Marks the tree out of date, builds it at once when it is on screen and
    // reports the (re)built tree.
    void requestTree();
    // Takes what the next build shows (filter, markets, instruments) and
    // marks the tree out of date.
    void takeTreeRequest();
    // Builds the tree if it is out of date, with every market's instruments;
    // every read of the tree goes through here.
    void ensureTree() const;
    // Builds the market nodes if the tree is out of date; the instruments
    // wait for their node to be expanded.
    void ensureTreeNodes();
    void buildTree();
    void clearTree();
    // instruments: those the node lists (none for a market with categories).
    void addMarketNode(const QString& key,
                       std::shared_ptr<const mdservice::InstrumentSet> instruments);
    // Spans the name column for the market, category and expired nodes.
    void applySpans();
    // Double click (instruments only) and the context action: an instrument
    // joins the added list, a market or a sector becomes a data entry.
    void addNodeToList(const QModelIndex& index, bool instrumentsOnly);
    void updateAddedVisibility();
    void setAllChecked(Qt::CheckState state, bool includeExpired);

    QVBoxLayout* m_layout = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QTreeView* m_treeView = nullptr;
    QStandardItemModel* m_treeModel = nullptr;
    UX::CSimpleTextWidget* m_addedLabel = nullptr;
    QTreeView* m_addedView = nullptr;
    QStandardItemModel* m_addedModel = nullptr;
    QAction* m_addAction = nullptr;
    QAction* m_removeAction = nullptr;

    bool m_viewsEnabled = true;
    int m_filterId = STOCK_LIST_FILTER_ALL;
    QStringList m_customMarkets;
    QMap<QString, QStandardItem*> m_keyItemMap;
    CSuppleDialogTreeItem* m_expiredItem = nullptr;
    // The model does not yet hold the tree last asked for.
    bool m_treeStale = true;

    struct AddedInstrument
    {
        std::shared_ptr<mdservice::CInstrumentDetail> instrument;
        QString key;
        QStandardItem* item;
    };
    QVector<AddedInstrument> m_addedInstruments;
    QVector<QStandardItem*> m_addedData;

    // Set while the picker itself changes check states, so that its own
    // changes are not taken for the user's.
    int m_updating = 0;
};

}  // namespace DM
