#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>

#include "ux/IBaseHpfTableModel.h"

namespace UX {

class CBaseTableColumnCheckBoxDelegate;

// Extra item role of the framework tables: the row's key (QString).
constexpr int HPF_KEY_ROLE = Qt::UserRole + 1;

// Qt's view of a framework table model: each index points at its row. The framework
// model tells it of every change, so the view never reads a row that has left.
class CHpfItemModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    // tree: rows show their children; otherwise only the top-level rows are shown.
    CHpfItemModel(IBaseHpfTableModel* model, bool tree, QObject* parent = nullptr);
    ~CHpfItemModel() override;

    IBaseHpfTableModel* dataModel() const { return m_model; }
    // Cells of the column show the delegate's check boxes.
    void setCheckColumn(int column, CBaseTableColumnCheckBoxDelegate* delegate);
    // A column's text alignment and tool tip follow its kind; read once per column.
    void reloadColumns();

    IBaseHpfTableData* rowOf(const QModelIndex& index) const;
    QModelIndex indexOf(const IBaseHpfTableData* row, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Q_DISABLE_COPY(CHpfItemModel)
    friend class IBaseHpfTableModel;

    // Called by the framework model around its changes.
    void beginInsert(IBaseHpfTableData* parent, int first, int last);
    void endInsert();
    void beginRemove(IBaseHpfTableData* parent, int first, int last);
    void endRemove();
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void detachModel();

    IBaseHpfTableModel* m_model;
    bool m_tree;
    int m_columns = 0;
    // A flat view shows no children, so changes below the top level are not announced.
    bool m_unannounced = false;
    QVector<int> m_columnKinds;
    QHash<int, QPointer<CBaseTableColumnCheckBoxDelegate>> m_checkColumns;
};

}  // namespace UX
