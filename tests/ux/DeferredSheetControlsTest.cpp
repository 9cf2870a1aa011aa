// Progress bars and framework scroll bars take their themed sheets when they
// are first needed; kept hidden for a while they must end up exactly like
// ones shown at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "ux/CProgressBar.h"
#include "ux/CStandScrollBar.h"
#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"

namespace {

// A list tall enough to need its vertical bar.
QTreeView* newList(QWidget* parent)
{
    auto* view = new QTreeView(parent);
    auto* model = new QStandardItemModel(view);
    for (int i = 0; i < 60; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("行 %1").arg(i)));
    view->setModel(model);
    view->setFixedSize(200, 150);
    return view;
}

TEST(DeferredSheetControls, ScrollBarsOfAListShownLateMatchThoseShownAtOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QTreeView* atOnce = newList(&window);
    QTreeView* late = newList(&window);
    layout->addWidget(atOnce);
    layout->addWidget(late);
    ASSERT_TRUE(UX::CStandScrollBar::attachWidget(&window, atOnce, true, true));
    ASSERT_TRUE(UX::CStandScrollBar::attachWidget(&window, late, true, true));
    late->hide();
    window.show();
    QApplication::processEvents();
    late->show();
    QApplication::processEvents();

    const QString themed = UX::CStyleSheetCenter::getStyle(UX::STYLE_SCROLL_BAR);
    for (QTreeView* view : {atOnce, late}) {
        SCOPED_TRACE(view == late ? "late" : "at once");
        ASSERT_TRUE(view->verticalScrollBar()->isVisible());
        EXPECT_EQ(view->verticalScrollBar()->styleSheet(), themed);
        EXPECT_EQ(view->verticalScrollBar()->width(), 10) << "the theme's thin bar";
    }
    EXPECT_EQ(late->viewport()->geometry(), atOnce->viewport()->geometry());

    // A theme change reaches the bars that have their sheet.
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("dark")));
    EXPECT_EQ(late->verticalScrollBar()->styleSheet(),
              UX::CStyleSheetCenter::getStyle(UX::STYLE_SCROLL_BAR));
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("light")));
}

TEST(DeferredSheetControls, AProgressBarShownLateLooksAndSizesLikeOneShownAtOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* atOnce = new UX::CProgressBar(1, &window);
    auto* late = new UX::CProgressBar(2, &window);
    layout->addWidget(atOnce);
    layout->addWidget(late);
    late->hide();
    window.show();
    EXPECT_EQ(atOnce->styleSheet(), UX::CStyleSheetCenter::getStyle(UX::STYLE_PROGRESS_BAR));
    late->show();
    EXPECT_EQ(late->styleSheet(), atOnce->styleSheet());
    EXPECT_EQ(late->sizeHint(), atOnce->sizeHint());
    EXPECT_EQ(late->minimumSizeHint(), atOnce->minimumSizeHint());
}

}  // namespace
