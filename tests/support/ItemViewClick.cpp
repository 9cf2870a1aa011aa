/*
 * Drives an item view with real mouse events, so a test passes through the view's own click
 * handling. Both public functions first call prepare(), which brings the item on screen and yields
 * its rectangle in viewport coordinates. The events then go to the viewport, the widget on which
 * the view draws its items.
 */
#include "tests/support/ItemViewClick.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace test {

namespace {

bool prepare(QAbstractItemView* view, const QModelIndex& index, QRect& rect)
{
    if (!view || !index.isValid())
        return false;
    QWidget* window = view->window();
    if (!window->isVisible()) {
        window->show();
        QApplication::processEvents();
    }
    // Scroll before asking for the rectangle, since visualRect() depends on the current scroll
    // offset.
    view->scrollTo(index);
    rect = view->visualRect(index);
    return rect.isValid() && view->viewport()->rect().intersects(rect);
}

}  // namespace

bool clickCheckIndicator(QAbstractItemView* view, const QModelIndex& index)
{
    QRect rect;
    if (!prepare(view, index, rect) || !index.data(Qt::CheckStateRole).isValid())
        return false;
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = rect;
    // The style lays out room for the indicator only when this feature is set.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.showDecorationSelected = true;
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    if (!box.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    return true;
}

bool doubleClickItem(QAbstractItemView* view, const QModelIndex& index)
{
    QRect rect;
    if (!prepare(view, index, rect))
        return false;
    // Near the right edge, away from a check box on the left: an item spanning x 0 to 99 is hit at
    // x 95.
    const QPoint at(rect.right() - 4, rect.center().y());
    // A double click is press, release, double-click event, release.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

}  // namespace test
