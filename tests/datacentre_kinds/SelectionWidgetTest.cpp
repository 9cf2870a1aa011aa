/*
 * Drives the dialog's widget through a probe and checks how ticked tree nodes, typed text and fund
 * rows become the markets and codes of a download. The lists are parallel: the entry at an index
 * of the codes belongs to the market at the same index. Expired contracts take a separate path
 * into the pending request. When nothing is chosen, the collecting call returns false and a tip is
 * shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardItemModel>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/core/HistoryContracts.h"
#include "tests/support/DataCentreWidgetFixture.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CSimpleTextWidget.h"

namespace {

using test::DataCentreWidgetTest;
using Markets = std::vector<std::string>;
using Codes = std::vector<std::vector<std::string>>;

class SelectionWidgetTest : public DataCentreWidgetTest
{
protected:
    // Both data files are written and the contracts path is set before open(), so the dialog finds
    // them when it is built.
    void SetUp() override
    {
        const QString ini = dirs.configDir() + QStringLiteral("/HistoryContracts.ini");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The sections cover three shapes: a lower-case market with a space after the comma, a
        // list of nothing but separators, and a single code. The expired-contracts test expects
        // SHFE and CZCE back and no entry for DCE.
        f.write(
            "[shfe]\r\nstocklist=rb2105, rb2109\r\n[DCE]\r\nstocklist= , \r\n"
            "[CZCE]\r\nstocklist=SR105\r\n");
        // Closing flushes the text to disk before the path is handed over.
        f.close();
        DM::setHistoryContractsPathForTest(ini);
        QFile csv(dirs.indexDir() + QStringLiteral("/structuredFund.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // The first line is a header. The last row ends in a code without a market suffix, which
        // the fund test expects to be left out.
        csv.write("h\n1,a,161001.OF,150001.SZ,150002.SZ\n2,b,161002.OF,150003.SZ,bad\n");
        csv.close();
        open();
    }
    // The path is set through a free function and so outlives the fixture object; an empty string
    // takes the override back for later tests.
    void TearDown() override { DM::setHistoryContractsPathForTest(QString()); }

    // Checks a child of a picker's market node, as the user ticks it.
    static void tick(DM::CStockTreeWidget* tree, const char* market, const QString& child)
    {
        // A fatal assertion in this helper leaves the helper alone, so the calling test runs on
        // after the failure is recorded.
        DM::CSuppleDialogTreeItem* node = tree->marketItem(QString::fromUtf8(market));
        ASSERT_NE(node, nullptr) << market;
        for (DM::CSuppleDialogTreeItem* c : node->childList()) {
            if (c->text() == child) {
                c->setCheckState(Qt::Checked);
                return;
            }
        }
        // Reached when no child has the wanted text, because a match returns from inside the loop.
        FAIL() << "no " << child.toStdString() << " under " << market;
    }
};

TEST_F(SelectionWidgetTest, CheckedCategoriesAndTheTypedInstrument)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    tick(p.mainTree(), "SH", QStringLiteral("股票"));
    tick(p.mainTree(), "SZ", QStringLiteral("指数"));
    // The typed text carries its market before the underscore. SZ already has 399001 from the
    // ticked category, so 000002 joins that entry and no second SZ appears.
    p.stockEdit()->setText(QStringLiteral("SZ_000002"));
    Markets markets;
    Codes codes;
    ASSERT_TRUE(p.setRangeStockMarket1(p.mainTree(), markets, codes));
    EXPECT_EQ(markets, Markets({"SH", "SZ"}));
    EXPECT_EQ(codes, Codes({{"600000", "600001"}, {"399001", "000002"}}));
    EXPECT_TRUE(p.request().markets.empty());  // no expired contracts chosen
}

TEST_F(SelectionWidgetTest, NothingChosenTipsAtTheStartButton)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    Markets markets;
    Codes codes;
    // A failed call leaves the list empty and shows exactly one tip, anchored at the start button.
    EXPECT_FALSE(p.setRangeStockMarket1(p.mainTree(), markets, codes));
    EXPECT_TRUE(markets.empty());
    ASSERT_EQ(tips.tips().size(), 1);
    EXPECT_EQ(tips.lastText(), QStringLiteral("请选择将要补充的股票"));
    EXPECT_EQ(tips.tips().last().anchor, p.startButton());
    EXPECT_FALSE(p.setRangeStockMarket1(nullptr, markets, codes));
    EXPECT_EQ(tips.tips().size(), 1);  // a missing tree says nothing
}

TEST_F(SelectionWidgetTest, FinanceTakesBothExchangesStocksAndLeavesThePickerAsItWas)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("财务数据")));
    // The map holds item pointers, so comparing it afterwards shows that the very same items are
    // still there, not equal copies rebuilt in their place.
    const QMap<QString, QStandardItem*> before = p.secondTree()->keyItemMap();
    const int rowsBefore = p.secondTree()->treeModel()->rowCount();
    Markets markets;
    Markets codes;
    ASSERT_TRUE(p.setRangeStockMarket2(p.secondTree(), markets, codes));
    // This variant returns flat lists with one market per code, so SH is repeated for its two
    // stocks. Nothing was ticked beforehand: the stocks do not depend on the picker's state.
    EXPECT_EQ(markets, Markets({"SH", "SH", "SZ"}));
    EXPECT_EQ(codes, Markets({"600000", "600001", "000002"}));
    EXPECT_EQ(p.secondTree()->keyItemMap(), before);
    EXPECT_EQ(p.secondTree()->treeModel()->rowCount(), rowsBefore);
    EXPECT_EQ(p.secondTree()->marketItem(QStringLiteral("SH"))->checkState(), Qt::Unchecked);
}

TEST_F(SelectionWidgetTest, AdvancedIsBothExchangesWithTheTypedTextEvenWhileTheEditIsOff)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("高级数据")));
    // The test rests on this precondition: setText() still works on a disabled edit, and the text
    // must count all the same.
    ASSERT_FALSE(p.stockEdit()->isEnabled());
    p.stockEdit()->setText(QStringLiteral("SH_600000"));
    Markets markets;
    Codes codes;
    ASSERT_TRUE(p.setRangeStockMarket1(p.mainTree(), markets, codes));
    EXPECT_EQ(markets, Markets({"SH", "SZ"}));
    // SZ keeps an empty code list, so that both lists stay the same length and their indexes still
    // match.
    EXPECT_EQ(codes, Codes({{"600000"}, {}}));
}

TEST_F(SelectionWidgetTest, ExpiredContractsJoinOnlyTheMainPickersRequests)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    p.mainTree()->expiredContractsItem()->setCheckState(Qt::Checked);
    Markets markets;
    Codes codes;
    // Only expired contracts: they reach the request, yet nothing else was chosen.
    EXPECT_FALSE(p.setRangeStockMarket1(p.mainTree(), markets, codes));
    EXPECT_EQ(tips.lastText(), QStringLiteral("请选择将要补充的股票"));
    // DCE is missing because its list holds nothing but blanks, and the section written as shfe
    // comes back in upper case.
    EXPECT_EQ(p.request().markets, Markets({"SHFE", "CZCE"}));
    EXPECT_EQ(p.request().codes, Codes({{"rb2105", "rb2109"}, {"SR105"}}));

    // The second picker's kinds do not get the main picker's futures.
    p.mutableRequest() = rv::RPCHistoryDataParamD();
    // The request was reset just above, so markets found in it later could not be left over from
    // the first call. The test does not untick the expired contracts in the main picker.
    ASSERT_TRUE(chooseKind(QStringLiteral("龙虎榜数据")));
    tick(p.secondTree(), "SH", QStringLiteral("股票"));
    ASSERT_TRUE(p.setRangeStockMarket1(p.secondTree(), markets, codes));
    EXPECT_TRUE(p.request().markets.empty());
    EXPECT_EQ(markets, Markets({"SH"}));
}

TEST_F(SelectionWidgetTest, BondMarketsAreTheCheckedNodes)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    fixKind(QStringLiteral("债券基本信息"));
    EXPECT_TRUE(p.getSelectedMarketData(p.bondTree()).empty());
    // Checking the node itself makes it fully checked, which is what this query looks for.
    p.bondTree()->marketItem(QStringLiteral("SZ"))->setCheckState(Qt::Checked);
    tick(p.bondTree(), "SH", QStringLiteral("股票"));  // partly checked: not a chosen market
    EXPECT_EQ(p.getSelectedMarketData(p.bondTree()), Markets({"SZ"}));
    EXPECT_TRUE(p.getSelectedMarketData(nullptr).empty());
}

TEST_F(SelectionWidgetTest, FundCodesByMarketOnceEach)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    fixKind(QStringLiteral("分级基金数据"));
    dialog->widget()->slotSelectItems({"1 a"});
    p.fundModel()->item(0)->setCheckState(Qt::Checked);  // the root: every fund
    Markets markets;
    Codes codes;
    ASSERT_TRUE(p.getStockCode4Fund(markets, codes));
    EXPECT_EQ(markets, Markets({"OF", "SZ"}));
    // Codes from both rows are grouped under their suffix: each row gives one OF code, and SZ gets
    // two from the first row and one from the second.
    EXPECT_EQ(codes, Codes({{"161001", "161002"}, {"150001", "150002", "150003"}}));

    p.fundModel()->item(0)->setCheckState(Qt::Unchecked);
    p.fundModel()->item(1)->setCheckState(Qt::Unchecked);
    markets.clear();
    codes.clear();
    // The status line is given text and hidden, and the widget disabled, so that the checks below
    // can see the failed call undo this: the line must be visible again and empty.
    p.statusLine()->setText(QStringLiteral("x"));
    p.statusLine()->hide();
    dialog->widget()->enable(false);
    EXPECT_FALSE(p.getStockCode4Fund(markets, codes));
    EXPECT_EQ(tips.lastText(), QStringLiteral("请选择将要补充的股票"));
    EXPECT_FALSE(p.downloading());
    EXPECT_TRUE(p.statusLine()->isVisible());
    EXPECT_TRUE(p.statusLine()->fullText().isEmpty());
}

}  // namespace
