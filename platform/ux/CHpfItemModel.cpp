/*
 * Presents the rows of a table model to Qt's views, as a flat list or as a tree. Each index
 * carries a raw pointer to its row, from which parent, data and flags are answered, so a row must
 * outlive the indexes in use. The table model and this adapter point at each other; the destructor
 * and detachModel() undo that link. Row changes are bracketed by the begin and end calls, column
 * changes by a reset.
 */
#include "ux/CHpfItemModel.h"

#include "ux/CBaseTableColumnCheckBoxDelegate.h"

namespace UX {

CHpfItemModel::CHpfItemModel(IBaseHpfTableModel* model, bool tree, QObject* parent)
    : QAbstractItemModel(parent), m_model(model), m_tree(tree)
{
    if (m_model)
        m_model->m_view = this;
    reloadColumns();
}

CHpfItemModel::~CHpfItemModel()
{
    if (m_model)
        m_model->m_view = nullptr;
}

void CHpfItemModel::setCheckColumn(int column, CBaseTableColumnCheckBoxDelegate* delegate)
{
    if (delegate)
        m_checkColumns.insert(column, delegate);
    else
        m_checkColumns.remove(column);
}

void CHpfItemModel::reloadColumns()
{
    beginResetModel();
    // Count and kinds are cached, so views see a steady column count until the next reset; a
    // negative count becomes 0.
    m_columns = m_model ? std::max(0, m_model->getColumnCount()) : 0;
    m_columnKinds.resize(m_columns);
    for (int c = 0; c < m_columns; ++c)
        m_columnKinds[c] = m_model->getColumnInt(c);
    endResetModel();
}

void CHpfItemModel::detachModel()
{
    beginResetModel();
    // From here on the destructor leaves the table model alone, and the row and column counts are
    // 0.
    m_model = nullptr;
    m_columns = 0;
    m_columnKinds.clear();
    endResetModel();
}

IBaseHpfTableData* CHpfItemModel::rowOf(const QModelIndex& index) const
{
    // Another model's index holds a pointer of some other type, so it must not reach the cast.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<IBaseHpfTableData*>(index.internalPointer());
}

QModelIndex CHpfItemModel::indexOf(const IBaseHpfTableData* row, int column) const
{
    // A negative position marks a row without a place in a list, which has no index.
    if (!row || row->m_position < 0 || column < 0 || column >= m_columns)
        return QModelIndex();
    if (!row->m_parent && row->m_model != m_model)
        return QModelIndex();
    return createIndex(row->m_position, column, const_cast<IBaseHpfTableData*>(row));
}

QModelIndex CHpfItemModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_model || row < 0 || column < 0 || column >= m_columns)
        return QModelIndex();
    const std::vector<IBaseHpfTableDataPtr>* list = &m_model->m_rows;
    if (parent.isValid()) {
        // Children hang under column 0 only, the usual Qt convention; parent() returns column 0 to
        // match.
        if (!m_tree || parent.column() != 0)
            return QModelIndex();
        list = &rowOf(parent)->m_children;
    }
    if (row >= static_cast<int>(list->size()))
        return QModelIndex();
    return createIndex(row, column, (*list)[static_cast<std::size_t>(row)].get());
}

QModelIndex CHpfItemModel::parent(const QModelIndex& child) const
{
    const IBaseHpfTableData* row = rowOf(child);
    if (!row || !row->m_parent)
        return QModelIndex();
    return indexOf(row->m_parent, 0);
}

int CHpfItemModel::rowCount(const QModelIndex& parent) const
{
    if (!m_model)
        return 0;
    if (!parent.isValid())
        return m_model->rowCount();
    if (!m_tree || parent.column() != 0)
        return 0;
    return rowOf(parent)->childCount();
}

int CHpfItemModel::columnCount(const QModelIndex&) const
{
    return m_columns;
}

bool CHpfItemModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant CHpfItemModel::data(const QModelIndex& index, int role) const
{
    const IBaseHpfTableData* row = rowOf(index);
    if (!row)
        return QVariant();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return row->getText(column, row->getDisplayUnit(column));
        case Qt::ToolTipRole: {
            // The icon's tip wins; the cell text serves as tip only in columns of the text-tip
            // kind.
            const QString tip = row->getItemIconTip(column);
            if (!tip.isEmpty())
                return tip;
            if (m_columnKinds.value(column) == HPF_COLUMN_TEXT_TIP)
                return row->getText(column, row->getDisplayUnit(column));
            return QVariant();
        }
        case Qt::TextAlignmentRole: {
            const int kind = m_columnKinds.value(column);
            if (kind == HPF_COLUMN_TEXT || kind == HPF_COLUMN_TEXT_TIP)
                return int(Qt::AlignLeft | Qt::AlignVCenter);
            return QVariant();
        }
        case Qt::ForegroundRole: {
            const QColor c = row->getTextColor(column);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::BackgroundRole: {
            QColor c = row->getBackgroundColor(column);
            // The cell's own colour comes first. The row colour is a fallback for top-level rows
            // only, as a child's position counts within its parent: child 2 would otherwise take
            // the colour of top-level row 2.
            if (!c.isValid() && !row->m_parent && m_model)
                c = m_model->getRowBackgroundColor(row->m_position);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::CheckStateRole: {
            const auto it = m_checkColumns.constFind(column);
            if (it == m_checkColumns.constEnd() || !it.value())
                return QVariant();
            // Check state lives in the delegate under the row's key, not in the row; an empty
            // result means the cell has no check box.
            const QString key = row->getKey();
            if (!it.value()->itemVisible(key))
                return QVariant();
            return it.value()->itemChecked(key) ? Qt::Checked : Qt::Unchecked;
        }
        case HPF_KEY_ROLE:
            return row->getKey();
        default:
            return QVariant();
    }
}

QVariant CHpfItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_model || section < 0 ||
        section >= m_columns)
        return QVariant();
    return m_model->getHeaderText(section);
}

Qt::ItemFlags CHpfItemModel::flags(const QModelIndex& index) const
{
    if (!rowOf(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_tree)
        f |= Qt::ItemNeverHasChildren;
    // Asks data() for the state, so a cell is checkable exactly where it has a check box.
    if (index.data(Qt::CheckStateRole).isValid())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void CHpfItemModel::beginInsert(IBaseHpfTableData* parent, int first, int last)
{
    // A flat model never exposes child rows, so adding children 0 to 2 to a row there must not be
    // announced to the views. The flag carries that choice to endInsert(); with one flag for
    // inserts and removals, each begin needs its own end before the next begin.
    m_unannounced = parent && !m_tree;
    if (!m_unannounced)
        beginInsertRows(parent ? indexOf(parent, 0) : QModelIndex(), first, last);
}

void CHpfItemModel::endInsert()
{
    if (!m_unannounced)
        endInsertRows();
    m_unannounced = false;
}

void CHpfItemModel::beginRemove(IBaseHpfTableData* parent, int first, int last)
{
    m_unannounced = parent && !m_tree;
    // Must run while the rows are still in the list, as Qt lets views read them until the removal
    // is done.
    if (!m_unannounced)
        beginRemoveRows(parent ? indexOf(parent, 0) : QModelIndex(), first, last);
}

void CHpfItemModel::endRemove()
{
    if (!m_unannounced)
        endRemoveRows();
    m_unannounced = false;
}

}  // namespace UX
