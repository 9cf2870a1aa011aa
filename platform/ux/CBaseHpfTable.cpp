#include "ux/CBaseHpfTable.h"

#include <QHeaderView>

#include "ux/CBaseTableColumnCheckBoxDelegate.h"
#include "ux/CHpfItemModel.h"
#include "ux/CStyleSheetCenter.h"

namespace UX {

CBaseHpfTable::CBaseHpfTable(int id, QWidget* parent, int menuFlags, bool tree)
    : CEventWidgetT<QTreeView>(parent), m_id(id), m_menuFlags(menuFlags), m_tree(tree)
{
    setRootIsDecorated(tree);
    setItemsExpandable(tree);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    applyFlags();
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_TABLE));
}

CBaseHpfTable::~CBaseHpfTable()
{
    // The view lets go of the Qt model before the rows it points at go.
    setModel(nullptr);
    delete m_itemModel;
    delete m_model;
    for (auto it = m_delegates.cbegin(); it != m_delegates.cend(); ++it)
        setItemDelegateForColumn(it.key(), nullptr);
    qDeleteAll(m_delegates);
}

void CBaseHpfTable::setDataModel(IBaseHpfTableModel* model, int treeColumn)
{
    if (model == m_model)
        return;
    CHpfItemModel* old = m_itemModel;
    IBaseHpfTableModel* oldModel = m_model;
    m_model = model;
    m_itemModel = model ? new CHpfItemModel(model, m_tree, this) : nullptr;
    for (auto it = m_delegates.cbegin(); it != m_delegates.cend(); ++it) {
        if (m_itemModel)
            m_itemModel->setCheckColumn(
                it.key(), dynamic_cast<CBaseTableColumnCheckBoxDelegate*>(it.value()));
    }
    setModel(m_itemModel);
    setTreePosition(treeColumn);
    delete old;
    delete oldModel;
}

void CBaseHpfTable::setTableFlags(int flags)
{
    m_flags = flags;
    applyFlags();
}

void CBaseHpfTable::applyFlags()
{
    setHeaderHidden(!(m_flags & HPF_TABLE_SHOW_HEADER));
    header()->setSectionsMovable(m_flags & HPF_TABLE_MOVABLE_COLUMNS);
    setAlternatingRowColors(m_flags & HPF_TABLE_ALTERNATE_ROWS);
    setDragEnabled(m_flags & HPF_TABLE_DRAG_ROWS);
    setSelectionBehavior((m_flags & HPF_TABLE_SELECT_ROWS) ? SelectRows : SelectItems);
    setSelectionMode((m_flags & HPF_TABLE_MULTI_SELECTION) ? ExtendedSelection : SingleSelection);
}

void CBaseHpfTable::setColumnWidth(int column, int width)
{
    m_setWidths.insert(column, width);
    QTreeView::setColumnWidth(column, width);
}

void CBaseHpfTable::adjustColumnWidth()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(
        this, [this] { fitColumns(); }, Qt::QueuedConnection);
}

void CBaseHpfTable::fitColumns()
{
    m_fitPending = false;
    if (!m_itemModel)
        return;
    const int columns = m_itemModel->columnCount();
    // The last column stretches over what is left.
    for (int c = 0; c + 1 < columns; ++c) {
        const int fit = std::max(sizeHintForColumn(c), header()->sectionSizeHint(c));
        QTreeView::setColumnWidth(c, std::max(fit, m_setWidths.value(c, 0)));
    }
}

void CBaseHpfTable::clear()
{
    if (m_model)
        m_model->clear();
    for (QAbstractItemDelegate* d : qAsConst(m_delegates)) {
        if (auto* boxes = dynamic_cast<CBaseTableColumnCheckBoxDelegate*>(d))
            boxes->clearItems();
    }
}

bool CBaseHpfTable::updateData(const IBaseHpfTableDataPtr& row, bool addWhenMissing)
{
    return m_model && m_model->updateData(row, addWhenMissing);
}

bool CBaseHpfTable::removeDataByKey(const QString& key, bool withChildren)
{
    return m_model && m_model->removeDataByKey(key, withChildren);
}

void CBaseHpfTable::updateTable()
{
    viewport()->update();
}

int CBaseHpfTable::selectedRow() const
{
    if (!m_itemModel || !selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    return m_model->displayOrderOf(m_itemModel->rowOf(rows.first()));
}

IBaseHpfTableDataPtr CBaseHpfTable::getData(int row) const
{
    return m_model ? m_model->rowInDisplayOrder(row) : IBaseHpfTableDataPtr();
}

QModelIndex CBaseHpfTable::indexOfKey(const QString& key, int column) const
{
    if (!m_model)
        return QModelIndex();
    const IBaseHpfTableDataPtr row = m_model->getDataByKey(key);
    return m_itemModel->indexOf(row.get(), column);
}

void CBaseHpfTable::setColumnDelegate(int column, QAbstractItemDelegate* delegate)
{
    QAbstractItemDelegate* old = m_delegates.take(column);
    if (delegate) {
        m_delegates.insert(column, delegate);
        delegate->setParent(nullptr);  // owned here, freed after the view lets go of it
    }
    auto* boxes = dynamic_cast<CBaseTableColumnCheckBoxDelegate*>(delegate);
    if (boxes)
        boxes->setView(this);
    if (m_itemModel)
        m_itemModel->setCheckColumn(column, boxes);
    setItemDelegateForColumn(column, delegate);
    if (old != delegate)
        delete old;
}

QAbstractItemDelegate* CBaseHpfTable::columnDelegate(int column) const
{
    return m_delegates.value(column, nullptr);
}

void CBaseHpfTable::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_TABLE));
}

}  // namespace UX
