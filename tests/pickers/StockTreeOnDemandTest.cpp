// The picker builds its controls, its market nodes and each market's
// instruments when they are first needed; these tests drive it only the way
// a user or a caller does and check that nothing shows the difference.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "tests/support/ItemViewClick.h"
#include "tests/support/PlatformSeams.h"

using DM::CStockTreeWidget;

namespace {

// Supplies a small instrument store and helpers that read and operate the tree through its view
// and model. Going through marketItem or keyItemMap would itself make the picker build nodes,
// which would hide the states these tests are about.
class StockTreeOnDemandTest : public ::testing::Test
{
protected:
    // As a member this is in place before a test body creates its picker, and it stays until the
    // body has ended. SF has two instruments so that a market can be partly checked.
    test::ScopedInstruments instruments{{
        test::instrument("SH", "600000", mdservice::kTypeStock, "浦发银行"),
        test::instrument("SZ", "000001", mdservice::kTypeStock, "平安银行"),
        test::instrument("SF", "cu2401", 0, "沪铜2401"),
        test::instrument("SF", "cu2402", 0, "沪铜2402"),
        test::instrument("DF", "m2405", 0, "豆粕2405"),
    }};

    // The tree as the user sees it: the view found among the picker's
    // children, not through the picker's accessors.
    static QTreeView* shownTree(CStockTreeWidget& picker) { return picker.findChild<QTreeView*>(); }
    // Column 1 of a top-level row holds the market key. The returned index is for column 0, where
    // the check box and the children are. An unknown key gives an invalid index, which the tests
    // must not take for a row.
    static QModelIndex marketRow(QTreeView* view, const QString& key)
    {
        QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, 1).data().toString() == key)
                return model->index(r, 0);
        }
        return QModelIndex();
    }
    static QStringList rowsUnder(QTreeView* view, const QModelIndex& parent, int column)
    {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(parent); ++r)
            out << view->model()->index(r, column, parent).data().toString();
        return out;
    }
    // The Right key expands the current row in a QTreeView, so the row must be made current first.
    // This follows the same path as a user and not a direct call to expand().
    static void expandByKey(QTreeView* view, const QModelIndex& index)
    {
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Right);
    }
};

TEST_F(StockTreeOnDemandTest, AMarketExpandedInTheViewListsItsInstrumentsWithTheMarketsCheck)
{
    CStockTreeWidget picker(nullptr, false);
    picker.resize(320, 480);
    picker.show();
    QTreeView* view = shownTree(picker);
    ASSERT_NE(view, nullptr);
    const QModelIndex sf = marketRow(view, "SF");
    const QModelIndex df = marketRow(view, "DF");
    ASSERT_TRUE(sf.isValid());
    // hasChildren must be true before any instrument row is needed, otherwise the view would draw
    // no branch and the user could not open the market.
    ASSERT_TRUE(view->model()->hasChildren(sf)) << "an unexpanded market still offers children";

    // The user checks SF before ever opening it, then opens it.
    QSignalSpy clicked(&picker, &CStockTreeWidget::sigItemClicked);
    // At this point SF has not been opened, so its check has to be remembered and given to the
    // instruments when they appear.
    ASSERT_TRUE(test::clickCheckIndicator(view, sf));
    EXPECT_EQ(clicked.count(), 1);
    expandByKey(view, sf);
    EXPECT_TRUE(view->isExpanded(sf));
    // Column 0 shows the code and column 1 the name, both in store order.
    EXPECT_EQ(rowsUnder(view, sf, 0), (QStringList{"cu2401", "cu2402"}));
    EXPECT_EQ(rowsUnder(view, sf, 1), (QStringList{"沪铜2401", "沪铜2402"}));
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(view->model()->index(r, 0, sf).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Unchecking one instrument makes the market partly checked, as ever.
    ASSERT_TRUE(test::clickCheckIndicator(view, view->model()->index(1, 0, sf)));
    EXPECT_EQ(sf.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // Two clicks give two reports. Filling in SF's children in between, with their checks, added
    // none.
    EXPECT_EQ(clicked.count(), 2);

    // A caller reading the tree sees every market whole, DF still closed.
    EXPECT_FALSE(view->isExpanded(df));
    // Reading through marketItem must deliver DF's instrument although its node was never
    // expanded, and that instrument carries DF's own unchecked state.
    EXPECT_EQ(picker.marketItem("SF")->checkdList(), QStringList{"cu2401"});
    ASSERT_EQ(picker.marketItem("DF")->childCount(), 1);
    EXPECT_EQ(picker.marketItem("DF")->childAt(0)->text(), "m2405");
    EXPECT_EQ(picker.marketItem("DF")->childAt(0)->checkState(), Qt::Unchecked);
}

TEST_F(StockTreeOnDemandTest, OnlyMarketsWithInstrumentsOfferToOpen)
{
    CStockTreeWidget picker(nullptr, false);
    picker.setFilterID(DM::STOCK_LIST_FILTER_CUSTOM);
    // The list covers three situations: SHFE takes its instruments from the store's SF market, SHO
    // has none, and SH holds categories. Whether a row offers to open must be right for each
    // before it is expanded.
    picker.setCustomMarkets({"SHFE", "SHO", "SH"});
    picker.show();
    QTreeView* view = shownTree(picker);
    EXPECT_TRUE(view->model()->hasChildren(marketRow(view, "SHFE")));
    EXPECT_FALSE(view->model()->hasChildren(marketRow(view, "SHO")))
        << "a market the store lacks shows no branch to open";
    EXPECT_TRUE(view->model()->hasChildren(marketRow(view, "SH"))) << "categories";
}

TEST_F(StockTreeOnDemandTest, AMarketCheckedThenPartlyCheckedKeepsThePushedStateForItsInstruments)
{
    CStockTreeWidget picker(nullptr, false);
    picker.show();
    QTreeView* view = shownTree(picker);
    const QModelIndex sf = marketRow(view, "SF");
    // The click happens while SF is still closed, so what it pushes down has to be kept for
    // instruments that are not listed yet.
    ASSERT_TRUE(test::clickCheckIndicator(view, sf));
    // Set partly checked from outside: nothing is pushed down, so the
    // instruments keep the state the click gave them.
    view->model()->setData(sf, Qt::PartiallyChecked, Qt::CheckStateRole);
    // Taking the market's current state at this moment would be wrong: it is partly checked, while
    // the instruments were last given Checked.
    expandByKey(view, sf);
    ASSERT_EQ(view->model()->rowCount(sf), 2);
    EXPECT_EQ(view->model()->index(0, 0, sf).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(view->model()->index(1, 0, sf).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(StockTreeOnDemandTest, ATreeShowsWhatWasAskedForWhenItWasAsked)
{
    // This picker gets no further request, so it must show the default filter with the instruments
    // that existed when it was constructed.
    CStockTreeWidget fresh(nullptr, false);  // asks at construction
    CStockTreeWidget picker(nullptr, false);
    // Hidden: the rebuild waits for the first read, but shows the filter and
    // instruments of the moment it was asked for.
    picker.setFilterID(DM::STOCK_LIST_FILTER_CUSTOM);
    // This is the request that counts. The filter is custom here, so the markets SF and DCE and
    // the present instruments are fixed for the later build.
    picker.setCustomMarkets({"SF", "DCE"});
    // Changing the filter alone asks for no rebuild, so the tree read below still follows the
    // custom list and not the stock filter.
    picker.setFilterID(DM::STOCK_LIST_FILTER_STOCK);
    picker.setCustomMarkets({"SH"});  // not the active filter: no rebuild
    {
        // The extra instrument al2403 exists by the time of the first read. Its absence from SF
        // below proves that the build uses the earlier instruments.
        test::ScopedInstruments later({test::instrument("SF", "al2403", 0)});
        EXPECT_EQ(picker.keyItemMap().keys(), (QStringList{"DCE", "SF"}));
        QStringList sf;
        for (auto* c : picker.marketItem("SF")->childList())
            sf << c->text();
        EXPECT_EQ(sf, (QStringList{"cu2401", "cu2402"}));
        // DCE is an exchange name, so its node lists the store's DF instrument even when built
        // late.
        ASSERT_EQ(picker.marketItem("DCE")->childCount(), 1);
        EXPECT_EQ(picker.marketItem("DCE")->childAt(0)->text(), "m2405");
        EXPECT_EQ(fresh.keyItemMap().keys(), (QStringList{"DF", "SF", "SH", "SZ"}));
        EXPECT_EQ(fresh.marketItem("SF")->childCount(), 2);
        // The node for expired contracts belongs to the unfiltered tree and has to come with the
        // delayed build as well.
        EXPECT_NE(fresh.expiredContractsItem(), nullptr);
    }
}

TEST_F(StockTreeOnDemandTest, RebuildsWhileHiddenReportEachOneAndShowTheLast)
{
    // The spy is attached after construction, so a report made by the constructor is not counted.
    CStockTreeWidget picker(nullptr, false);
    QSignalSpy finished(&picker, &CStockTreeWidget::sigCreateTreeFinsh);
    picker.checkAll();
    picker.reload();
    picker.setFilterID(DM::STOCK_LIST_FILTER_CUSTOM);
    picker.clear();
    picker.setCustomMarkets({"SF", "SH"});
    picker.reload();
    // The three reports come from the first reload, setCustomMarkets under the custom filter, and
    // the last reload. checkAll, setFilterID and clear add none, and the hidden tree still reports
    // each request separately.
    EXPECT_EQ(finished.count(), 3);
    picker.show();
    QTreeView* view = shownTree(picker);
    EXPECT_EQ(rowsUnder(view, QModelIndex(), 1), (QStringList{"SF", "SH"}));
    EXPECT_EQ(marketRow(view, "SF").data(Qt::CheckStateRole).toInt(), Qt::Unchecked)
        << "a rebuild drops the checks";
    // Shown, a rebuild is on screen at once.
    picker.setCustomMarkets({"DF"});
    // The rows are read straight from the view's model, without a picker accessor that could
    // trigger a pending build.
    EXPECT_EQ(rowsUnder(view, QModelIndex(), 1), QStringList{"DF"});
    EXPECT_EQ(finished.count(), 4);
}

TEST_F(StockTreeOnDemandTest, ControlsBuiltOnFirstShowKeepTheirPlaceInTheTabOrder)
{
    // The children are created in the order they should be tabbed through. Controls made later
    // would by default join the end of the focus chain, after the last edit, so the picker has to
    // move them to its own place.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* picker = new CStockTreeWidget(&window, false);
    auto* hiddenPicker = new CStockTreeWidget(&window, false);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(picker);
    layout->addWidget(hiddenPicker);
    layout->addWidget(after);
    // Hiding it explicitly keeps window.show() from showing it along with the other children.
    hiddenPicker->hide();
    window.show();
    hiddenPicker->show();  // built now, long after the window
    picker->addItem({DM::DataCenter::getInstrument("SFcu2401")});  // its list comes now

    QList<QWidget*> order;
    QWidget* w = before;
    // The focus chain is circular, so the walk ends when it returns to the first edit. It also
    // passes through widgets that are hidden or take no Tab focus, which are filtered out.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            order << w;
        w = w->nextInFocusChain();
    } while (w != before);
    // hiddenPicker has no added list here, since nothing was added to it and the list stays hidden
    // while empty.
    const QList<QWidget*> expected{before,
                                   picker->codeEdit(),
                                   picker->treeView(),
                                   picker->addedView(),
                                   hiddenPicker->codeEdit(),
                                   hiddenPicker->treeView(),
                                   after};
    EXPECT_EQ(order, expected);
}

TEST_F(StockTreeOnDemandTest, AHiddenPickerTakesUserInputAfterItsCallsBuildIt)
{
    CStockTreeWidget picker(nullptr, false);
    // All calls up to show() reach a picker that has never been visible, so their effects must
    // survive until its controls are seen.
    picker.addItem({DM::DataCenter::getInstrument("SFcu2401")});
    picker.addDataItem("SF", false);
    EXPECT_EQ(picker.getAddDataList(), QStringList{"SF (市场)"});
    ASSERT_EQ(picker.getAddStockDetailList().size(), 1);
    // Comes before show() so that the disabled state must also reach controls that are created
    // afterwards.
    picker.setEnable(false);
    picker.show();
    EXPECT_FALSE(picker.addedView()->isHidden()) << "entries added before the first show";
    // The two rows are the single instrument and the SF market entry, which share one list.
    EXPECT_EQ(picker.addedModel()->rowCount(), 2);
    EXPECT_FALSE(picker.codeEdit()->isEnabled());
    EXPECT_FALSE(picker.treeView()->isEnabled());
    EXPECT_FALSE(picker.addedView()->isEnabled());

    // Disabled before its first entry, the list comes disabled.
    CStockTreeWidget empty(nullptr, false);
    empty.show();
    empty.setEnable(false);
    // This entry brings the added list into view after setEnable(false), so the list has to take
    // over the picker's current state and not the default enabled one.
    empty.addDataItem("DF", false);
    EXPECT_FALSE(empty.addedView()->isHidden());
    EXPECT_FALSE(empty.addedView()->isEnabled());
    // Enabling again must reach the late list too.
    empty.setEnable(true);
    EXPECT_TRUE(empty.addedView()->isEnabled());
}

}  // namespace
