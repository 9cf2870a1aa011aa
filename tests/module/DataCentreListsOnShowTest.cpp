// The macro-indicator and structured-fund lists of the data-centre widget are
// built when their kind is first chosen; the user must find them as if they
// had been there from the start.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTreeView>

#include "tests/support/DataCentreWidgetFixture.h"
#include "ux/CStandScrollBar.h"

namespace {

using test::DataCentreWidgetTest;

// The list a user sees in a panel: its tree view, found among its children.
QTreeView* listIn(QWidget* panel)
{
    return panel->findChild<QTreeView*>();
}

bool allExpanded(const QTreeView* view, const QModelIndex& parent = QModelIndex())
{
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        if (model->hasChildren(index) && (!view->isExpanded(index) || !allExpanded(view, index)))
            return false;
    }
    return true;
}

TEST_F(DataCentreWidgetTest, MacroAndFundListsShowTheirTreesWhenTheirKindIsChosen)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    struct Case
    {
        const char* kind;
        QWidget* panel;
        QStandardItemModel* model;
    };
    for (const Case& c : {Case{"宏观经济指标", p.macroWidget(), p.macroModel()},
                          Case{"分级基金数据", p.fundWidget(), p.fundModel()}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_GT(c.model->rowCount(), 0) << "the list is filled with the dialog";
        fixKind(QString::fromUtf8(c.kind));
        ASSERT_TRUE(c.panel->isVisible());
        QTreeView* view = listIn(c.panel);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->model(), c.model);
        EXPECT_TRUE(allExpanded(view));
        EXPECT_EQ(view->geometry(), c.panel->rect()) << "the list fills its panel";
        EXPECT_NE(qobject_cast<UX::CStandScrollBar*>(view->verticalScrollBar()), nullptr);
        EXPECT_NE(qobject_cast<UX::CStandScrollBar*>(view->horizontalScrollBar()), nullptr);
    }
}

}  // namespace
