#pragma once

#include "ux/IBaseHpfTableData.h"

namespace UX {

// A row of a tree table: a name (column 0 and the key unless a subclass says otherwise)
// and child rows.
class CHpfTreeTableData : public IBaseHpfTableData
{
public:
    // type: what the owner makes of the row; the table does not read it.
    explicit CHpfTreeTableData(int type = 0);
    ~CHpfTreeTableData() override;

    int type() const { return m_type; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Appends a child; false for a null row or one that is already under a parent.
    // Build a row's children before it goes to a table, or give the changed row to the
    // table's updateData again.
    bool appendChild(const IBaseHpfTableDataPtr& row) { return appendChildData(row); }

    QString getText(int column, int unit) const override;
    QString getTextEx(int column, int unit, int decimals) const override;
    int getInt(int column) const override;
    double getDouble(int column) const override;
    qint64 getLonglong(int column) const override;
    QColor getTextColor(int column) const override;
    QString getKey() const override;

private:
    int m_type;
    QString m_name;
};

}  // namespace UX
