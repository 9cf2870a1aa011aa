/*
 * Tests the event-aware tree view template and the three module views built on it: how an inner
 * widget is laid out, how child lookups walk the parents, how focus-in reaches the parent, and how
 * the module views look and react to the mouse. Layout is first checked by calling the protected
 * geometry step with a given size, then through real resizes. Widgets passed to a view become its
 * Qt children, so the tests create them with new and leave their deletion to the view. The
 * dragging test needs a platform on which a shown window becomes exposed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "module/CSuppleDataDialog/CEventTreeView.h"
#include "module/CSuppleDataDialog/CFastDownLoadTreeView.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "tests/support/EventWait.h"
#include "ux/CStyleSheetCenter.h"

namespace {

using TreeViewT = UX::CEventWidgetT<QTreeView>;

// Exposes the protected geometry step, as a resize would run it.
class GeometryView : public TreeViewT
{
public:
    using TreeViewT::resetInnerWidgetGeometry;
};

// A framework parent that records what reaches it up the event chain.
class RecordingParent : public UX::CEventWidgetT<QWidget>
{
public:
    // Keeps the arguments of one handleEvent() call except its text. The data pointer is borrowed
    // and is only compared.
    struct Event
    {
        int event, sender, value;
        void* data;
    };
    std::vector<Event> events;

    bool handleEvent(int event, int sender, int value, QString, void* data) override
    {
        events.push_back({event, sender, value, data});
        return true;
    }
};

void sendFocusIn(QWidget* w)
{
    // sendEvent() delivers at once and returns when the event has been handled, so the event can
    // live on the stack and no window has to be shown or active.
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &e);
}

struct StretchCase
{
    // The margins, in the order that setInnerStretchWidget() takes them; the expected rectangle is
    // x, y, width, height.
    int left, top, right, bottom;
    QSize view;
    QRect expected;
};

TEST(EventTreeViewTest, StretchedInnerWidgetFillsTheViewLessTheMargins)
{
    // The margins are taken off the view's size: in the first case the width is 100 - 2 - 4 = 94
    // and the height 50 - 3 - 5 = 42.
    const StretchCase cases[] = {
        {2, 3, 4, 5, {100, 50}, {2, 3, 94, 42}},
        {0, 0, 0, 0, {101, 51}, {0, 0, 101, 51}},
        {10, 0, 0, 7, {33, 9}, {10, 0, 23, 2}},
    };
    for (const auto& c : cases) {
        GeometryView view;
        auto* inner = new QWidget;
        view.setInnerStretchWidget(inner, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(inner->parentWidget(), &view);
        // The size is passed in, so the view needs neither showing nor resizing.
        view.resetInnerWidgetGeometry(c.view);
        EXPECT_EQ(inner->geometry(), c.expected) << c.view.width() << "x" << c.view.height();
    }
}

struct FixCase
{
    QSize inner;
    QSize view;
    QPoint expected;
};

TEST(EventTreeViewTest, FixedInnerWidgetKeepsItsSizeAndIsCentredTruncating)
{
    // The position is half the difference of the sizes: (101 - 30) / 2 gives 35 and (100 - 31) / 2
    // gives 34. Halving each size first would give 50 - 15 = 35 for the latter. With the oversized
    // widget, (100 - 121) / 2 is -10 and not -11.
    const FixCase cases[] = {
        {{30, 20}, {101, 51}, {35, 15}},
        {{30, 20}, {100, 50}, {35, 15}},
        {{31, 21}, {100, 50}, {34, 14}},
        // larger than the view: centred, overhanging; truncation is towards zero
        {{121, 70}, {100, 50}, {-10, -10}},
    };
    for (const auto& c : cases) {
        GeometryView view;
        auto* inner = new QWidget;
        inner->resize(c.inner);
        view.setInnerFixWidget(inner);
        view.resetInnerWidgetGeometry(c.view);
        EXPECT_EQ(inner->pos(), c.expected) << c.inner.width() << " in " << c.view.width();
        EXPECT_EQ(inner->size(), c.inner);
    }
}

// A styled view draws a frame, so its viewport is smaller than the view; the inner widget
// is laid out against the view itself, whichever of the two reports the resize.
TEST(EventTreeViewTest, ResizeLaysTheInnerWidgetOutAgainstTheViewItself)
{
    struct Case
    {
        const char* name;
        bool stretch;
        QSize inner;  // fixed only
        QSize view;
        QRect expected;
    };
    const Case cases[] = {
        {"stretched with margins", true, {}, {100, 50}, {2, 3, 94, 42}},
        {"fixed and centred", false, {30, 20}, {101, 51}, {35, 15, 30, 20}},
        {"fixed and oversized", false, {121, 70}, {100, 50}, {-10, -10, 121, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DM::CSuppleTreeView view;
        auto* inner = new QWidget;
        if (c.stretch) {
            view.setInnerStretchWidget(inner, 2, 3, 4, 5);
        } else {
            inner->resize(c.inner);
            view.setInnerFixWidget(inner);
        }
        // The view is shown first, because Qt holds back the resize event of a hidden widget until
        // it is shown.
        view.show();
        view.resize(c.view);
        QApplication::sendPostedEvents();
        ASSERT_EQ(view.size(), c.view);
        // Without a frame both sizes would be equal, and the geometry below could not tell which
        // one the layout used.
        ASSERT_NE(view.viewport()->size(), c.view);  // the frame is there
        EXPECT_EQ(inner->geometry(), c.expected);
    }
}

TEST(EventTreeViewTest, AGoneInnerWidgetCountsAsNone)
{
    TreeViewT view;
    auto* inner = new QWidget;
    view.setInnerStretchWidget(inner, 1, 1, 1, 1);
    view.show();
    view.resize(60, 40);
    // A margin of 1 on each side leaves 60 - 2 = 58 by 40 - 2 = 38.
    EXPECT_EQ(inner->geometry(), QRect(1, 1, 58, 38));

    // Deleted from outside while the view still has it as its inner widget; no call tells the view
    // to let go of it.
    delete inner;
    view.resize(80, 80);  // must not touch the deleted widget
    // The viewport can report a resize as well as the view, so that path is also run after the
    // deletion.
    QResizeEvent again(QSize(80, 80), QSize(60, 40));
    QApplication::sendEvent(view.viewport(), &again);
}

TEST(EventTreeViewTest, NullArgumentsAreAccepted)
{
    TreeViewT view;
    view.setChild(nullptr);
    view.setInnerFixWidget(nullptr);
    view.setInnerStretchWidget(nullptr, 1, 2, 3, 4);
    view.resize(50, 50);
    // The member and the static form both answer false for a null widget.
    EXPECT_FALSE(view.hasChildWidget(nullptr));
    EXPECT_FALSE(TreeViewT::hasChildWidget(&view, nullptr));
}

TEST(EventTreeViewTest, HasChildWidgetWalksUpTheParents)
{
    TreeViewT view;
    auto* child = new QWidget;
    view.setChild(child);
    // Two levels below the view, so the lookup has to climb past the direct parent to find it.
    auto* grandChild = new QWidget(child);
    QWidget stranger;

    EXPECT_TRUE(view.hasChildWidget(child));
    EXPECT_TRUE(view.hasChildWidget(grandChild));
    EXPECT_FALSE(view.hasChildWidget(&view));  // not its own child
    EXPECT_FALSE(view.hasChildWidget(&stranger));

    // The static form takes the ancestor first and the descendant second. Swapped arguments, the
    // same widget twice or a null ancestor all give false.
    EXPECT_TRUE(TreeViewT::hasChildWidget(child, grandChild));
    EXPECT_FALSE(TreeViewT::hasChildWidget(grandChild, child));
    EXPECT_FALSE(TreeViewT::hasChildWidget(child, child));
    EXPECT_FALSE(TreeViewT::hasChildWidget(nullptr, grandChild));
}

TEST(EventTreeViewTest, EnumChildrenRecursiveIsDepthFirstAndSkipsNonWidgets)
{
    QWidget root;
    root.setObjectName("root");
    auto* a = new QWidget(&root);
    a->setObjectName("a");
    auto* a1 = new QWidget(a);
    a1->setObjectName("a1");
    // A plain QObject placed between the two widgets: it must be passed over without ending the
    // walk, so b is still reached.
    auto* plain = new QObject(&root);
    plain->setObjectName("plain");
    auto* b = new QWidget(&root);
    b->setObjectName("b");

    QStringList seen;
    TreeViewT::enumChildrenRecursive(&root, [&](QWidget* w) { seen << w->objectName(); });
    // The root itself is visited first, and a1 comes before b because a subtree is finished before
    // its next sibling starts.
    EXPECT_EQ(seen, QStringList({"root", "a", "a1", "b"}));

    int calls = 0;
    // Starts out non-null so that the null handed to the callback can be noticed. A null root
    // still causes one call, so callbacks have to cope with a null widget.
    QWidget* got = &root;
    TreeViewT::enumChildrenRecursive(nullptr, [&](QWidget* w) {
        ++calls;
        got = w;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
}

TEST(EventTreeViewTest, FocusInReachesTheCurrentParentAfterReparenting)
{
    RecordingParent first;
    RecordingParent second;
    auto* view = new DM::CSuppleTreeView(&first);

    sendFocusIn(view);
    ASSERT_EQ(first.events.size(), 1u);
    EXPECT_EQ(first.events[0].event, UX::EVENT_FOCUS_IN);
    // The event carries the view as a QWidget pointer turned into void*. With several base classes
    // the address can differ by base, so the same cast is needed here, and a receiver must cast
    // back to QWidget* first.
    EXPECT_EQ(first.events[0].data, static_cast<void*>(static_cast<QWidget*>(view)));

    view->setParent(&second);
    sendFocusIn(view);
    // The old parent's count stays at one: the receiver is the parent at the time of the event,
    // not the one given at construction.
    EXPECT_EQ(first.events.size(), 1u);
    ASSERT_EQ(second.events.size(), 1u);
    EXPECT_EQ(second.events[0].event, UX::EVENT_FOCUS_IN);
    EXPECT_EQ(second.events[0].sender, 0);
    EXPECT_EQ(second.events[0].value, 0);
    EXPECT_EQ(second.events[0].data, static_cast<void*>(static_cast<QWidget*>(view)));
}

TEST(EventTreeViewTest, ViewWithoutParentDeliversFocusNowhere)
{
    DM::CMacroTreeView view;
    sendFocusIn(&view);  // nothing to reach, nothing to crash
    RecordingParent parent;
    view.setParent(&parent);
    sendFocusIn(&view);
    EXPECT_EQ(parent.events.size(), 1u);
    // The parent is declared after the view and so is destroyed first. It would then delete its
    // children, and the view is a stack object, so it has to be detached.
    view.setParent(nullptr);
}

TEST(EventTreeViewTest, ShownFollowsShowAndHide)
{
    TreeViewT view;
    EXPECT_FALSE(view.isInShow());
    view.show();
    EXPECT_TRUE(view.isInShow());
    view.hide();
    EXPECT_FALSE(view.isInShow());
}

// The three views behave alike; each test runs over all of them.
std::vector<std::unique_ptr<TreeViewT>> makeModuleViews()
{
    // The views have no parent, so the pointers are their sole owners. A further module view must
    // be added here for the tests below to cover it.
    std::vector<std::unique_ptr<TreeViewT>> views;
    views.emplace_back(new DM::CSuppleTreeView);
    views.emplace_back(new DM::CMacroTreeView);
    views.emplace_back(new DM::CFastDownLoadTreeView);
    return views;
}

TEST(ModuleTreeViewTest, LookOfANewView)
{
    for (auto& view : makeModuleViews()) {
        EXPECT_TRUE(view->isHeaderHidden());
        EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(view->styleSheet(), UX::CStyleSheetCenter::getStyle(14, nullptr));
    }
}

TEST(ModuleTreeViewTest, ThemeChangeRestoresTheTreeStyle)
{
    for (auto& view : makeModuleViews()) {
        // Replaces the style first; otherwise the comparison would pass even if themeChanged() did
        // nothing.
        view->setStyleSheet(QStringLiteral("QTreeView { color: red; }"));
        dynamic_cast<UX::CUiResourceChangeHandler*>(view.get())->themeChanged();
        EXPECT_EQ(view->styleSheet(), UX::CStyleSheetCenter::getStyle(14, nullptr));
    }
}

TEST(ModuleTreeViewTest, DraggingWithAButtonHeldSelectsNothingAndKeepsTheArrow)
{
    for (auto& view : makeModuleViews()) {
        QStandardItemModel model;
        for (int i = 0; i < 5; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
        view->setModel(&model);
        view->resize(200, 200);
        view->show();
        // The row rectangles and mouse positions below rely on a laid-out, exposed window.
        // windowHandle() is null until the native window exists, hence the first half of the
        // condition.
        ASSERT_TRUE(test::waitUntil(
            [&] { return view->windowHandle() && view->windowHandle()->isExposed(); }));

        const QPoint from = view->visualRect(model.index(0, 0)).center();
        const QPoint to = view->visualRect(model.index(3, 0)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // Row 0 must be selected by the press, or the later check that the drag left it selected
        // would have nothing to compare with.
        ASSERT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{model.index(0, 0)});

        // Starts from another cursor, so an arrow at the end shows that the mouse handling put it
        // back.
        view->viewport()->setCursor(Qt::IBeamCursor);
        view->setCursor(Qt::IBeamCursor);
        // No button changes during a move, so the first button argument is NoButton, while the
        // held left button goes into the second. In this state a plain QTreeView can let the
        // selection follow the pointer to row 3.
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);

        EXPECT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{model.index(0, 0)});
        EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
        // The model goes out of scope with this pass of the loop, while the view lives on in the
        // vector, so the two are separated first.
        view->setModel(nullptr);
    }
}

}  // namespace
