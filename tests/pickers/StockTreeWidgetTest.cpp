/*
 * Drives the stock picker through its public calls and through simulated clicks and keys, covering
 * the market tree, the list of added entries and the signals for both. Filters and custom markets
 * decide which market nodes a rebuild creates, and checks then travel between a market and its
 * children. The added list is separate from the tree: it survives a rebuild, while clear() empties
 * it along with the tree and the custom markets. Tests that change the filter therefore call
 * setFilterID, clear and setCustomMarkets in that order.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "tests/support/ItemViewClick.h"
#include "tests/support/PlatformSeams.h"

using DM::CStockTreeWidget;
using DM::CSuppleDialogTreeItem;

namespace {

// The children of a market with categories, such as SH, in display order. Tests use them both as
// expected rows and as names to look children up by.
const QStringList kCategories = {QStringLiteral("股票"), QStringLiteral("指数"),
                                 QStringLiteral("基金，债券，回购，权证，ETF"),
                                 QStringLiteral("过期股票")};

// A small store: two A-share markets, a futures market, Hong Kong and a
// sector market.
class StockTreeWidgetTest : public ::testing::Test
{
protected:
    // The picker is created here, when the instruments member already exists, so its first tree is
    // built from this store.
    void SetUp() override
    {
        picker = std::make_unique<CStockTreeWidget>(nullptr, false);
        picker->resize(320, 480);
    }
    // Destroys the picker while the instruments are still in place.
    void TearDown() override { picker.reset(); }

    // SH and SZ both hold a code 000001, so a code identifies an instrument only together with its
    // market. WI is in the store but is not shown unless a custom list names it.
    test::ScopedInstruments instruments{{
        test::instrument("SH", "600000", mdservice::kTypeStock, "浦发银行"),
        test::instrument("SH", "000001", mdservice::kTypeIndex, "上证指数"),
        test::instrument("SZ", "000001", mdservice::kTypeStock, "平安银行"),
        test::instrument("SF", "cu2401", 0, "沪铜2401"),
        test::instrument("SF", "cu2402", 0, "沪铜2402"),
        test::instrument("DF", "m2405", 0, "豆粕2405"),
        test::instrument("HK", "00700", mdservice::kTypeStock, "腾讯控股"),
        test::instrument("WI", "880001", 0, "银行板块"),
    }};

    QStringList keys() const { return picker->keyItemMap().keys(); }
    // Market captions as the user sees them, top to bottom.
    QStringList topRows() const
    {
        QStringList out;
        // Column 1 is read because it holds the market key, or the caption of the expired node.
        // Column 0 holds the exchange's full name.
        for (int r = 0; r < picker->treeModel()->rowCount(); ++r)
            out << picker->treeModel()->item(r, 1)->text();
        return out;
    }
    CSuppleDialogTreeItem* market(const char* key) const { return picker->marketItem(key); }
    // Finds a direct child by its column 0 text and gives null if there is none. The market itself
    // must exist, as its pointer is used unchecked.
    CSuppleDialogTreeItem* child(const char* key, const QString& text) const
    {
        for (CSuppleDialogTreeItem* c : market(key)->childList()) {
            if (c->text() == text)
                return c;
        }
        return nullptr;
    }
    bool click(QStandardItem* item)
    {
        // A click needs a row with a place on screen, so every branch is opened first. The result
        // says whether the click could be made, not what state it led to.
        picker->treeView()->expandAll();
        return test::clickCheckIndicator(picker->treeView(), item->index());
    }
    // Joins market and code, so "SH" and "600000" become "SH600000", the same form getInstrument
    // takes. Entries that are unchecked do not appear.
    QStringList addedCodes() const
    {
        QStringList out;
        for (const auto& i : picker->getAddStockDetailList())
            out << QString::fromStdString(i->market() + i->code());
        return out;
    }

    std::unique_ptr<CStockTreeWidget> picker;
};

}  // namespace

TEST_F(StockTreeWidgetTest, FiltersChooseTheMarketNodes)
{
    struct Case
    {
        int filter;
        QStringList custom;
        QStringList shown;  // second column, top to bottom
        bool expiredNode;
    };
    // The unfiltered tree starts with SH and SZ, continues with the other markets in key order,
    // and ends with the expired node. The custom case with "DCE" twice and a blank expects both
    // extras to be dropped and the caller's order kept.
    const std::vector<Case> cases = {
        {DM::STOCK_LIST_FILTER_ALL, {}, {"SH", "SZ", "DF", "HK", "SF", "过期或退市合约"}, true},
        {DM::STOCK_LIST_FILTER_STOCK, {}, {"SH", "SZ"}, false},
        {DM::STOCK_LIST_FILTER_STOCK_HK, {}, {"SH", "SZ", "HK"}, false},
        {DM::STOCK_LIST_FILTER_CUSTOM,
         {"DCE", "SHFE", "SH", "SHO", "DCE", ""},
         {"DCE", "SHFE", "SH", "SHO"},
         false},
        {DM::STOCK_LIST_FILTER_CUSTOM, {"WI"}, {"WI"}, false},
    };
    for (const Case& c : cases) {
        picker->setFilterID(c.filter);
        // clear() also forgets the custom markets, so it has to come before setCustomMarkets.
        picker->clear();
        // Under the custom filter setCustomMarkets rebuilds the tree by itself. The other filters
        // need an explicit reload, since setFilterID does not rebuild.
        if (c.filter == DM::STOCK_LIST_FILTER_CUSTOM)
            picker->setCustomMarkets(c.custom);
        else
            picker->reload();
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(topRows(), c.shown);
        EXPECT_EQ(picker->expiredContractsItem() != nullptr, c.expiredNode);
        QStringList expectedKeys = c.shown;
        // The expired node is a row of the tree but has no entry in the key map, so its caption is
        // removed before the comparison.
        expectedKeys.removeAll("过期或退市合约");
        // The key map returns its keys sorted, while the rows follow the filter's order.
        expectedKeys.sort();
        EXPECT_EQ(keys(), expectedKeys) << "the key map holds market nodes only, in key order";
    }
    // Exchange names list the store market's instruments; a market the store
    // lacks is an empty node; SH keeps its categories under any filter.
    picker->setCustomMarkets({"DCE", "SHFE", "SH", "SHO"});
    // An ASSERT, because childAt(0) is dereferenced on the next line.
    ASSERT_EQ(market("DCE")->childCount(), 1);
    EXPECT_EQ(market("DCE")->childAt(0)->text(), "m2405");
    EXPECT_EQ(market("SHFE")->childCount(), 2);
    EXPECT_EQ(market("SHO")->childCount(), 0);
    EXPECT_EQ(market("SH")->childCount(), 4);
}

TEST_F(StockTreeWidgetTest, MarketNodesHoldCategoriesOrInstrumentsAsTreeItems)
{
    ASSERT_EQ(keys(), (QStringList{"DF", "HK", "SF", "SH", "SZ"}));
    for (const QString& key : keys()) {
        QStandardItem* node = picker->keyItemMap().value(key);
        // The map stores plain QStandardItem pointers, and callers depend on being able to cast
        // them to the tree item type.
        auto* item = dynamic_cast<CSuppleDialogTreeItem*>(node);
        ASSERT_NE(item, nullptr) << key.toStdString();
        EXPECT_EQ(item->flags(),
                  Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
        // The logical children are the node's rows, in order.
        ASSERT_EQ(item->childCount(), item->rowCount());
        for (int r = 0; r < item->rowCount(); ++r)
            EXPECT_EQ(item->childAt(r), item->child(r, 0));
    }
    QStringList sh;
    for (auto* c : market("SH")->childList())
        sh << c->text();
    EXPECT_EQ(sh, kCategories);
    EXPECT_EQ(market("SH")->text(), "上海证券交易所");
    EXPECT_EQ(market("SF")->childAt(0)->text(), "cu2401") << "instrument rows show the code";
    // Logical children are column 0 items, so the instrument's name has to be fetched through the
    // sibling index in column 1.
    EXPECT_EQ(picker->treeModel()
                  ->itemFromIndex(market("SF")->childAt(0)->index().siblingAtColumn(1))
                  ->text(),
              "沪铜2401");
}

TEST_F(StockTreeWidgetTest, UserClicksPropagateAndReportOncePerClick)
{
    QSignalSpy clicked(picker.get(), &CStockTreeWidget::sigItemClicked);
    CSuppleDialogTreeItem* sh = market("SH");

    // One of four categories is checked, so SH becomes partial and its checked list holds just
    // that one.
    ASSERT_TRUE(click(child("SH", "股票")));
    EXPECT_EQ(child("SH", "股票")->checkState(), Qt::Checked);
    EXPECT_EQ(sh->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(sh->checkdList(), QStringList{"股票"});
    EXPECT_EQ(clicked.count(), 1);

    // Starts at the second category, because clicking the first again would uncheck it.
    for (const QString& c : kCategories.mid(1))
        ASSERT_TRUE(click(child("SH", c)));
    EXPECT_EQ(sh->checkState(), Qt::Checked) << "all children checked: the market is checked";
    EXPECT_EQ(sh->checkdList(), kCategories);
    // Four clicks give four reports, although each one also changed the state of SH. Changes that
    // follow from a click are not reported separately.
    EXPECT_EQ(clicked.count(), 4);

    // A click on the market takes every child along.
    ASSERT_TRUE(click(sh));
    EXPECT_EQ(sh->checkState(), Qt::Unchecked);
    EXPECT_EQ(sh->checkdList(), QStringList{});
    ASSERT_TRUE(click(market("SF")));
    EXPECT_EQ(market("SF")->checkdList(), (QStringList{"cu2401", "cu2402"}));
    EXPECT_EQ(market("SF")->checkTextList(), (QStringList{"cu2401", "cu2402"}));
    // Clears cu2402 and leaves cu2401 checked, which makes SF partial for the click that follows.
    ASSERT_TRUE(click(market("SF")->childAt(1)));
    EXPECT_EQ(market("SF")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(market("SF")->checkdList(), QStringList{"cu2401"});

    // A partly checked market clicked becomes fully checked.
    ASSERT_TRUE(click(market("SF")));
    EXPECT_EQ(market("SF")->checkState(), Qt::Checked);
    EXPECT_EQ(market("SF")->childAt(1)->checkState(), Qt::Checked);
    // The second half adds four clicks to the earlier four: SH, SF, cu2402 and SF again.
    EXPECT_EQ(clicked.count(), 8);
}

TEST_F(StockTreeWidgetTest, CheckAllAndUnCheckAllCoverTreeAndAddedListButNotExpiredChoice)
{
    picker->addItem({DM::DataCenter::getInstrument("SH600000")});
    picker->addDataItem("SF", false);
    QSignalSpy clicked(picker.get(), &CStockTreeWidget::sigItemClicked);

    // Entries are unchecked and not removed, and the getters report checked entries only. That is
    // why both lists are empty here and filled again after checkAll.
    picker->unCheckAll();
    EXPECT_TRUE(picker->getAddStockDetailList().isEmpty());
    EXPECT_TRUE(picker->getAddDataList().isEmpty());

    picker->checkAll();
    for (const QString& key : keys()) {
        auto* node = picker->marketItem(key);
        EXPECT_EQ(node->checkState(), Qt::Checked) << key.toStdString();
        // Comparing the checked list with the child count shows that the state reached the
        // children and not only the market node.
        EXPECT_EQ(node->checkdList().size(), node->childCount());
    }
    // checkAll leaves the expired node alone, so the choice stays false until the user clicks it.
    EXPECT_FALSE(picker->reqHistoryFutContracts()) << "expired contracts are chosen on purpose";
    EXPECT_EQ(addedCodes(), QStringList{"SH600000"});
    EXPECT_EQ(picker->getAddDataList(), QStringList{"SF (市场)"});
    EXPECT_EQ(clicked.count(), 0) << "programmatic changes are not the user's clicks";

    ASSERT_TRUE(click(picker->expiredContractsItem()));
    EXPECT_TRUE(picker->reqHistoryFutContracts());
    EXPECT_EQ(market("SH")->checkState(), Qt::Checked) << "the expired node is nobody's child";
    // Unlike checkAll, unCheckAll does cover the expired node and takes the choice back.
    picker->unCheckAll();
    EXPECT_FALSE(picker->reqHistoryFutContracts());
    for (const QString& key : keys())
        EXPECT_EQ(picker->marketItem(key)->checkState(), Qt::Unchecked);
}

TEST_F(StockTreeWidgetTest, AddedInstrumentsKeepOrderSkipDuplicatesAndFollowTheirChecks)
{
    auto sh = DM::DataCenter::getInstrument("SH600000");
    auto sz = DM::DataCenter::getInstrument("SZ000001");
    auto hk = DM::DataCenter::getInstrument("HK00700");
    EXPECT_TRUE(picker->addedView()->isHidden()) << "no list while nothing is added";

    // The null and the second sz are skipped, leaving SZ000001 and then SH600000. The empty call
    // after it changes nothing.
    picker->addItem({sz, nullptr, sh, sz});
    picker->addItem({});
    // Duplicates are also recognised across calls: hk is appended and sh keeps its earlier
    // position.
    picker->addItem({hk, sh});
    EXPECT_EQ(addedCodes(), (QStringList{"SZ000001", "SH600000", "HK00700"}));
    EXPECT_FALSE(picker->addedView()->isHidden());
    ASSERT_EQ(picker->addedModel()->rowCount(), 3);
    EXPECT_EQ(picker->addedModel()->item(0)->text(), "000001 平安银行");
    // The same shared object comes back, not an equal copy.
    EXPECT_EQ(picker->getAddStockDetailList().at(1), sh) << "the instruments themselves";

    // The user unchecks one: it is no longer chosen, but stays in the list.
    QSignalSpy clicked(picker.get(), &CStockTreeWidget::sigItemClicked);
    // Row 1 is SH600000, which drops out of the chosen codes while its row remains.
    ASSERT_TRUE(test::clickCheckIndicator(picker->addedView(), picker->addedModel()->index(1, 0)));
    EXPECT_EQ(addedCodes(), (QStringList{"SZ000001", "HK00700"}));
    EXPECT_EQ(clicked.count(), 1);

    // A rebuilt tree keeps the list; clearAddItem and clear drop it.
    picker->reload();
    EXPECT_EQ(addedCodes(), (QStringList{"SZ000001", "HK00700"}));
    picker->clearAddItem();
    EXPECT_TRUE(picker->getAddStockDetailList().isEmpty());
    EXPECT_TRUE(picker->addedView()->isHidden());
    picker->addItem({hk});
    // hk was added again first, so that clear() has an entry to drop.
    picker->clear();
    EXPECT_TRUE(picker->getAddStockDetailList().isEmpty());
    EXPECT_TRUE(picker->keyItemMap().isEmpty());
}

TEST_F(StockTreeWidgetTest, UserAddsInstrumentsMarketsAndSectorsToTheList)
{
    // The picker is shown and its branches are opened so that the double click has a visible row
    // to hit.
    picker->show();
    picker->treeView()->expandAll();
    // Double click on an instrument row.
    ASSERT_TRUE(test::doubleClickItem(picker->treeView(), market("SF")->childAt(1)->index()));
    EXPECT_EQ(addedCodes(), QStringList{"SFcu2402"});

    // The context action on a market node makes a market entry.
    QAction* add = picker->treeView()->actions().value(0);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "添加到列表");
    // The action works on the tree's current row, so each use has to set that row first.
    picker->treeView()->setCurrentIndex(market("HK")->index());
    add->trigger();
    // The second trigger finds the HK entry already present and adds nothing.
    add->trigger();
    EXPECT_EQ(picker->getAddDataList(), QStringList{"HK (市场)"});
    // A category is neither an instrument nor a market.
    picker->treeView()->setCurrentIndex(child("SH", "指数")->index());
    add->trigger();
    // The two rows are SFcu2402 and the HK market entry. The category left no trace.
    EXPECT_EQ(picker->addedModel()->rowCount(), 2);

    // A typed key, with or without the underscore, in any case.
    QLineEdit* edit = picker->codeEdit();
    // Underscores, lower case and surrounding spaces are accepted. " SFcu2402 " names an
    // instrument that is already listed, so it adds nothing and three new codes follow the first
    // one.
    for (const char* typed : {"sz_000001", "SH600000", "sf_cu2401", " SFcu2402 ", "XX999"}) {
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    EXPECT_EQ(addedCodes(), (QStringList{"SFcu2402", "SZ000001", "SH600000", "SFcu2401"}));
    EXPECT_EQ(edit->text(), "XX999") << "an unknown key stays for the user to mend";

    // Removing an entry through the list's action.
    picker->addedView()->setCurrentIndex(picker->addedModel()->index(0, 0));
    picker->addedView()->actions().value(0)->trigger();
    EXPECT_EQ(addedCodes(), (QStringList{"SZ000001", "SH600000", "SFcu2401"}));

    // In a sector market a sector becomes a sector entry.
    picker->setFilterID(DM::STOCK_LIST_FILTER_CUSTOM);
    picker->clear();
    picker->setCustomMarkets({"WI"});
    // The rebuild created new nodes, so they have to be expanded again.
    picker->treeView()->expandAll();
    // The same kind of row, a child of a market, gave an instrument entry under SF. Under WI it
    // must give a sector entry, labelled with the name and not the code.
    picker->treeView()->setCurrentIndex(market("WI")->childAt(0)->index());
    // The action belongs to the view and not to the tree's nodes, so the pointer taken earlier
    // still works after the rebuild.
    add->trigger();
    EXPECT_EQ(picker->getAddDataList(), QStringList{"银行板块 (板块)"});
    EXPECT_TRUE(picker->getAddStockDetailList().isEmpty());
}

TEST_F(StockTreeWidgetTest, RebuildsReportTheFinishedTreeAndDropChecks)
{
    QSignalSpy finished(picker.get(), &CStockTreeWidget::sigCreateTreeFinsh);
    // Gives the rebuild something to drop: SH is checked before reload and must be unchecked after
    // it.
    picker->checkAll();
    picker->reload();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(market("SH")->checkState(), Qt::Unchecked);

    // The custom markets only take effect under the custom filter.
    picker->setCustomMarkets({"SF"});
    EXPECT_EQ(finished.count(), 1);
    // The default filter still shows its five markets. The list {"SF"} is stored and used once the
    // custom filter is set and reload is called.
    EXPECT_EQ(keys().size(), 5);
    picker->setFilterID(DM::STOCK_LIST_FILTER_CUSTOM);
    picker->reload();
    EXPECT_EQ(keys(), QStringList{"SF"});
    picker->setCustomMarkets({"SH", "SZ", "IB"});
    // The third report comes from setCustomMarkets itself, with no reload, since the custom filter
    // is now active.
    EXPECT_EQ(finished.count(), 3);
    // The map sorts its keys, so IB comes first, while customMarkets() below returns the caller's
    // order.
    EXPECT_EQ(keys(), (QStringList{"IB", "SH", "SZ"}));
    EXPECT_EQ(picker->customMarkets(), (QStringList{"SH", "SZ", "IB"}));
    picker->clear();
    EXPECT_TRUE(picker->customMarkets().isEmpty());
    // The filter is still custom but its list is now empty, so the rebuild yields no markets and
    // does not fall back to the full set.
    picker->reload();
    EXPECT_TRUE(keys().isEmpty());
}

TEST_F(StockTreeWidgetTest, EnableAndSelectionAffectTheViews)
{
    picker->show();
    picker->treeView()->setCurrentIndex(market("SF")->index());
    // Selects the row explicitly, so that clearSelection has something to remove.
    picker->treeView()->selectionModel()->select(market("SF")->index(),
                                                 QItemSelectionModel::Select);
    picker->clearSelection();
    EXPECT_FALSE(picker->treeView()->selectionModel()->hasSelection());

    picker->setEnable(false);
    EXPECT_FALSE(picker->treeView()->isEnabled());
    EXPECT_FALSE(picker->codeEdit()->isEnabled());
    // Passes if the click could not be made or if it left SF unchecked. It fails only when a click
    // goes through and checks the market.
    EXPECT_FALSE(click(market("SF")) && market("SF")->checkState() == Qt::Checked)
        << "a disabled tree takes no clicks";
    picker->setEnable(true);
    EXPECT_TRUE(picker->treeView()->isEnabled());
    // Repeating the click after enabling shows that the disabled state, and not the row or the
    // click itself, had blocked it.
    ASSERT_TRUE(click(market("SF")));
    EXPECT_EQ(market("SF")->checkState(), Qt::Checked);
}
