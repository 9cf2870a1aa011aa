#pragma once

#include <QHash>
#include <QTreeView>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"
#include "ux/IBaseHpfTableModel.h"

namespace UX {

class CBaseTableColumnCheckBoxDelegate;
class CHpfItemModel;

// Table flags (tableFlags / setTableFlags).
enum EHpfTableFlag {
    HPF_TABLE_SHOW_HEADER = 1,
    HPF_TABLE_MOVABLE_COLUMNS = 2,  // the user may drag columns to another place
    HPF_TABLE_ALTERNATE_ROWS = 4,   // alternating row colours where the model gives none
    HPF_TABLE_DRAG_ROWS = 8,        // rows may be dragged out of the table
    HPF_TABLE_SELECT_ROWS = 16,     // a click selects the whole row
    HPF_TABLE_MULTI_SELECTION = 32,
    HPF_TABLE_DEFAULT_FLAGS = 63,
};

// What the framework's flat and tree tables share: a Qt tree view over a framework model
// (CHpfItemModel in between), in the event chain, in the theme's colours. Rows are
// numbered in display order (each row before its children, collapsed ones included).
class CBaseHpfTable : public CEventWidgetT<QTreeView>, public CUiResourceChangeHandler
{
public:
    ~CBaseHpfTable() override;

    int id() const { return m_id; }
    int menuFlags() const { return m_menuFlags; }

    // Shows model and owns it from now on; the model it replaces is deleted. treeColumn:
    // the column that shows the tree's branches.
    void setDataModel(IBaseHpfTableModel* model, int treeColumn = 0);
    IBaseHpfTableModel* dataModel() const { return m_model; }

    int tableFlags() const { return m_flags; }
    void setTableFlags(int flags);

    // The column's width; adjustColumnWidth keeps it at least this wide.
    void setColumnWidth(int column, int width);
    // Fits every column to its header and its rows in view. The fit runs once the event
    // loop is next reached, so a table filled one part at a time is measured once.
    void adjustColumnWidth();

    // Every row leaves the table; check boxes forget their rows.
    void clear();
    // See IBaseHpfTableModel::updateData; false without a model.
    bool updateData(const IBaseHpfTableDataPtr& row, bool addWhenMissing);
    bool removeDataByKey(const QString& key, bool withChildren);
    // Repaints the rows in view.
    void updateTable();

    // The selected row in display order, or -1 when none is selected.
    int selectedRow() const;
    // The row of a number in display order, or null.
    IBaseHpfTableDataPtr getData(int row) const;
    // Where the row of a key is shown (column 0); invalid when it is not in the table.
    QModelIndex indexOfKey(const QString& key, int column = 0) const;

    // The table owns delegate (null removes the column's). A check-box delegate's boxes are
    // shown in the column.
    void setColumnDelegate(int column, QAbstractItemDelegate* delegate);
    QAbstractItemDelegate* columnDelegate(int column) const;

    void themeChanged() override;

protected:
    // tree: rows show their children.
    CBaseHpfTable(int id, QWidget* parent, int menuFlags, bool tree);

private:
    Q_DISABLE_COPY(CBaseHpfTable)
    void applyFlags();
    void fitColumns();

    int m_id;
    int m_menuFlags;
    bool m_tree;
    int m_flags = HPF_TABLE_DEFAULT_FLAGS;
    IBaseHpfTableModel* m_model = nullptr;
    CHpfItemModel* m_itemModel = nullptr;
    QHash<int, int> m_setWidths;
    bool m_fitPending = false;
    QHash<int, QAbstractItemDelegate*> m_delegates;
};

}  // namespace UX
