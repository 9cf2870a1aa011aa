/*
 * Keeps a forest of rows, optionally indexed by key, and keeps an attached view in step with it.
 * Adding, replacing and removing rows all go through insertAt and takeAt, which alone maintain
 * positions, parent and model links, the key index and the view's begin and end calls; clear does
 * the same for the whole table at once. Lookups by display order treat the tree as fully expanded,
 * each parent directly before its children. A top-level row carries the model pointer, and rows
 * below it reach the model through their parents.
 */
#include "ux/IBaseHpfTableModel.h"

#include "ux/CHpfItemModel.h"

namespace UX {

IBaseHpfTableModel::IBaseHpfTableModel(bool indexByKey) : m_indexByKey(indexByKey) {}

IBaseHpfTableModel::~IBaseHpfTableModel()
{
    // The view is detached first, while the rows it may refer to still exist.
    if (m_view)
        m_view->detachModel();
    // Rows can outlive the model when held elsewhere; a pointer left behind would dangle and make
    // another table refuse the row.
    for (const IBaseHpfTableDataPtr& r : m_rows)
        r->m_model = nullptr;
}

int IBaseHpfTableModel::getColumnCount() const
{
    return 1;
}

QString IBaseHpfTableModel::getHeaderText(int) const
{
    return QString();
}

int IBaseHpfTableModel::getColumnInt(int) const
{
    return HPF_COLUMN_TEXT;
}

QString IBaseHpfTableModel::getColumnString(int) const
{
    return QString();
}

bool IBaseHpfTableModel::getColumnBool(int) const
{
    return false;
}

QColor IBaseHpfTableModel::getRowBackgroundColor(int) const
{
    return QColor();
}

int IBaseHpfTableModel::getColumnFlags(int) const
{
    return 0;
}

void IBaseHpfTableModel::clear()
{
    if (m_view)
        m_view->beginReset();
    // Rows held elsewhere become free to be added to a table again. Their children stay attached
    // to them.
    for (const IBaseHpfTableDataPtr& r : m_rows) {
        r->m_model = nullptr;
        r->m_position = -1;
    }
    m_rows.clear();
    m_byKey.clear();
    if (m_view)
        m_view->endReset();
}

bool IBaseHpfTableModel::filterColumn(const IBaseHpfTableDataPtr&, int) const
{
    return true;
}

bool IBaseHpfTableModel::filterColumnCombin(const IBaseHpfTableDataPtr& row) const
{
    // A row passes only if every column accepts it; the first refusal ends the check.
    for (int c = 0; c < getColumnCount(); ++c) {
        if (!filterColumn(row, c))
            return false;
    }
    return true;
}

bool IBaseHpfTableModel::isFlashChange(int) const
{
    return false;
}

bool IBaseHpfTableModel::_addData(const IBaseHpfTableDataPtr& row)
{
    // A row that is already placed, here or in another table, is refused, because it has room for
    // just one parent, model and position.
    if (!row || row->m_parent || row->m_model || !filterColumnCombin(row))
        return false;
    insertAt(nullptr, rowCount(), {row});
    return true;
}

// Replaces the row of the same key in its place, at whatever depth it is. The old row's children
// leave with it, and the new row brings its own.
bool IBaseHpfTableModel::_updateData(const IBaseHpfTableDataPtr& row, bool addWhenMissing)
{
    if (!row || row->m_parent || (row->m_model && row->m_model != this))
        return false;
    IBaseHpfTableData* old = findByKey(row->getKey());
    if (!old)
        return addWhenMissing && _addData(row);
    if (row->m_model == this && row.get() != old)
        return false;  // two rows of one key in this table: neither is moved
    // Parent and position are read before takeAt, which resets both in the row it removes.
    IBaseHpfTableData* parent = old->m_parent;
    const int position = old->m_position;
    // Held while it is replaced: row may be the old row itself.
    const IBaseHpfTableDataPtr taken = takeAt(parent, position);
    insertAt(parent, position, {row});
    return true;
}

bool IBaseHpfTableModel::removeDataByKey(const QString& key, bool withChildren)
{
    IBaseHpfTableData* found = findByKey(key);
    if (!found)
        return false;
    IBaseHpfTableData* parent = found->m_parent;
    const int position = found->m_position;
    const IBaseHpfTableDataPtr taken = takeAt(parent, position);
    // Children move up into the gap: removing B from A, B(x, y), C leaves A, x, y, C. takeAt has
    // dropped them from the key index, and insertAt enters them again.
    if (!withChildren && !taken->m_children.empty()) {
        std::vector<IBaseHpfTableDataPtr> children;
        // Emptying the removed row's list matters: its destructor clears the parent of every child
        // still listed and would undo the links that insertAt sets.
        children.swap(taken->m_children);
        for (const IBaseHpfTableDataPtr& c : children)
            c->m_parent = nullptr;
        insertAt(parent, position, children);
    }
    return true;
}

IBaseHpfTableDataPtr IBaseHpfTableModel::getData(int row) const
{
    if (row < 0 || row >= rowCount())
        return IBaseHpfTableDataPtr();
    return m_rows[static_cast<std::size_t>(row)];
}

IBaseHpfTableDataPtr IBaseHpfTableModel::getDataByKey(const QString& key) const
{
    IBaseHpfTableData* found = findByKey(key);
    // shared_from_this joins the ownership the table already has; a new shared pointer made from
    // the raw one would delete the row a second time.
    return found ? found->shared_from_this() : IBaseHpfTableDataPtr();
}

namespace {

// Counts the row itself and all its descendants, so a row without children gives 1.
int subtreeSize(const IBaseHpfTableData* row)
{
    int n = 1;
    for (int i = 0; i < row->childCount(); ++i)
        n += subtreeSize(row->child(i).get());
    return n;
}

}  // namespace

int IBaseHpfTableModel::totalRowCount() const
{
    int n = 0;
    for (const IBaseHpfTableDataPtr& r : m_rows)
        n += subtreeSize(r.get());
    return n;
}

// With top-level rows A(a1, a2) and B, n = 2 lies inside A, whose size is 3. Stepping past A
// leaves 1, skipping a1 leaves 0, and a2 is returned.
IBaseHpfTableDataPtr IBaseHpfTableModel::rowInDisplayOrder(int n) const
{
    if (n < 0)
        return IBaseHpfTableDataPtr();
    // Walks down: skips whole subtrees that lie before the n-th row.
    const std::vector<IBaseHpfTableDataPtr>* list = &m_rows;
    for (;;) {
        bool descended = false;
        for (const IBaseHpfTableDataPtr& r : *list) {
            const int size = subtreeSize(r.get());
            if (n >= size) {
                n -= size;
                continue;
            }
            if (n == 0)
                return r;
            --n;
            list = &r->m_children;
            descended = true;
            break;
        }
        // Reached when n is at or beyond the total number of rows, or the table is empty.
        if (!descended)
            return IBaseHpfTableDataPtr();
    }
}

// The inverse of rowInDisplayOrder; -1 for null or a row of another table. For a2 in A(a1, a2), B
// it counts a1 and then the parent A, which gives 2.
int IBaseHpfTableModel::displayOrderOf(const IBaseHpfTableData* row) const
{
    if (!row)
        return -1;
    const IBaseHpfTableData* top = row;
    // Only the top-level row knows its model, so membership is tested there.
    while (top->m_parent)
        top = top->m_parent;
    if (top->m_model != this)
        return -1;
    int n = 0;
    for (const IBaseHpfTableData* r = row; r; r = r->m_parent) {
        const std::vector<IBaseHpfTableDataPtr>& siblings = r->m_parent ? r->m_parent->m_children : m_rows;
        for (int i = 0; i < r->m_position; ++i)
            n += subtreeSize(siblings[static_cast<std::size_t>(i)].get());
        if (r->m_parent)
            ++n;  // the parent itself
    }
    return n;
}

void IBaseHpfTableModel::indexSubtree(IBaseHpfTableData* row)
{
    // A later row of the same key takes over the entry. A row's key must not change while it is
    // indexed, since unindexSubtree finds the entry through getKey().
    if (m_indexByKey)
        m_byKey.insert(row->getKey(), row);
    for (const IBaseHpfTableDataPtr& c : row->m_children)
        indexSubtree(c.get());
}

void IBaseHpfTableModel::unindexSubtree(IBaseHpfTableData* row)
{
    if (m_indexByKey) {
        const auto it = m_byKey.find(row->getKey());
        // The entry may belong to another row of the same key, which must stay findable.
        if (it != m_byKey.end() && it.value() == row)
            m_byKey.erase(it);
    }
    for (const IBaseHpfTableDataPtr& c : row->m_children)
        unindexSubtree(c.get());
}

std::vector<IBaseHpfTableDataPtr>& IBaseHpfTableModel::siblingsOf(IBaseHpfTableData* row)
{
    return row && row->m_parent ? row->m_parent->m_children : m_rows;
}

// Puts rows before the given position; a null parent means the top level. The caller guarantees
// that the position lies between 0 and the list's size and that the rows are in no table.
void IBaseHpfTableModel::insertAt(IBaseHpfTableData* parent, int position,
                                  const std::vector<IBaseHpfTableDataPtr>& rows)
{
    if (rows.empty())
        return;
    std::vector<IBaseHpfTableDataPtr>& list = parent ? parent->m_children : m_rows;
    // Announced before the list changes, with an inclusive last position: three rows at 2 are
    // announced as 2 to 4. An empty set has no such range and has returned above.
    if (m_view)
        m_view->beginInsert(parent, position, position + static_cast<int>(rows.size()) - 1);
    list.insert(list.begin() + position, rows.begin(), rows.end());
    // Everything from the insertion point on has shifted and is renumbered, as displayOrderOf and
    // removal rely on m_position being the real index.
    for (std::size_t i = static_cast<std::size_t>(position); i < list.size(); ++i)
        list[i]->m_position = static_cast<int>(i);
    for (const IBaseHpfTableDataPtr& r : rows) {
        r->m_parent = parent;
        r->m_model = parent ? nullptr : this;
        indexSubtree(r.get());
    }
    // Comes last, so that a view reading rows in response finds links, positions and index
    // complete.
    if (m_view)
        m_view->endInsert();
}

// Removes one row with its whole subtree and returns it; the position must be valid.
IBaseHpfTableDataPtr IBaseHpfTableModel::takeAt(IBaseHpfTableData* parent, int position)
{
    std::vector<IBaseHpfTableDataPtr>& list = parent ? parent->m_children : m_rows;
    if (m_view)
        m_view->beginRemove(parent, position, position);
    // This copy keeps the row alive once erase drops the list's own pointer.
    IBaseHpfTableDataPtr taken = list[static_cast<std::size_t>(position)];
    unindexSubtree(taken.get());
    list.erase(list.begin() + position);
    for (std::size_t i = static_cast<std::size_t>(position); i < list.size(); ++i)
        list[i]->m_position = static_cast<int>(i);
    taken->m_parent = nullptr;
    taken->m_model = nullptr;
    taken->m_position = -1;
    if (m_view)
        m_view->endRemove();
    return taken;
}

namespace {

// Depth first, the row before its children, so the first match in display order wins.
IBaseHpfTableData* firstOfKey(IBaseHpfTableData* row, const QString& key)
{
    if (row->getKey() == key)
        return row;
    for (int i = 0; i < row->childCount(); ++i) {
        if (IBaseHpfTableData* found = firstOfKey(row->child(i).get(), key))
            return found;
    }
    return nullptr;
}

IBaseHpfTableData* firstOfKey(const std::vector<IBaseHpfTableDataPtr>& rows, const QString& key)
{
    for (const IBaseHpfTableDataPtr& r : rows) {
        if (IBaseHpfTableData* found = firstOfKey(r.get(), key))
            return found;
    }
    return nullptr;
}

}  // namespace

IBaseHpfTableData* IBaseHpfTableModel::findByKey(const QString& key) const
{
    // The index answers with one hash lookup; without it the search may visit every row of the
    // tree.
    if (m_indexByKey)
        return m_byKey.value(key, nullptr);
    return firstOfKey(m_rows, key);
}

}  // namespace UX
