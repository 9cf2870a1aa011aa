#pragma once

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

#include "ux/CEventDeliverer.h"

class QAbstractItemView;

namespace UX {

// The check boxes of one table column, keyed by row key. A row shows a box once its key
// was made visible. A user's toggle (a click on the box, or Space on the current cell)
// delivers EVENT_TABLE_CHECKBOX_TOGGLED (226) up the event chain with the column as the
// sender, value 1 (checked) or 0, and the row key as the text; setItemChecked and
// setItemVisible deliver nothing.
class CBaseTableColumnCheckBoxDelegate : public QStyledItemDelegate, public CEventDeliverer
{
    Q_OBJECT

public:
    // deliverer: the table's, so that events travel on from the table to its owner.
    explicit CBaseTableColumnCheckBoxDelegate(CEventDeliverer* deliverer,
                                              QObject* parent = nullptr);
    ~CBaseTableColumnCheckBoxDelegate() override;

    // update: repaint the table now.
    void setItemChecked(const QString& key, bool checked, bool update);
    bool itemChecked(const QString& key) const;
    void setItemVisible(const QString& key, bool visible, bool update);
    bool itemVisible(const QString& key) const;
    // Forgets every row's box.
    void clearItems();

    // The view whose cells this delegate draws; set by the table.
    void setView(QAbstractItemView* view);

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    Q_DISABLE_COPY(CBaseTableColumnCheckBoxDelegate)
    struct Item
    {
        bool checked = false;
        bool visible = false;
    };
    void repaint();

    QHash<QString, Item> m_items;
    QPointer<QAbstractItemView> m_view;
};

}  // namespace UX
