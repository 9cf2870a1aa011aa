/*
 * Checks how a framework widget places its single inner widget, walks its child tree, tracks
 * whether it is shown, and derives its minimum size. The placement tests give the host an inner
 * widget, either stretched or fixed, then drive a resize and read the resulting geometry.
 * Placement happens on the resize event and not when the inner widget is set, so the order of
 * those two steps matters. The tree tests use plain widgets and need no resize.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QResizeEvent>
#include <QTimer>
#include <boost/function.hpp>
#include <memory>
#include <vector>

#include "ux/CBaseWidget.h"
#include "ux/CGroupBox.h"

namespace {

// The inner-widget rule on a control of the framework (a group box).
using Host = UX::CGroupBox;

// The explicit event matters even when the size is unchanged: QWidget::resize does nothing then,
// yet the host still has to run its layout.
void resizeTo(QWidget* w, int width, int height)
{
    w->resize(width, height);
    // A hidden widget only queues its resize event; deliver it now.
    QResizeEvent e(QSize(width, height), QSize());
    QApplication::sendEvent(w, &e);
}

TEST(EventWidgetGeometry, StretchedInnerWidgetFillsLessTheMargins)
{
    Host host;
    auto* inner = new QWidget;
    host.setInnerStretchWidget(inner, 2, 3, 4, 5);
    EXPECT_EQ(inner->parentWidget(), &host);
    resizeTo(&host, 100, 50);
    // Margins run left, top, right, bottom: 100 - 2 - 4 = 94 wide and 50 - 3 - 5 = 42 high.
    EXPECT_EQ(inner->geometry(), QRect(2, 3, 94, 42));
    resizeTo(&host, 7, 9);  // smaller than the margins: the origin stays at the margins
    EXPECT_EQ(inner->geometry().topLeft(), QPoint(2, 3));
}

TEST(EventWidgetGeometry, FixedInnerWidgetIsCentredWithTruncation)
{
    struct Case
    {
        // Expected is (view - inner) / 2 per axis in integer division. 101 - 30 = 71 gives 35, and
        // 10 - 31 = -21 gives -10, where rounding down would give -11.
        QSize view, inner;
        QPoint expected;
    } cases[] = {
        {{101, 51}, {30, 20}, {35, 15}},
        {{100, 50}, {31, 21}, {34, 14}},
        {{100, 50}, {30, 20}, {35, 15}},
        {{10, 10}, {31, 21}, {-10, -5}},  // larger: overhangs, truncated towards zero
        {{0, 0}, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 in %3x%4")
                         .arg(c.inner.width())
                         .arg(c.inner.height())
                         .arg(c.view.width())
                         .arg(c.view.height())
                         .toStdString());
        Host host;
        auto* inner = new QWidget;
        inner->resize(c.inner);
        host.setInnerFixWidget(inner);
        resizeTo(&host, c.view.width(), c.view.height());
        EXPECT_EQ(inner->pos(), c.expected);
        // Fixed mode only moves the widget; its own size must survive, even when it is larger than
        // the host.
        EXPECT_EQ(inner->size(), c.inner);
    }
}

TEST(EventWidgetGeometry, GeometryWaitsForTheNextResizeAndSurvivesAGoneInner)
{
    Host host;
    resizeTo(&host, 100, 50);
    auto* inner = new QWidget;
    inner->setGeometry(70, 70, 5, 5);
    host.setInnerStretchWidget(inner, 0, 0, 0, 0);
    // Setting the inner widget leaves its old geometry alone until a resize event arrives.
    EXPECT_EQ(inner->geometry(), QRect(70, 70, 5, 5));
    resizeTo(&host, 100, 50);
    EXPECT_EQ(inner->geometry(), QRect(0, 0, 100, 50));

    delete inner;
    resizeTo(&host, 80, 40);  // a destroyed inner widget counts as none

    // All three setters must accept null, and the resize after them must cope with having nothing
    // to place. Reaching the end without a crash is the check.
    host.setInnerFixWidget(nullptr);
    host.setInnerStretchWidget(nullptr, 1, 1, 1, 1);
    host.setChild(nullptr);
    resizeTo(&host, 60, 30);
}

TEST(EventWidgetGeometry, HasChildWidgetWalksParentsOnly)
{
    UX::CBaseWidget root;
    auto* child = new QWidget(&root);
    auto* grandchild = new QWidget(child);
    QWidget stranger;
    EXPECT_TRUE(root.hasChildWidget(grandchild));
    EXPECT_TRUE(root.hasChildWidget(child));
    // A widget does not count as its own child, and null is nobody's child.
    EXPECT_FALSE(root.hasChildWidget(&root));
    EXPECT_FALSE(root.hasChildWidget(nullptr));
    EXPECT_FALSE(root.hasChildWidget(&stranger));
    // The static form takes the ancestor first, so swapping the arguments turns the answer to
    // false.
    EXPECT_TRUE(UX::CBaseWidget::hasChildWidget(child, grandchild));
    EXPECT_FALSE(UX::CBaseWidget::hasChildWidget(grandchild, child));
    EXPECT_FALSE(UX::CBaseWidget::hasChildWidget(child, nullptr));

    // setChild re-parents.
    auto* adopted = new QWidget;
    root.setChild(adopted);
    EXPECT_TRUE(root.hasChildWidget(adopted));
}

TEST(EventWidgetGeometry, EnumChildrenIsDepthFirstAndSkipsNonWidgets)
{
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    auto* a = new QWidget(&root);
    a->setObjectName(QStringLiteral("a"));
    new QTimer(a);  // not a widget
    auto* a1 = new QWidget(a);
    a1->setObjectName(QStringLiteral("a1"));
    auto* b = new QWidget(&root);
    b->setObjectName(QStringLiteral("b"));

    std::vector<QWidget*> seen;
    UX::CBaseWidget::enumChildrenRecursive(&root, [&seen](QWidget* w) { seen.push_back(w); });
    // The starting widget is visited too, and a1 comes before b because a's subtree is finished
    // before its sibling.
    EXPECT_EQ(seen, (std::vector<QWidget*>{&root, a, a1, b}));

    seen.clear();
    UX::CBaseWidget::enumChildrenRecursive(nullptr, [&seen](QWidget* w) { seen.push_back(w); });
    // A null start still calls the callback once, with null, so callbacks must be ready for it.
    EXPECT_EQ(seen, (std::vector<QWidget*>{nullptr}));

    EXPECT_THROW(UX::CBaseWidget::enumChildrenRecursive(&root, boost::function<void(QWidget*)>()),
                 boost::bad_function_call);
}

TEST(EventWidgetGeometry, ShownFlagFollowsShowAndHide)
{
    UX::CBaseWidget w;
    EXPECT_FALSE(w.isInShow());
    w.show();
    EXPECT_TRUE(w.isInShow());
    w.hide();
    EXPECT_FALSE(w.isInShow());
}

TEST(EventWidgetGeometry, BaseWidgetSizesByItsStretchedInnerWidget)
{
    UX::CBaseWidget outer;
    auto* inner = new QWidget;
    inner->setMinimumSize(40, 30);
    outer.setInnerStretchWidget(inner, 1, 2, 3, 4);
    // The hint adds the margins to the inner minimum: 40 + 1 + 3 = 44 and 30 + 2 + 4 = 36. No
    // resize is needed first.
    EXPECT_EQ(outer.minimumSizeHint(), QSize(44, 36));
}

}  // namespace
