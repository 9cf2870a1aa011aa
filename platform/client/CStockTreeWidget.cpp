/*
 * Lets the user check markets and instruments in a tree and collect further entries in a second
 * list. The tree comes in stages: takeTreeRequest() snapshots what to show, buildTree() makes the
 * market nodes once the picker is shown or asked, and the model's fill() adds a market's
 * instruments when it is expanded or ensureTree() wants the whole tree. The controls are made on
 * demand too, by ensureUi() and ensureAddedList(). While m_updating is above zero, item changes
 * come from the code and are not reported as clicks.
 */
#include "client/CStockTreeWidget.h"

#include <QAction>
#include <QHash>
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
// Starts at 1, because an item without this data reads as 0 and must match no kind.
enum ENodeKind { kNodeMarket = 1, kNodeCategory, kNodeInstrument, kNodeExpired, kNodeData };

const QString kSectorMarket = QStringLiteral("WI");
// The editable flag is left out, so captions cannot be changed in place; the three flags are 1, 16
// and 32.
constexpr Qt::ItemFlags kCheckFlags =
    Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;  // 49

// The item has no owner until the caller appends it to a model or a parent item.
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

using InstrumentsPtr = std::shared_ptr<const mdservice::InstrumentSet>;

// What a (re)build shows, taken when the build is asked for: the market
// keys, the expired-contract node, and each instrument market's instruments
// as the store held them then.
struct TreeRequest
{
    QStringList keys;
    bool expiredNode = false;
    // Shared, so the snapshot copies no instruments and keeps each set alive until it is built or
    // dropped.
    QHash<QString, InstrumentsPtr> instruments;
};

// The picker's tree model. A market node whose instruments are not built yet
// is pending: it reports children, and a view that expands it has them built
// (Qt's fetch-more protocol). Until then the node keeps its instruments and
// the check state they would have taken.
class CPickerTreeModel final : public QStandardItemModel
{
public:
    explicit CPickerTreeModel(QObject* parent) : QStandardItemModel(0, 2, parent) {}

    bool hasChildren(const QModelIndex& parent) const override
    {
        // Makes the view offer to expand a node that has no rows yet.
        return pendingNode(parent) || QStandardItemModel::hasChildren(parent);
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return pendingNode(parent) || QStandardItemModel::canFetchMore(parent);
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (CSuppleDialogTreeItem* node = pendingNode(parent))
            fill(node);
        else
            QStandardItemModel::fetchMore(parent);
    }

    TreeRequest request;

    // A market without instruments has no children to offer.
    void addPending(QStandardItem* node, InstrumentsPtr instruments)
    {
        // The keys are raw item pointers, so an entry must be gone before its node is deleted;
        // clearTree() sees to that order.
        if (instruments && !instruments->empty())
            m_pending.insert(node, {Qt::Unchecked, std::move(instruments)});
    }
    void clearPending() { m_pending.clear(); }
    // A check state pushed onto a pending node's instruments: they take it
    // when built. A partly checked node pushes nothing.
    void noteCheckState(QStandardItem* node)
    {
        const auto it = m_pending.find(node);
        if (it != m_pending.end() && node->checkState() != Qt::PartiallyChecked)
            it.value().state = node->checkState();
    }
    void fillAll()
    {
        // fill() takes the entry out of the map, which is what ends this loop.
        while (!m_pending.isEmpty())
            fill(m_pending.begin().key());
    }

private:
    struct Pending
    {
        Qt::CheckState state;
        InstrumentsPtr instruments;
    };

    CSuppleDialogTreeItem* pendingNode(const QModelIndex& index) const
    {
        // Children hang from the first column only. Once nothing is pending, the item look-up is
        // skipped.
        if (m_pending.isEmpty() || !index.isValid() || index.column() != 0)
            return nullptr;
        QStandardItem* item = itemFromIndex(index);
        return m_pending.contains(item) ? asSuppleItem(item) : nullptr;
    }

    void fill(QStandardItem* item)
    {
        // Taken out before rows are added: from here on the node answers with its real rows, and a
        // repeated fetch finds nothing left to do.
        const Pending pending = m_pending.take(item);
        CSuppleDialogTreeItem* node = asSuppleItem(item);
        if (!node || !pending.instruments)
            return;
        for (const auto& inst : *pending.instruments) {
            if (!inst)
                continue;
            CSuppleDialogTreeItem* child = newCheckItem(toQs(inst->code()), kNodeInstrument);
            // The child is still outside the model, so these setters raise no itemChanged. That
            // matters when the view calls fetchMore(), where m_updating is not raised.
            if (pending.state != Qt::Unchecked)
                child->setCheckState(pending.state);
            child->setData(toQs(inst->key()), kKeyRole);
            node->appendRow({child, newInfoItem(toQs(inst->name()))});
            node->appendChild(child);
        }
    }

    QHash<QStandardItem*, Pending> m_pending;
};

// Valid for m_treeModel, which the constructor creates as a CPickerTreeModel; m_addedModel is a
// plain model and must not be passed.
CPickerTreeModel* pickerModel(QStandardItemModel* model)
{
    return static_cast<CPickerTreeModel*>(model);
}

}  // namespace

CStockTreeWidget::CStockTreeWidget(QWidget* parent, bool flag)
    : UX::CBaseWidget(QStringLiteral("stock_tree_widget"), flag, parent)
{
    // The models hold the picker's state from the start; the views come with
    // the controls.
    m_treeModel = new CPickerTreeModel(this);
    // The model owns the prototype and clones it when it has to create an item itself.
    m_treeModel->setItemPrototype(new CSuppleDialogTreeItem);
    connect(m_treeModel, &QStandardItemModel::itemChanged, this,
            &CStockTreeWidget::slotTreeItemChanged);
    m_addedModel = new QStandardItemModel(0, 1, this);
    connect(m_addedModel, &QStandardItemModel::itemChanged, this,
            &CStockTreeWidget::slotAddedItemChanged);
    // Only the snapshot is taken here; nodes are built later, and no signal is sent.
    takeTreeRequest();
}

CStockTreeWidget::~CStockTreeWidget()
{
    // The models go with the picker; nothing here may react to their items
    // going away.
    ++m_updating;
}

// m_searchEdit doubles as the mark that the controls exist. The method is const because size hints
// and accessors need it.
void CStockTreeWidget::ensureUi() const
{
    // Building the controls is the bulk of a picker's cost, and a dialog
    // holds pickers it never shows.
    if (!m_searchEdit)
        const_cast<CStockTreeWidget*>(this)->createUi();
}

void CStockTreeWidget::createUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // Set before the call to updateAddedVisibility() below, which can reach ensureUi() again
    // through ensureAddedList(); a null here would then start a second build.
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setPlaceholderText(QStringLiteral("代码回车添加,如SH600000"));
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &CStockTreeWidget::slotAddTypedCode);
    layout->addWidget(m_searchEdit);

    m_treeView = new QTreeView(this);
    m_treeView->setHeaderHidden(true);
    m_treeView->setUniformRowHeights(true);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setModel(m_treeModel);
    m_treeView->setColumnWidth(0, 120);
    // The tree may have been built while there was no view, when applySpans() had nothing to act
    // on.
    applySpans();
    // A double click lists instruments only; on a market node it is left to the view, which
    // expands or collapses the node.
    connect(m_treeView, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { addNodeToList(index, true); });
    m_treeView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_addAction = new QAction(QStringLiteral("添加到列表"), m_treeView);
    connect(m_addAction, &QAction::triggered, this, &CStockTreeWidget::slotAddCurrentToList);
    m_treeView->addAction(m_addAction);
    layout->addWidget(m_treeView, 1);

    // Kept for createAddedList(), which appends its two widgets later.
    m_layout = layout;
    restoreTabOrder();
    // Entries may have been added before the controls existed; their list is made now.
    updateAddedVisibility();
}

void CStockTreeWidget::ensureAddedList() const
{
    // Most pickers never list an entry: the list is built with its first.
    ensureUi();
    if (!m_addedView)
        const_cast<CStockTreeWidget*>(this)->createAddedList();
}

void CStockTreeWidget::createAddedList()
{
    m_addedLabel = new UX::CSimpleTextWidget(QStringLiteral("已添加品种"), this);
    m_layout->addWidget(m_addedLabel);
    m_addedView = new QTreeView(this);
    m_addedView->setHeaderHidden(true);
    m_addedView->setRootIsDecorated(false);
    m_addedView->setUniformRowHeights(true);
    m_addedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_addedView->setMaximumHeight(96);
    m_addedView->setModel(m_addedModel);
    m_addedView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_removeAction = new QAction(QStringLiteral("从列表移除"), m_addedView);
    connect(m_removeAction, &QAction::triggered, this,
            &CStockTreeWidget::slotRemoveCurrentFromList);
    m_addedView->addAction(m_removeAction);
    // Catches up with a setEnable() call made before this list existed.
    m_addedView->setEnabled(m_viewsEnabled);
    m_layout->addWidget(m_addedView);
    // Hidden at first, since addedView() can build the list with no entry in it.
    // updateAddedVisibility() shows it.
    m_addedLabel->setVisible(false);
    m_addedView->setVisible(false);
    QWidget::setTabOrder(m_treeView, m_addedView);
}

void CStockTreeWidget::restoreTabOrder()
{
    // New widgets join the end of their window's focus chain; built with the
    // picker they would follow the last focusable widget before it.
    QWidget* before = nullptr;
    // The focus chain is a ring, so the walk back ends at this widget at the latest. Own children
    // and widgets that take no focus are passed over.
    for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && !isAncestorOf(w)) {
            before = w;
            break;
        }
    }
    // Tab order can only be set between widgets of one window.
    if (!before || before->window() != window())
        return;
    QWidget::setTabOrder(before, m_searchEdit);
    QWidget::setTabOrder(m_searchEdit, m_treeView);
}

void CStockTreeWidget::setVisible(bool visible)
{
    // The controls are made before the base class shows the picker, so that they appear along with
    // it.
    if (visible)
        ensureUi();
    UX::CBaseWidget::setVisible(visible);
}

// A layout may ask for sizes before the picker is shown. Without its controls the answer would
// leave them out, so this and the next three queries build them first.
QSize CStockTreeWidget::sizeHint() const
{
    ensureUi();
    return UX::CBaseWidget::sizeHint();
}

QSize CStockTreeWidget::minimumSizeHint() const
{
    ensureUi();
    return UX::CBaseWidget::minimumSizeHint();
}

bool CStockTreeWidget::hasHeightForWidth() const
{
    ensureUi();
    return UX::CBaseWidget::hasHeightForWidth();
}

int CStockTreeWidget::heightForWidth(int width) const
{
    ensureUi();
    return UX::CBaseWidget::heightForWidth(width);
}

QLineEdit* CStockTreeWidget::codeEdit() const
{
    ensureUi();
    return m_searchEdit;
}

QTreeView* CStockTreeWidget::addedView() const
{
    ensureAddedList();
    return m_addedView;
}

void CStockTreeWidget::reload()
{
    requestTree();
}

// Only stores the filter; the tree follows at the next request, such as reload().
void CStockTreeWidget::setFilterID(int filterId)
{
    m_filterId = filterId;
}

void CStockTreeWidget::clear()
{
    ++m_updating;
    clearTree();
    // The stale mark and the snapshot go as well, or the next ensureTree() would bring the old
    // markets back. The filter is kept.
    m_treeStale = false;
    pickerModel(m_treeModel)->request = TreeRequest();
    m_customMarkets.clear();
    --m_updating;
    clearAddItem();
}

void CStockTreeWidget::setCustomMarkets(const QStringList& markets)
{
    // Remembered under any filter, but a new tree is requested only when the custom filter uses
    // the list.
    m_customMarkets = markets;
    if (m_filterId == STOCK_LIST_FILTER_CUSTOM)
        requestTree();
}

// Replaces a snapshot that was not built yet, so of several requests in a row only the last one
// costs a build. The old nodes stay until buildTree() runs.
void CStockTreeWidget::takeTreeRequest()
{
    TreeRequest request;
    request.keys = pickerMarkets(m_filterId, m_customMarkets, storeMarkets());
    request.expiredNode = m_filterId != STOCK_LIST_FILTER_CUSTOM &&
                          m_filterId != STOCK_LIST_FILTER_STOCK &&
                          m_filterId != STOCK_LIST_FILTER_STOCK_HK;
    for (const QString& key : qAsConst(request.keys)) {
        // Markets with categories show those instead of instruments and get no entry here.
        if (!pickerHasCategories(key))
            request.instruments.insert(
                key, DataCenter::getInstrumentsShared(pickerStoreMarket(key).toStdString()));
    }
    pickerModel(m_treeModel)->request = std::move(request);
    m_treeStale = true;
}

void CStockTreeWidget::requestTree()
{
    takeTreeRequest();
    // A hidden picker waits for showEvent() or an accessor. The signal is sent in both cases; a
    // receiver that reads the tree through an accessor gets it built then.
    if (isVisible())
        ensureTreeNodes();
    emit sigCreateTreeFinsh();
}

void CStockTreeWidget::ensureTreeNodes()
{
    if (m_treeStale)
        buildTree();
}

void CStockTreeWidget::ensureTree() const
{
    // A cache fill: what the picker shows and answers does not depend on
    // when it happens.
    auto* self = const_cast<CStockTreeWidget*>(this);
    self->ensureTreeNodes();
    ++self->m_updating;
    // Fills the markets nobody has expanded, so accessors hand out a complete tree with the check
    // states noted so far.
    pickerModel(m_treeModel)->fillAll();
    --self->m_updating;
}

void CStockTreeWidget::showEvent(QShowEvent* event)
{
    // Builds the market nodes only; their instruments stay pending until expanded or asked for.
    ensureTreeNodes();
    UX::CBaseWidget::showEvent(event);
}

const QMap<QString, QStandardItem*>& CStockTreeWidget::keyItemMap() const
{
    ensureTree();
    return m_keyItemMap;
}

// Null when the current filter has no expired-contract node.
CSuppleDialogTreeItem* CStockTreeWidget::expiredContractsItem() const
{
    ensureTree();
    return m_expiredItem;
}

QTreeView* CStockTreeWidget::treeView() const
{
    ensureUi();
    ensureTree();
    return m_treeView;
}

QStandardItemModel* CStockTreeWidget::treeModel() const
{
    ensureTree();
    return m_treeModel;
}

void CStockTreeWidget::clearTree()
{
    // The map, m_expiredItem and the pending entries point at items that removeRows() deletes, so
    // they are cleared first. A leftover pending entry could even match a new node at the same
    // address.
    m_keyItemMap.clear();
    m_expiredItem = nullptr;
    pickerModel(m_treeModel)->clearPending();
    m_treeModel->removeRows(0, m_treeModel->rowCount());
}

void CStockTreeWidget::buildTree()
{
    m_treeStale = false;
    ++m_updating;
    clearTree();
    // Moved to a local, so the snapshot is released after the build; what is still needed lives on
    // in the pending entries.
    const TreeRequest request = std::move(pickerModel(m_treeModel)->request);
    pickerModel(m_treeModel)->request = TreeRequest();
    for (const QString& key : request.keys)
        addMarketNode(key, request.instruments.value(key));
    if (request.expiredNode) {
        m_expiredItem = newCheckItem(kExpiredContracts, kNodeExpired);
        m_expiredItem->setToolTip(QStringLiteral("过期或退市合约"));
        m_treeModel->appendRow({m_expiredItem, newInfoItem(QStringLiteral("过期或退市合约"))});
    }
    applySpans();
    --m_updating;
}

void CStockTreeWidget::applySpans()
{
    // createUi() calls this again once there is a view.
    if (!m_treeView)
        return;
    // After the rows: a span lays out the view's rows again when rows came
    // in since the previous span.
    for (auto it = m_keyItemMap.cbegin(); it != m_keyItemMap.cend(); ++it) {
        QStandardItem* node = it.value();
        m_treeView->setFirstColumnSpanned(node->row(), QModelIndex(), true);
        if (!pickerHasCategories(it.key()))
            continue;
        // Category rows span like captions. Instrument rows do not, as their second column shows
        // the name.
        for (int r = 0; r < node->rowCount(); ++r)
            m_treeView->setFirstColumnSpanned(r, node->index(), true);
    }
    if (m_expiredItem)
        m_treeView->setFirstColumnSpanned(m_expiredItem->row(), QModelIndex(), true);
}

void CStockTreeWidget::addMarketNode(const QString& key,
                                     std::shared_ptr<const mdservice::InstrumentSet> instruments)
{
    CSuppleDialogTreeItem* node = newCheckItem(pickerMarketName(key), kNodeMarket);
    node->setData(key, kKeyRole);
    // Captions and categories are wider than a code: their rows span the name
    // column, and the market key shows as a tip.
    node->setToolTip(key);
    if (pickerHasCategories(key)) {
        for (const QString& category : pickerCategories()) {
            CSuppleDialogTreeItem* child = newCheckItem(category, kNodeCategory);
            node->appendRow({child, newInfoItem(QString())});
            node->appendChild(child);
        }
    }
    m_treeModel->appendRow({node, newInfoItem(key)});
    // Done last, because it moves the instrument set away. A null or empty set leaves the node
    // without an expand mark.
    if (!pickerHasCategories(key))
        pickerModel(m_treeModel)->addPending(node, std::move(instruments));
    m_keyItemMap.insert(key, node);
}

CSuppleDialogTreeItem* CStockTreeWidget::marketItem(const QString& key) const
{
    ensureTree();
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
        // Compared by market and code against the list as it grows, so a repeat within the same
        // call is skipped too.
        const bool known = std::any_of(m_addedInstruments.begin(), m_addedInstruments.end(),
                                       [&key](const AddedInstrument& a) { return a.key == key; });
        if (known)
            continue;
        CSuppleDialogTreeItem* item =
            newCheckItem(toQs(inst->code()) + QLatin1Char(' ') + toQs(inst->name()), kNodeData);
        item->setData(key, kKeyRole);
        item->setCheckState(Qt::Checked);
        m_addedModel->appendRow(item);
        // The stored item belongs to m_addedModel, so this entry must go whenever its row goes.
        m_addedInstruments.append({inst, key, item});
    }
    --m_updating;
    updateAddedVisibility();
}

void CStockTreeWidget::addDataItem(const QString& name, bool sector)
{
    if (name.trimmed().isEmpty())
        return;
    // The tagged text is the entry's identity and what getAddDataList() returns. "SH" as a market
    // becomes "SH (市场)", so a sector of the same name remains a separate entry.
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

// Unchecked entries stay in the list but are left out of the result.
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
    // Both lists hold pointers into the model and are emptied before the rows are deleted.
    m_addedInstruments.clear();
    m_addedData.clear();
    m_addedModel->removeRows(0, m_addedModel->rowCount());
    --m_updating;
    updateAddedVisibility();
}

void CStockTreeWidget::setAllChecked(Qt::CheckState state, bool includeExpired)
{
    // Pending markets are filled first, so that the new state reaches their instruments as well.
    ensureTree();
    ++m_updating;
    for (QStandardItem* node : qAsConst(m_keyItemMap)) {
        if (CSuppleDialogTreeItem* item = asSuppleItem(node))
            item->setCheckStateAll(state);
    }
    // checkAll() leaves this node as it is, while unCheckAll() clears it too.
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
    if (m_treeView)
        m_treeView->clearSelection();
    if (m_addedView)
        m_addedView->clearSelection();
}

void CStockTreeWidget::setEnable(bool on)
{
    // The search field and the tree must exist to be switched. The list of added entries need not:
    // it reads m_viewsEnabled when it is made.
    ensureUi();
    m_viewsEnabled = on;
    m_searchEdit->setEnabled(on);
    m_treeView->setEnabled(on);
    if (m_addedView)
        m_addedView->setEnabled(on);
}

bool CStockTreeWidget::reqHistoryFutContracts() const
{
    ensureTree();
    // A partly checked node counts as wanted; a missing node means no.
    return m_expiredItem && m_expiredItem->checkState() != Qt::Unchecked;
}

void CStockTreeWidget::slotTreeItemChanged(QStandardItem* item)
{
    if (m_updating)
        return;
    CSuppleDialogTreeItem* changed = asSuppleItem(item);
    if (!changed)
        return;
    // Propagation cannot reach instruments that have no rows yet, so their state is noted for
    // fill().
    pickerModel(m_treeModel)->noteCheckState(changed);
    // Propagating changes further items, which would come back to this slot. With the guard, one
    // click gives one sigItemClicked().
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
    // A stale tree is rebuilt before the current index is read, so the index belongs to the nodes
    // now shown.
    ensureTree();
    addNodeToList(m_treeView->currentIndex(), false);
}

void CStockTreeWidget::addNodeToList(const QModelIndex& index, bool instrumentsOnly)
{
    if (!index.isValid())
        return;
    // The kind and the key sit on the first column; a click on the name column is mapped to it.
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
    // Looked up again by key, so a row whose instrument has left the store since the build adds
    // nothing.
    const auto inst = DataCenter::getInstrument(key.toStdString());
    if (!inst)
        return;
    QStandardItem* parent = item->parent();
    // Rows under the sector market are listed as a sector by name, or by code when the name is
    // empty, and not as instruments.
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
    // For "sf_cu2401" the market becomes SF and the code is tried as cu2401, then as CU2401. The
    // whole text follows, as typed and in upper case, and the first hit wins.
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
            // Cleared only on a hit; a code that finds nothing stays in the field to be corrected.
            m_searchEdit->clear();
            return;
        }
    }
}

void CStockTreeWidget::slotRemoveCurrentFromList()
{
    // The view exists here, as the action behind this slot is created together with it.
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
    // The item is in one of the two lists and must leave it before removeRow() deletes it.
    m_addedData.removeAll(item);
    ++m_updating;
    m_addedModel->removeRow(index.row());
    --m_updating;
    updateAddedVisibility();
    // Removing a row raises no itemChanged, so the change is reported by hand.
    emit sigItemClicked();
}

void CStockTreeWidget::updateAddedVisibility()
{
    if (!m_searchEdit)
        return;
    const bool any = m_addedModel->rowCount() > 0;
    // An empty list that was never built stays unbuilt; one that exists is hidden below.
    if (!any && !m_addedView)
        return;
    ensureAddedList();
    m_addedLabel->setVisible(any);
    m_addedView->setVisible(any);
}

}  // namespace DM
