#include "client/CStockTreeWidget.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "client/StockKey.h"
#include "client/StockTreeMarkets.h"
#include "ux/CSimpleTextWidget.h"

namespace DM {

const QString CStockTreeWidget::kCategoryStock = QStringLiteral("股票");
const QString CStockTreeWidget::kCategoryIndex = QStringLiteral("指数");
const QString CStockTreeWidget::kCategoryFund = QStringLiteral("基金，债券，回购，权证，ETF");
const QString CStockTreeWidget::kCategoryExpired = QStringLiteral("过期股票");
const QString CStockTreeWidget::kExpiredContracts = QStringLiteral("过期合约");
const QString CStockTreeWidget::kMarketTag = QStringLiteral("(市场)");
const QString CStockTreeWidget::kSectorTag = QStringLiteral("(板块)");

namespace {

// Item data: the market key of a market node, the instrument key of an
// instrument row or added instrument.
constexpr int kKeyRole = Qt::UserRole + 1;
// Item data of a node: what it stands for.
constexpr int kKindRole = Qt::UserRole + 2;
enum ENodeKind { kNodeMarket = 1, kNodeCategory, kNodeInstrument, kNodeExpired, kNodeData };

const QString kSectorMarket = QStringLiteral("WI");
constexpr Qt::ItemFlags kCheckFlags =
    Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;  // 49

CSuppleDialogTreeItem* newCheckItem(const QString& text, int kind)
{
    auto* item = new CSuppleDialogTreeItem(text);
    item->setFlags(kCheckFlags);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    item->setData(kind, kKindRole);
    return item;
}

QStandardItem* newInfoItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString toQs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

QStringList storeMarkets()
{
    QStringList out;
    for (const std::string& m : DataCenter::getMarkets())
        out.append(toQs(m));
    return out;
}

}  // namespace

CStockTreeWidget::CStockTreeWidget(QWidget* parent, bool flag)
    : UX::CBaseWidget(QStringLiteral("stock_tree_widget"), flag, parent)
{
    createUi();
    buildTree();
}

CStockTreeWidget::~CStockTreeWidget()
{
    // The models go with their views; nothing here may react to their items
    // going away.
    ++m_updating;
}

void CStockTreeWidget::createUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setPlaceholderText(QStringLiteral("代码回车添加,如SH600000"));
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &CStockTreeWidget::slotAddTypedCode);
    layout->addWidget(m_searchEdit);

    m_treeView = new QTreeView(this);
    m_treeView->setHeaderHidden(true);
    m_treeView->setUniformRowHeights(true);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeModel = new QStandardItemModel(0, 2, m_treeView);
    m_treeModel->setItemPrototype(new CSuppleDialogTreeItem);
    m_treeView->setModel(m_treeModel);
    m_treeView->setColumnWidth(0, 120);
    connect(m_treeModel, &QStandardItemModel::itemChanged, this,
            &CStockTreeWidget::slotTreeItemChanged);
    connect(m_treeView, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { addNodeToList(index, true); });
    m_treeView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_addAction = new QAction(QStringLiteral("添加到列表"), m_treeView);
    connect(m_addAction, &QAction::triggered, this, &CStockTreeWidget::slotAddCurrentToList);
    m_treeView->addAction(m_addAction);
    layout->addWidget(m_treeView, 1);

    m_addedLabel = new UX::CSimpleTextWidget(QStringLiteral("已添加品种"), this);
    layout->addWidget(m_addedLabel);
    m_addedView = new QTreeView(this);
    m_addedView->setHeaderHidden(true);
    m_addedView->setRootIsDecorated(false);
    m_addedView->setUniformRowHeights(true);
    m_addedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_addedView->setMaximumHeight(96);
    m_addedModel = new QStandardItemModel(0, 1, m_addedView);
    m_addedView->setModel(m_addedModel);
    connect(m_addedModel, &QStandardItemModel::itemChanged, this,
            &CStockTreeWidget::slotAddedItemChanged);
    m_addedView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_removeAction = new QAction(QStringLiteral("从列表移除"), m_addedView);
    connect(m_removeAction, &QAction::triggered, this,
            &CStockTreeWidget::slotRemoveCurrentFromList);
    m_addedView->addAction(m_removeAction);
    layout->addWidget(m_addedView);
    updateAddedVisibility();
}

void CStockTreeWidget::reload()
{
    buildTree();
}

void CStockTreeWidget::setFilterID(int filterId)
{
    m_filterId = filterId;
}

void CStockTreeWidget::clear()
{
    ++m_updating;
    clearTree();
    m_customMarkets.clear();
    --m_updating;
    clearAddItem();
}

void CStockTreeWidget::setCustomMarkets(const QStringList& markets)
{
    m_customMarkets = markets;
    if (m_filterId == STOCK_LIST_FILTER_CUSTOM)
        buildTree();
}

void CStockTreeWidget::clearTree()
{
    m_keyItemMap.clear();
    m_expiredItem = nullptr;
    m_treeModel->removeRows(0, m_treeModel->rowCount());
}

void CStockTreeWidget::buildTree()
{
    ++m_updating;
    clearTree();
    const QStringList keys = pickerMarkets(m_filterId, m_customMarkets, storeMarkets());
    for (const QString& key : keys)
        addMarketNode(key);
    if (m_filterId != STOCK_LIST_FILTER_CUSTOM && m_filterId != STOCK_LIST_FILTER_STOCK &&
        m_filterId != STOCK_LIST_FILTER_STOCK_HK) {
        m_expiredItem = newCheckItem(kExpiredContracts, kNodeExpired);
        m_treeModel->appendRow({m_expiredItem, newInfoItem(QStringLiteral("过期或退市合约"))});
        m_expiredItem->setToolTip(QStringLiteral("过期或退市合约"));
        m_treeView->setFirstColumnSpanned(m_expiredItem->row(), QModelIndex(), true);
    }
    --m_updating;
    emit sigCreateTreeFinsh();
}

void CStockTreeWidget::addMarketNode(const QString& key)
{
    CSuppleDialogTreeItem* node = newCheckItem(pickerMarketName(key), kNodeMarket);
    node->setData(key, kKeyRole);
    m_treeModel->appendRow({node, newInfoItem(key)});
    // Captions and categories are wider than a code: their rows span the name
    // column, and the market key shows as a tip.
    node->setToolTip(key);
    m_treeView->setFirstColumnSpanned(node->row(), QModelIndex(), true);
    if (pickerHasCategories(key)) {
        for (const QString& category : pickerCategories()) {
            CSuppleDialogTreeItem* child = newCheckItem(category, kNodeCategory);
            node->appendRow({child, newInfoItem(QString())});
            node->appendChild(child);
            m_treeView->setFirstColumnSpanned(child->row(), node->index(), true);
        }
    } else {
        const std::string market = pickerStoreMarket(key).toStdString();
        QList<QList<QStandardItem*>> rows;
        for (const auto& inst : DataCenter::getInstruments(market)) {
            if (!inst)
                continue;
            CSuppleDialogTreeItem* child = newCheckItem(toQs(inst->code()), kNodeInstrument);
            child->setData(toQs(inst->key()), kKeyRole);
            node->appendChild(child);
            rows.append({child, newInfoItem(toQs(inst->name()))});
        }
        // One insertion per market keeps a large market cheap to build.
        for (const auto& row : rows)
            node->appendRow(row);
    }
    m_keyItemMap.insert(key, node);
}

CSuppleDialogTreeItem* CStockTreeWidget::marketItem(const QString& key) const
{
    return asSuppleItem(m_keyItemMap.value(key));
}

void CStockTreeWidget::addItem(
    const QVector<std::shared_ptr<mdservice::CInstrumentDetail>>& instruments)
{
    ++m_updating;
    for (const auto& inst : instruments) {
        if (!inst)
            continue;
        const QString key = utils::kxStockKey(toQs(inst->market()), toQs(inst->code()));
        const bool known = std::any_of(m_addedInstruments.begin(), m_addedInstruments.end(),
                                       [&key](const AddedInstrument& a) { return a.key == key; });
        if (known)
            continue;
        CSuppleDialogTreeItem* item =
            newCheckItem(toQs(inst->code()) + QLatin1Char(' ') + toQs(inst->name()), kNodeData);
        item->setData(key, kKeyRole);
        item->setCheckState(Qt::Checked);
        m_addedModel->appendRow(item);
        m_addedInstruments.append({inst, key, item});
    }
    --m_updating;
    updateAddedVisibility();
}

void CStockTreeWidget::addDataItem(const QString& name, bool sector)
{
    if (name.trimmed().isEmpty())
        return;
    const QString text = name + QLatin1Char(' ') + (sector ? kSectorTag : kMarketTag);
    for (const QStandardItem* item : qAsConst(m_addedData)) {
        if (item->text() == text)
            return;
    }
    ++m_updating;
    CSuppleDialogTreeItem* item = newCheckItem(text, kNodeData);
    item->setCheckState(Qt::Checked);
    m_addedModel->appendRow(item);
    m_addedData.append(item);
    --m_updating;
    updateAddedVisibility();
}

QVector<std::shared_ptr<mdservice::CInstrumentDetail>> CStockTreeWidget::getAddStockDetailList()
    const
{
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> out;
    for (const AddedInstrument& a : m_addedInstruments) {
        if (a.item->checkState() == Qt::Checked)
            out.append(a.instrument);
    }
    return out;
}

QStringList CStockTreeWidget::getAddDataList() const
{
    QStringList out;
    for (const QStandardItem* item : m_addedData) {
        if (item->checkState() == Qt::Checked)
            out.append(item->text());
    }
    return out;
}

void CStockTreeWidget::clearAddItem()
{
    ++m_updating;
    m_addedInstruments.clear();
    m_addedData.clear();
    m_addedModel->removeRows(0, m_addedModel->rowCount());
    --m_updating;
    updateAddedVisibility();
}

void CStockTreeWidget::setAllChecked(Qt::CheckState state, bool includeExpired)
{
    ++m_updating;
    for (QStandardItem* node : qAsConst(m_keyItemMap)) {
        if (CSuppleDialogTreeItem* item = asSuppleItem(node))
            item->setCheckStateAll(state);
    }
    if (includeExpired && m_expiredItem)
        m_expiredItem->setCheckState(state);
    for (int row = 0; row < m_addedModel->rowCount(); ++row)
        m_addedModel->item(row)->setCheckState(state);
    --m_updating;
}

void CStockTreeWidget::checkAll()
{
    setAllChecked(Qt::Checked, false);
}

void CStockTreeWidget::unCheckAll()
{
    setAllChecked(Qt::Unchecked, true);
}

void CStockTreeWidget::clearSelection()
{
    m_treeView->clearSelection();
    m_addedView->clearSelection();
}

void CStockTreeWidget::setEnable(bool on)
{
    m_searchEdit->setEnabled(on);
    m_treeView->setEnabled(on);
    m_addedView->setEnabled(on);
}

bool CStockTreeWidget::reqHistoryFutContracts() const
{
    return m_expiredItem && m_expiredItem->checkState() != Qt::Unchecked;
}

void CStockTreeWidget::slotTreeItemChanged(QStandardItem* item)
{
    if (m_updating)
        return;
    CSuppleDialogTreeItem* changed = asSuppleItem(item);
    if (!changed)
        return;
    ++m_updating;
    propagateCheckState(changed);
    --m_updating;
    emit sigItemClicked();
}

void CStockTreeWidget::slotAddedItemChanged(QStandardItem*)
{
    if (!m_updating)
        emit sigItemClicked();
}

void CStockTreeWidget::slotAddCurrentToList()
{
    addNodeToList(m_treeView->currentIndex(), false);
}

void CStockTreeWidget::addNodeToList(const QModelIndex& index, bool instrumentsOnly)
{
    if (!index.isValid())
        return;
    QStandardItem* item = m_treeModel->itemFromIndex(index.siblingAtColumn(0));
    if (!item)
        return;
    const int kind = item->data(kKindRole).toInt();
    if (kind == kNodeMarket) {
        if (!instrumentsOnly)
            addDataItem(item->data(kKeyRole).toString(), false);
        return;
    }
    if (kind != kNodeInstrument)
        return;
    const QString key = item->data(kKeyRole).toString();
    const auto inst = DataCenter::getInstrument(key.toStdString());
    if (!inst)
        return;
    QStandardItem* parent = item->parent();
    if (parent && parent->data(kKeyRole).toString() == kSectorMarket) {
        addDataItem(inst->name().empty() ? toQs(inst->code()) : toQs(inst->name()), true);
        return;
    }
    addItem({inst});
}

void CStockTreeWidget::slotAddTypedCode()
{
    const QString text = m_searchEdit->text().trimmed();
    if (text.isEmpty())
        return;
    // "SH_600000", "sh600000", "600000" and "SF_cu2401" all find their
    // instrument: futures codes are lower case, market codes upper case.
    QStringList candidates;
    const int bar = text.indexOf(QLatin1Char('_'));
    if (bar >= 0) {
        const QString market = text.left(bar);
        const QString code = text.mid(bar + 1);
        candidates << utils::kxStockKey(market.toUpper(), code)
                   << utils::kxStockKey(market.toUpper(), code.toUpper());
    }
    candidates << text << text.toUpper();
    for (const QString& key : qAsConst(candidates)) {
        if (const auto inst = DataCenter::getInstrument(key.toStdString())) {
            addItem({inst});
            m_searchEdit->clear();
            return;
        }
    }
}

void CStockTreeWidget::slotRemoveCurrentFromList()
{
    const QModelIndex index = m_addedView->currentIndex();
    if (!index.isValid())
        return;
    QStandardItem* item = m_addedModel->itemFromIndex(index);
    for (int i = 0; i < m_addedInstruments.size(); ++i) {
        if (m_addedInstruments[i].item == item) {
            m_addedInstruments.remove(i);
            break;
        }
    }
    m_addedData.removeAll(item);
    ++m_updating;
    m_addedModel->removeRow(index.row());
    --m_updating;
    updateAddedVisibility();
    emit sigItemClicked();
}

void CStockTreeWidget::updateAddedVisibility()
{
    const bool any = m_addedModel->rowCount() > 0;
    m_addedLabel->setVisible(any);
    m_addedView->setVisible(any);
}

}  // namespace DM
