/*
 * Tests the event widget template on top of QTreeView: focus events are passed to whichever parent
 * the view has at that moment, and a theme change restyles views that already exist. The focus
 * test uses a recording parent to see what arrives, while the theme test compares style sheets
 * before and after switching.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTreeView>

#include "tests/ux/RecordingOwner.h"
#include "ux/CEventWidgetT.h"
#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"
#include "ux/CUiResourceChangeHandler.h"
#include "ux/EventId.h"

// Every member must build for QTreeView, as a library exporting this
// instance needs.
template class UX::CEventWidgetT<QTreeView>;

namespace {

class ThemedTreeView : public UX::CEventWidgetT<QTreeView>, public UX::CUiResourceChangeHandler
{
public:
    explicit ThemedTreeView(QWidget* parent = nullptr) : UX::CEventWidgetT<QTreeView>(parent)
    {
        // Styled here as well, so that a new view has the current theme without waiting for a
        // change.
        setStyleSheet(UX::CStyleSheetCenter::getStyle(14, nullptr));
    }
    void themeChanged() override { setStyleSheet(UX::CStyleSheetCenter::getStyle(14, nullptr)); }
};

TEST(TreeViewInstance, FocusReachesTheOwnerItWasMovedTo)
{
    ThemedTreeView view;
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&view, &focus);  // no parent: goes nowhere

    RecordingOwner first;
    RecordingOwner second;
    view.setParent(&first);
    view.setParent(&second);
    QApplication::sendEvent(&view, &focus);
    EXPECT_TRUE(first.events.isEmpty());
    ASSERT_EQ(second.events.size(), 1);
    EXPECT_EQ(second.events[0].event, UX::EVENT_FOCUS_IN);
    // The pointer is cast to QWidget* before void*, so a receiver must cast it back to QWidget*;
    // the view has several bases, whose addresses can differ.
    EXPECT_EQ(second.events[0].data, static_cast<void*>(static_cast<QWidget*>(&view)));
    // The view is on the stack and outlives both owners. Left parented, it would be deleted by
    // second's destructor and then destroyed again.
    view.setParent(nullptr);
}

TEST(TreeViewInstance, ThemeChangeRestylesLiveHandlers)
{
    ThemedTreeView view;
    const QString before = view.styleSheet();
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("dark")));
    const QString dark = view.styleSheet();
    EXPECT_NE(dark, before);
    EXPECT_TRUE(dark.contains(UX::CUiResource::colorName(QStringLiteral("clr_text_default"))));
    // An unknown name is refused and leaves the current theme in place.
    EXPECT_FALSE(UX::CUiResource::setTheme(QStringLiteral("no such theme")));
    EXPECT_EQ(UX::CUiResource::currentTheme(), QStringLiteral("dark"));
    // The theme is shared state, so this puts light back; the comparison below relies on the test
    // having started in light.
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("light")));
    EXPECT_EQ(view.styleSheet(), before);
}

}  // namespace
