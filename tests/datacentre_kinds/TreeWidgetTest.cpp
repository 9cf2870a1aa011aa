/*
 * Drives the fund and macro indicator trees of the dialog and checks how rows are built, how check
 * marks spread between parent and child, and which names end up recorded. User actions are real
 * clicks on the check indicator, while direct setCheckState calls stand for changes made by the
 * program. The fund tree is fed from a CSV written before the dialog opens. The last test follows
 * picked instruments to the picker that belongs to the current data kind.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardItemModel>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "tests/support/DataCentreWidgetFixture.h"
#include "tests/support/ItemViewClick.h"

namespace {

using test::DataCentreWidgetTest;

class TreeWidgetTest : public DataCentreWidgetTest
{
protected:
    void SetUp() override
    {
        QFile f(dirs.indexDir() + QStringLiteral("/structuredFund.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Quoted and plain rows are mixed on purpose: both must give the same kind of key, "1 a"
        // and "2 b". The third fund lacks its last field and is dropped.
        f.write(
            "\"code\",\"name\",\"mother\",\"a\",\"b\"\r\n"
            "\"1\",\"a\",\"161001.OF\",\"150001.SZ\",\"150002.SZ\"\r\n"
            "2,b,161002.OF,150003.SZ,150004.SZ\r\n"
            "3,c,161003.OF,150005.SZ\r\n");
        f.close();
        open();
    }

    QStandardItemModel* funds() const { return probe().fundModel(); }
    // Reads the direct children only, in row order.
    QStringList rowTexts(const QStandardItem* item) const
    {
        QStringList out;
        for (int i = 0; i < item->rowCount(); ++i)
            out << item->child(i)->text();
        return out;
    }
};

TEST_F(TreeWidgetTest, FundRowsArePickedOnceAndGoWithARebuild)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    EXPECT_EQ(p.fundMap().keys(), QList<QString>({"1 a", "2 b"}));  // "3 c" is short
    fixKind(QStringLiteral("分级基金数据"));
    // The picks include a repeat and an unknown name. Rows follow the order of picking, so "2 b"
    // sits before "1 a", the second "2 b" adds nothing and "9 z" is ignored.
    dialog->widget()->slotSelectItems({"2 b", "1 a", "2 b", "9 z"});
    ASSERT_EQ(funds()->rowCount(), 3);
    EXPECT_EQ(funds()->item(0)->text(), QStringLiteral("分级基金"));
    EXPECT_EQ(funds()->item(1)->text(), QStringLiteral("2 b"));
    EXPECT_EQ(funds()->item(2)->text(), QStringLiteral("1 a"));
    EXPECT_EQ(p.fundList(), QList<QString>({"2 b", "1 a"}));
    const QStandardItem* row = funds()->item(1);
    EXPECT_EQ(row->checkState(), Qt::Checked);
    // 49 is 1 + 16 + 32 in Qt's item flags: selectable, user-checkable and enabled. The code rows
    // below have just 32, so they show as enabled but can't be ticked.
    EXPECT_EQ(row->flags(), Qt::ItemFlags(49));
    EXPECT_EQ(rowTexts(row),
              QStringList({"母基金 161002.OF", "A基金 150003.SZ", "B基金 150004.SZ"}));
    EXPECT_EQ(row->child(0)->flags(), Qt::ItemFlags(32));

    // The rebuild leaves only the root and empties the picked list, so the row pointer taken above
    // must not be used from here on.
    p.createFundTree(true);  // what "全选" does
    ASSERT_EQ(funds()->rowCount(), 1);
    EXPECT_EQ(funds()->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(p.fundList().isEmpty());
    // Other kinds hand picked texts to their picker instead.
    fixKind(QStringLiteral("K线数据"));
    dialog->widget()->slotSelectItems({"1 a"});
    // The fund tree still holds just its root, so the pick did not become a fund row.
    EXPECT_EQ(funds()->rowCount(), 1);
}

TEST_F(TreeWidgetTest, FundChecksTravelDownAndUpButNeverIntoMacroNames)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    fixKind(QStringLiteral("分级基金数据"));
    dialog->widget()->slotSelectItems({"1 a"});
    // The child rows must be laid out in the view before the checks are followed through it.
    p.fundView()->expandAll();
    QStandardItem* row = funds()->item(1);

    // A picked row starts checked, so the first click clears it and its three code rows, and the
    // second click sets them all again.
    ASSERT_TRUE(test::clickCheckIndicator(p.fundView(), row->index()));
    EXPECT_EQ(row->checkState(), Qt::Unchecked);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row->child(i)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(test::clickCheckIndicator(p.fundView(), row->index()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row->child(i)->checkState(), Qt::Checked);
    // Code rows are not user-checkable; the program may still change one.
    row->child(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(row->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(row->child(0)->checkState(), Qt::Checked);  // partly checked is not pushed down

    ASSERT_TRUE(test::clickCheckIndicator(p.fundView(), funds()->item(0)->index()));
    EXPECT_EQ(funds()->item(0)->checkState(), Qt::Checked);
    // Fund items go through check handling too, yet none of their texts may land in the list of
    // macro indicators.
    EXPECT_TRUE(p.macroNames().empty());
}

TEST_F(TreeWidgetTest, MacroIndicatorsFollowTheirChecks)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    QStandardItemModel* macro = p.macroModel();
    ASSERT_EQ(macro->rowCount(), 1);
    EXPECT_EQ(macro->item(0)->text(), QStringLiteral("宏观经济指标"));
    EXPECT_FALSE(macro->item(0)->hasChildren());

    fixKind(QStringLiteral("宏观经济指标"));
    // While the root has no children it stands for itself, so checking it records its own caption
    // and unchecking removes it.
    ASSERT_TRUE(test::clickCheckIndicator(p.macroView(), macro->item(0)->index()));
    EXPECT_EQ(p.macroNames(), std::vector<std::string>({"宏观经济指标"}));
    ASSERT_TRUE(test::clickCheckIndicator(p.macroView(), macro->item(0)->index()));
    EXPECT_TRUE(p.macroNames().empty());

    // Names recorded before the build decide the initial marks: cpi comes up checked and gdp does
    // not. The empty name between them gets no row.
    p.macroNames() = {"cpi"};
    std::vector<std::string> names = {"gdp", "", "cpi"};
    p.createMacroTree(names);
    // Taken again after the build rather than kept from before it, so the test doesn't rely on the
    // root item surviving.
    QStandardItem* root = macro->item(0);
    ASSERT_EQ(rowTexts(root), QStringList({"gdp", "cpi"}));
    EXPECT_EQ(root->child(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(root->child(1)->checkState(), Qt::Checked);
    EXPECT_EQ(p.macroNames(), std::vector<std::string>({"cpi"}));  // building changes nothing
    p.macroView()->expandAll();
    ASSERT_TRUE(test::clickCheckIndicator(p.macroView(), root->child(0)->index()));
    // A newly checked name goes to the end, so the list follows the order of checking, not the
    // rows, where gdp comes first.
    EXPECT_EQ(p.macroNames(), std::vector<std::string>({"cpi", "gdp"}));
    // With both children checked the root turns checked as well, but its caption isn't recorded
    // now that it has children. The next click on it clears both names.
    EXPECT_EQ(root->checkState(), Qt::Checked);
    ASSERT_TRUE(test::clickCheckIndicator(p.macroView(), root->index()));
    EXPECT_TRUE(p.macroNames().empty());
}

TEST_F(TreeWidgetTest, ItemsOfAnotherTypeAreLeftAlone)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    auto* plain = new QStandardItem(QStringLiteral("plain"));
    // Made checkable before it joins the model, so the later state change is the one that reports
    // through the model, which then owns the item.
    plain->setCheckable(true);
    p.macroModel()->appendRow(plain);
    plain->setCheckState(Qt::Checked);  // reaches slotItemChange
    EXPECT_TRUE(p.macroNames().empty());
    // A null item must be tolerated; the test passes here simply by returning.
    dialog->widget()->slotItemChange(nullptr);
}

TEST_F(TreeWidgetTest, PickedInstrumentsGoToTheKindsPicker)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("龙虎榜数据")));
    // Text that names no instrument is skipped without stopping the rest, so two of the three
    // entries arrive and 000002 is at index 1.
    dialog->widget()->slotSelectItems({"SH600000", "nothing", "SZ000002"});
    ASSERT_EQ(p.secondTree()->getAddStockDetailList().size(), 2);
    EXPECT_EQ(p.secondTree()->getAddStockDetailList()[1]->code(), "000002");
    EXPECT_TRUE(p.mainTree()->getAddStockDetailList().isEmpty());

    ASSERT_TRUE(chooseKind(QStringLiteral("财务数据")));
    dialog->widget()->slotSelectIndexItem(QStringLiteral("SH600001"));
    // Under this kind the index pick goes nowhere: the second picker keeps its two earlier entries
    // and the main one stays empty.
    EXPECT_EQ(p.secondTree()->getAddStockDetailList().size(), 2);
    EXPECT_TRUE(p.mainTree()->getAddStockDetailList().isEmpty());
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    // XX1 matches no instrument and adds nothing, while SH600001 just after it does.
    dialog->widget()->slotSelectIndexItem(QStringLiteral("XX1"));
    EXPECT_TRUE(p.mainTree()->getAddStockDetailList().isEmpty());
    dialog->widget()->slotSelectIndexItem(QStringLiteral("SH600001"));
    ASSERT_EQ(p.mainTree()->getAddStockDetailList().size(), 1);
}

}  // namespace
