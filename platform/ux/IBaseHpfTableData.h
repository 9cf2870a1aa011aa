#pragma once

#include <QColor>
#include <QString>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <vector>

namespace UX {

class IBaseHpfTableData;
class IBaseHpfTableModel;
class CHpfItemModel;
using IBaseHpfTableDataPtr = boost::shared_ptr<IBaseHpfTableData>;

// One row of a framework table. Tables hold their rows by boost::shared_ptr; a row knows
// its place (parent row and position) while it is in a table, and a tree row holds its
// children. The virtual operations below are in the framework's slot order.
class IBaseHpfTableData : public boost::enable_shared_from_this<IBaseHpfTableData>
{
public:
    IBaseHpfTableData();

    // Text of a cell; unit is the column's display unit (getDisplayUnit).
    virtual QString getText(int column, int unit) const = 0;
    // As getText, with the number of decimals for numeric cells.
    virtual QString getTextEx(int column, int unit, int decimals) const = 0;
    // Numeric values of a cell; the type's largest value stands for "no number".
    virtual int getInt(int column) const = 0;
    virtual double getDouble(int column) const = 0;
    virtual qint64 getLonglong(int column) const = 0;
    // An invalid colour leaves the view's own.
    virtual QColor getTextColor(int column) const = 0;
    // The row's key in its table: what getDataByKey and removeDataByKey take.
    virtual QString getKey() const = 0;
    // The text a column filter compares; by default the cell's text.
    virtual QString getFilterQString(int column) const;
    virtual int getDisplayUnit(int column) const;
    // The column a name stands for, or -1.
    virtual int getIndexFromName(const QString& name) const;
    // Theme key of an icon shown before the text; empty for none.
    virtual QString getItemIconKey(int column) const;
    // Tool tip of the cell; empty for none.
    virtual QString getItemIconTip(int column) const;
    // An invalid colour leaves the model's row colour.
    virtual QColor getBackgroundColor(int column) const;
    virtual double getChangedValue(int column) const;
    virtual bool isFlashChange(int column) const;

    virtual ~IBaseHpfTableData();

    // The row above this one, or null for a top-level row or a row in no table.
    IBaseHpfTableData* parentData() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    IBaseHpfTableDataPtr child(int i) const;
    // 0 for a top-level row, 1 for its children, ...
    int level() const;

protected:
    // Appends a child row; a row that already has a parent is left where it is (false).
    bool appendChildData(const IBaseHpfTableDataPtr& row);

private:
    IBaseHpfTableData(const IBaseHpfTableData&) = delete;
    IBaseHpfTableData& operator=(const IBaseHpfTableData&) = delete;
    friend class IBaseHpfTableModel;
    friend class CHpfItemModel;

    // Raw: the parent owns this row through its m_children.
    IBaseHpfTableData* m_parent = nullptr;
    std::vector<IBaseHpfTableDataPtr> m_children;
    // Position under the parent, or among the model's top-level rows.
    int m_position = -1;
    // The model a top-level row is in; a row is in one table at a time.
    IBaseHpfTableModel* m_model = nullptr;
};

}  // namespace UX
