#include "ux/CBaseTableColumnCheckBoxDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "ux/CHpfItemModel.h"
#include "ux/EventId.h"

namespace UX {

CBaseTableColumnCheckBoxDelegate::CBaseTableColumnCheckBoxDelegate(CEventDeliverer* deliverer,
                                                                   QObject* parent)
    : QStyledItemDelegate(parent), CEventDeliverer(deliverer)
{}

CBaseTableColumnCheckBoxDelegate::~CBaseTableColumnCheckBoxDelegate() = default;

void CBaseTableColumnCheckBoxDelegate::setItemChecked(const QString& key, bool checked,
                                                      bool update)
{
    m_items[key].checked = checked;
    if (update)
        repaint();
}

bool CBaseTableColumnCheckBoxDelegate::itemChecked(const QString& key) const
{
    return m_items.value(key).checked;
}

void CBaseTableColumnCheckBoxDelegate::setItemVisible(const QString& key, bool visible,
                                                      bool update)
{
    m_items[key].visible = visible;
    if (update)
        repaint();
}

bool CBaseTableColumnCheckBoxDelegate::itemVisible(const QString& key) const
{
    return m_items.value(key).visible;
}

void CBaseTableColumnCheckBoxDelegate::clearItems()
{
    m_items.clear();
    repaint();
}

void CBaseTableColumnCheckBoxDelegate::setView(QAbstractItemView* view)
{
    m_view = view;
}

void CBaseTableColumnCheckBoxDelegate::repaint()
{
    if (m_view)
        m_view->viewport()->update();
}

bool CBaseTableColumnCheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex& index)
{
    const QString key = index.data(HPF_KEY_ROLE).toString();
    const auto it = m_items.find(key);
    if (it == m_items.end() || !it->visible || !(index.flags() & Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The box's own rectangle, found as the style draws it.
            QStyleOptionViewItem opt(option);
            initStyleOption(&opt, index);
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !box.contains(mouse->pos()))
                return false;
            // Press and double click are taken so the view neither selects nor edits;
            // the release toggles.
            if (event->type() != QEvent::MouseButtonRelease)
                return true;
            break;
        }
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k != Qt::Key_Space && k != Qt::Key_Select)
                return false;
            break;
        }
        default:
            return false;
    }
    it->checked = !it->checked;
    const bool checked = it->checked;
    repaint();
    // The owner may rebuild the table in its handler: nothing of the row is used after.
    deliverEvent(EVENT_TABLE_CHECKBOX_TOGGLED, index.column(), checked ? 1 : 0, key,
                 static_cast<QStyledItemDelegate*>(this));
    return true;
}

}  // namespace UX
