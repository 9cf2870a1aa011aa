/*
 * Supplies the neutral defaults of a table row and the links of the row tree. A parent owns its
 * children through shared pointers, and each child points back with a raw pointer that must be
 * cleared when the parent goes.
 */
#include "ux/IBaseHpfTableData.h"

namespace UX {

IBaseHpfTableData::IBaseHpfTableData() = default;

IBaseHpfTableData::~IBaseHpfTableData()
{
    // Children outliving this row (held elsewhere) must not point back at it.
    for (const IBaseHpfTableDataPtr& c : m_children)
        c->m_parent = nullptr;
}

QString IBaseHpfTableData::getFilterQString(int column) const
{
    return getText(column, getDisplayUnit(column));
}

int IBaseHpfTableData::getDisplayUnit(int) const
{
    return 0;
}

int IBaseHpfTableData::getIndexFromName(const QString&) const
{
    return -1;
}

QString IBaseHpfTableData::getItemIconKey(int) const
{
    return QString();
}

QString IBaseHpfTableData::getItemIconTip(int) const
{
    return QString();
}

QColor IBaseHpfTableData::getBackgroundColor(int) const
{
    return QColor();
}

double IBaseHpfTableData::getChangedValue(int) const
{
    return 0.0;
}

bool IBaseHpfTableData::isFlashChange(int) const
{
    return false;
}

IBaseHpfTableDataPtr IBaseHpfTableData::child(int i) const
{
    if (i < 0 || i >= childCount())
        return IBaseHpfTableDataPtr();
    return m_children[static_cast<std::size_t>(i)];
}

int IBaseHpfTableData::level() const
{
    int n = 0;
    // Counts the steps up to the top: a grandchild of a top-level row passes two parents and gives
    // 2.
    for (const IBaseHpfTableData* p = m_parent; p; p = p->m_parent)
        ++n;
    return n;
}

bool IBaseHpfTableData::appendChildData(const IBaseHpfTableDataPtr& row)
{
    // Refusing a row that has a parent keeps it in one child list at a time; refusing itself
    // avoids a row that owns itself and is never freed.
    if (!row || row->m_parent || row.get() == this)
        return false;
    row->m_parent = this;
    // Taken before push_back, when the count equals the new index: the third child gets 2.
    row->m_position = childCount();
    m_children.push_back(row);
    return true;
}

}  // namespace UX
