#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <vector>

#include "ux/IBaseHpfTableData.h"

namespace UX {

class CHpfItemModel;

// How a column lays out its text (getColumnInt).
enum EHpfColumnKind {
    HPF_COLUMN_DEFAULT = 0,    // the view's default alignment (e.g. a check-box column)
    HPF_COLUMN_TEXT = 10,      // text, left-aligned and centred vertically
    HPF_COLUMN_TEXT_TIP = 11,  // as HPF_COLUMN_TEXT; the whole text is also the tool tip
};

// The rows of a framework table and what the table asks about its columns. The model
// holds the top-level rows (tree rows hold their children) and, when built with
// indexByKey, an index of every row by its key. A table shows a model it was given with
// setDataModel and owns it from then on. Changes made here reach the table's view at
// once. The virtual operations below are in the framework's slot order.
class IBaseHpfTableModel
{
public:
    explicit IBaseHpfTableModel(bool indexByKey = true);
    virtual ~IBaseHpfTableModel();

    virtual int getColumnCount() const;
    virtual QString getHeaderText(int column) const;
    // An EHpfColumnKind.
    virtual int getColumnInt(int column) const;
    virtual QString getColumnString(int column) const;
    virtual bool getColumnBool(int column) const;
    // Background of a top-level row (row: its position); invalid for the view's own.
    virtual QColor getRowBackgroundColor(int row) const;
    virtual int getColumnFlags(int column) const;
    // Every row leaves the model.
    virtual void clear();
    // Whether a row passes the filter of one column; rows that fail a filter are not added.
    virtual bool filterColumn(const IBaseHpfTableDataPtr& row, int column) const;
    // Whether a row passes the filters of all columns.
    virtual bool filterColumnCombin(const IBaseHpfTableDataPtr& row) const;
    virtual bool isFlashChange(int column) const;
    // Appends a top-level row that passes the filters; false when it was not added (null,
    // filtered out, or already in a table).
    virtual bool _addData(const IBaseHpfTableDataPtr& row);
    // Replaces the row of the same key, wherever it is, with row and its children; adds
    // row at the end when no row has its key and addWhenMissing holds.
    virtual bool _updateData(const IBaseHpfTableDataPtr& row, bool addWhenMissing);

    bool addData(const IBaseHpfTableDataPtr& row) { return _addData(row); }
    bool updateData(const IBaseHpfTableDataPtr& row, bool addWhenMissing)
    {
        return _updateData(row, addWhenMissing);
    }
    // Removes the row of the key. withChildren: its children go with it; otherwise they
    // take its place under its parent. False when no row has the key.
    bool removeDataByKey(const QString& key, bool withChildren);

    // Top-level rows.
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    IBaseHpfTableDataPtr getData(int row) const;
    // The row of a key at any level, or null. Keys are meant to be unique in a table;
    // when they are not, the row indexed last is found (without the index, the first in
    // display order). A row's key must not change while it is in a table.
    IBaseHpfTableDataPtr getDataByKey(const QString& key) const;
    // Every row, top-level rows and children, in display order (each row before its
    // children).
    int totalRowCount() const;
    IBaseHpfTableDataPtr rowInDisplayOrder(int n) const;
    int displayOrderOf(const IBaseHpfTableData* row) const;

private:
    IBaseHpfTableModel(const IBaseHpfTableModel&) = delete;
    IBaseHpfTableModel& operator=(const IBaseHpfTableModel&) = delete;
    friend class CHpfItemModel;

    void indexSubtree(IBaseHpfTableData* row);
    void unindexSubtree(IBaseHpfTableData* row);
    // The list a row is in: its parent's children or the top-level rows.
    std::vector<IBaseHpfTableDataPtr>& siblingsOf(IBaseHpfTableData* row);
    void insertAt(IBaseHpfTableData* parent, int position,
                  const std::vector<IBaseHpfTableDataPtr>& rows);
    IBaseHpfTableDataPtr takeAt(IBaseHpfTableData* parent, int position);
    IBaseHpfTableData* findByKey(const QString& key) const;

    std::vector<IBaseHpfTableDataPtr> m_rows;
    bool m_indexByKey;
    QHash<QString, IBaseHpfTableData*> m_byKey;
    // The table's view of this model, told of every change; null while in no table.
    CHpfItemModel* m_view = nullptr;
};

}  // namespace UX
