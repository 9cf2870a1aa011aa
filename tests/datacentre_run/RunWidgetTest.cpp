// Presses of the start button: requests, the worker, stops and the kinds that stay idle.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/TimeSeq.h"
#include "tests/datacentre_run/RunFixture.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CProgressBar.h"

namespace {

using test::DataCentreRunTest;
using Markets = std::vector<std::string>;
using Codes = std::vector<std::vector<std::string>>;

// Every suite here starts worker threads.
class DataCentreRunAsyncTest : public DataCentreRunTest
{
};

TEST_F(DataCentreRunAsyncTest, KLinePressSendsTheRequestAndRuns)
{
    // The period has to be chosen before the press, because startWith both enters the stock and
    // starts the run. Everything below reads the first request and the state before any report.
    ASSERT_TRUE(choosePeriod(QStringLiteral("5分钟数据")));
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    const DM::CSupplementDataWidgetProbe p = probe();
    const rv::RPCHistoryDataParamD r = ds->calls("getHistoryDataAsync2").back().request;
    // SH_600000 is split at the underscore. Markets and codes are parallel lists, so codes[0]
    // holds the codes of markets[0].
    EXPECT_EQ(r.markets, Markets{"SH"});
    EXPECT_EQ(r.codes, Codes{{"600000"}});
    // Five minutes in milliseconds: 5 * 60 * 1000 = 300000, from the period chosen above.
    EXPECT_EQ(r.period, 300000);
    EXPECT_EQ(r.dataCode, 3001);
    EXPECT_EQ(r.startTime, p.financeStart());
    EXPECT_EQ(r.endTime, quoter::TimeSeq::TIME_LASTED);
    EXPECT_FALSE(r.incremental);
    // The library must be called from the worker. A call on the test's thread, which made the
    // press, would keep that thread waiting for the library.
    EXPECT_NE(ds->calls("getHistoryDataAsync2").back().thread, std::this_thread::get_id());
    EXPECT_TRUE(p.downloading());
    EXPECT_EQ(startText(), QStringLiteral("暂停"));
    EXPECT_FALSE(p.kindList()->isEnabled());
    EXPECT_FALSE(statusShown());  // until the first report
    // The text is set while its line is still hidden, so content and visibility are checked
    // separately.
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据 ..."));
}

// A running job must not see later edits. The first half changes the widget's request and stock
// text after the call was made, the second half clears the macro names while the call is still in
// progress.
TEST_F(DataCentreRunAsyncTest, WorkerSendsItsOwnCopy)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    probe().mutableRequest().markets = {"changed"};
    probe().stockEdit()->setText(QStringLiteral("SZ_000002"));
    EXPECT_EQ(ds->calls("getHistoryDataAsync2").back().request.markets, Markets{"SH"});

    // A blocking call: the macro names change while the library holds the worker.
    cancel();
    // Set before the press, so that the worker is certain to be inside the call when the names are
    // cleared.
    ds->holdBlockingCalls(true);
    fixKind(QStringLiteral("宏观经济指标"));
    probe().macroNames() = {"GDP", "CPI"};
    start();
    ASSERT_TRUE(ds->waitForHeld(1));
    probe().macroNames().clear();
    ds->releaseBlockingCalls();
    EXPECT_EQ(ds->calls("downMacro").back().texts, Markets({"GDP", "CPI"}));
}

// Without a downloader the run ends through the failure path: no request is recorded, the failure
// text is shown and the button offers a start again.
TEST_F(DataCentreRunAsyncTest, NoDownloaderFailsAtOnce)
{
    ds->setDownloaderAvailable(false);
    probe().stockEdit()->setText(QStringLiteral("SH_600000"));
    start();
    // The failure may arrive after the press has returned, so the end of the run is waited for
    // before the texts are read.
    ASSERT_TRUE(test::waitUntil([&] { return !probe().downloading(); }));
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(status(), QStringLiteral("下载失败,请重试!"));
    EXPECT_TRUE(statusShown());
    EXPECT_EQ(ds->count("getHistoryDataAsync2"), 0);
    EXPECT_EQ(startText(), QStringLiteral("开始"));
}

// A press while a download runs stops it; the kind decides the stop call and whether the
// kind list unlocks.
TEST_F(DataCentreRunAsyncTest, PressStopsByKind)
{
    // One row per kind: call is the function the first press must reach, stop the one the second
    // press must reach, and kindListEnabled the state of the kind list right after that stop.
    struct Row
    {
        const char* caption;
        bool fixed;  // only reachable through setDataType
        std::string call;
        std::string stop;  // empty: no stop call
        bool kindListEnabled;
    };
    const Row rows[] = {
        {"K线数据", false, "getHistoryDataAsync2", "stopDownload", false},
        {"融资融券", false, "getHistoryDataAsync2", "stopDownload", false},
        {"财务数据", false, "downFinanceData", "stopDownFinanceData", true},
        {"板块成份股", false, "downSectorStock", "", false},
        {"换手率", true, "downloadTurnoverOrInterest", "stopDownload",
         true},  // last: fixes the list
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        // The first two rows share getHistoryDataAsync2 and each row calls it twice. Without the
        // clear the second row would begin at a count of 2, and its wait for two calls would prove
        // nothing.
        ds->clear();
        if (row.fixed)
            fixKind(QString::fromUtf8(row.caption));
        else
            ASSERT_TRUE(chooseKind(QString::fromUtf8(row.caption)));
        ASSERT_TRUE(startWith("SH_600000", row.call));
        ASSERT_TRUE(probe().downloading());
        start();
        EXPECT_FALSE(probe().downloading());
        // The sum catches a stop sent to the wrong function. In the finance row a sum of 1
        // together with one stopDownFinanceData leaves none for stopDownload; the sector row needs
        // a sum of 0.
        EXPECT_EQ(ds->count("stopDownload") + ds->count("stopDownFinanceData"),
                  row.stop.empty() ? 0 : 1);
        if (!row.stop.empty()) {
            EXPECT_EQ(ds->count(row.stop), 1);
        }
        EXPECT_EQ(probe().kindList()->isEnabled(), row.kindListEnabled);
        EXPECT_TRUE(statusShown());
        EXPECT_EQ(status(), QString());
        // The library's later reports are not taken for a new run.
        if (row.call != "downFinanceData") {
            // 5 of 5 is a completing report, the one most likely to disturb a stopped widget. It
            // must neither set downloading nor count as finished.
            report(row.call, 5, 5);
        }
        EXPECT_FALSE(probe().downloading());
        EXPECT_EQ(finished(), 0);
        // The next press starts the same kind again.
        start();
        // Two calls are the first press and this one; the stopping press between them asked for no
        // download.
        EXPECT_TRUE(ds->waitForCount(row.call, 2));
        cancel();
        // The rows marked false leave the list locked after a stop, so it is enabled by hand
        // before the next row chooses its kind.
        probe().kindList()->setEnabled(true);
    }
}

// These kinds run a worker without entering the downloading state, so a second press cannot be
// taken for a stop. The busy state, asked for by kind, turns it away instead: three presses make
// one call, and a press after the worker has ended makes the second.
TEST_F(DataCentreRunAsyncTest, KindsThatStayIdleIgnoreAPressWhileTheirWorkerRuns)
{
    ds->holdBlockingCalls(true);
    ASSERT_TRUE(chooseKind(QStringLiteral("除权数据")));
    start();
    ASSERT_TRUE(ds->waitForHeld(1));
    EXPECT_FALSE(probe().downloading());
    EXPECT_TRUE(probe().kindList()->isEnabled());
    EXPECT_TRUE(probe().workerBusy(DM::SUPPLEMENT_FIELD_EX_RIGHTS));
    start();
    start();
    ds->releaseBlockingCalls();
    // Releasing the call only lets the worker go on. A press made before the busy state drops
    // would be ignored, and the wait for a second call would fail.
    ASSERT_TRUE(
        test::waitUntil([&] { return !probe().workerBusy(DM::SUPPLEMENT_FIELD_EX_RIGHTS); }));
    ASSERT_FALSE(probe().workerBusy(DM::SUPPLEMENT_FIELD_EX_RIGHTS));
    EXPECT_EQ(ds->count("downloadDividData"), 1);
    EXPECT_FALSE(ds->calls("downloadDividData")[0].flag);
    start();
    EXPECT_TRUE(ds->waitForCount("downloadDividData", 2));

    // The main-contract list reports later: busy until its last report.
    ASSERT_TRUE(chooseKind(QStringLiteral("历史主力合约")));
    start();
    ASSERT_TRUE(ds->waitForCount("downChangeBondData", 1));
    // A press that starts a download shows the bar at once; while the worker is busy the
    // presses start nothing, so the bar stays hidden.
    probe().progressBar()->hide();
    start();
    start();
    EXPECT_TRUE(probe().progressBar()->isHidden());
    // Busy ends with the report whose two numbers are equal: after 2 of 3 a press still does
    // nothing, after 3 of 3 the next press makes the second call.
    report("downChangeBondData", 3, 2);
    start();
    EXPECT_TRUE(probe().progressBar()->isHidden());
    EXPECT_EQ(ds->count("downChangeBondData"), 1);
    report("downChangeBondData", 3, 3);
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(finished(), 0);  // never running, so nothing reaches the host
    start();
    EXPECT_TRUE(ds->waitForCount("downChangeBondData", 2));
}

TEST_F(DataCentreRunAsyncTest, EtfListInHaldenModeCallsNothing)
{
    ds->setHaldenQuoteMode(true);
    ASSERT_TRUE(chooseKind(QStringLiteral("ETF申赎清单")));
    start();
    // A count of 0 for initETF means something only once the worker has asked for the mode and
    // ended, so both are waited for first.
    ASSERT_TRUE(ds->waitForCount("isHaldenQuoteMode", 1));
    ASSERT_TRUE(
        test::waitUntil([&] { return !probe().workerBusy(DM::SUPPLEMENT_FIELD_ETF_LIST); }));
    EXPECT_EQ(ds->count("initETF"), 0);
    ds->setHaldenQuoteMode(false);
    start();
    EXPECT_TRUE(ds->waitForCount("initETF", 1));
}

// No report ends these runs. The return of the blocking call does, with true giving the completed
// text and false the failure text, and a successful run leaves the finished count at 0.
TEST_F(DataCentreRunAsyncTest, BlockingKindsWithProgressEndWithTheirCall)
{
    ASSERT_TRUE(chooseKind(QStringLiteral("全部板块")));
    ds->holdBlockingCalls(true);
    start();
    ASSERT_TRUE(ds->waitForHeld(1));
    EXPECT_TRUE(probe().downloading());
    EXPECT_EQ(status(), QStringLiteral("正在下载全部板块 ..."));
    ds->releaseBlockingCalls();
    ASSERT_TRUE(test::waitUntil([&] { return !probe().downloading(); }));
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_EQ(probe().rangeText(), QString());
    EXPECT_EQ(finished(), 0);

    ds->setBlockingResult(false);
    start();
    // Not downloading could also describe the time between the two runs, so the count of 2 ties
    // the wait to the second one.
    ASSERT_TRUE(test::waitUntil(
        [&] { return !probe().downloading() && ds->count("downAllSectorData") == 2; }));
    EXPECT_EQ(ds->count("downAllSectorData"), 2);
    EXPECT_EQ(status(), QStringLiteral("下载失败,请重试!"));
}

// One widget passes through all the refusals, so each step inherits the stock text of the step
// before. The last press shows that a refusal does not keep a valid start from working.
TEST_F(DataCentreRunAsyncTest, BuilderRefusalsStartNothing)
{
    // Nothing chosen.
    start();
    EXPECT_EQ(tips.lastText(), QStringLiteral("请选择将要补充的股票"));
    EXPECT_FALSE(probe().downloading());

    // Capital flow without a stage box.
    fixKind(QStringLiteral("港股资金流向数据"));
    // With a stock given, the refusal can only concern the missing data type. The text stays for
    // the factor step, too.
    probe().stockEdit()->setText(QStringLiteral("SH_600000"));
    start();
    EXPECT_EQ(tips.lastText(), QStringLiteral("请选择下载数据类型"));
    EXPECT_FALSE(probe().downloading());

    // Factors without a factor box.
    fixKind(QStringLiteral("多因子数据"));
    start();
    EXPECT_EQ(tips.lastText(), QStringLiteral("多因子数据下载参数为空"));
    EXPECT_FALSE(probe().downloading());

    // Turnover with an instrument of another market.
    fixKind(QStringLiteral("换手率"));
    probe().stockEdit()->setText(QStringLiteral("HK_00700"));
    start();
    EXPECT_FALSE(probe().downloading());
    // The refused press started no worker: the first call is the next press's.
    probe().stockEdit()->setText(QStringLiteral("SH_600000"));
    start();
    ASSERT_TRUE(ds->waitForCount("downloadTurnoverOrInterest", 1));
    // A worker started by the refused press would have put HK into a recorded call, so the first
    // call is searched for it and the total must be 1.
    const Markets first = ds->calls("downloadTurnoverOrInterest").front().request.markets;
    EXPECT_EQ(std::count(first.begin(), first.end(), "HK"), 0);
    EXPECT_EQ(ds->count("downloadTurnoverOrInterest"), 1);
}

// The request names exchanges as the tree does (SHFE, DCE), while the library is asked with the
// suffixes SF and DF. Index 0 is DCE with m2105, index 1 is SHFE with rb2105 and rb2109.
TEST_F(DataCentreRunAsyncTest, ExpiredContractBarsAskPerExchange)
{
    // An entry without a dot yields no code: bad is dropped, while rb2105.SF becomes rb2105.
    ds->setHistoryContractsList("SF", {"rb2105.SF", "bad", "rb2109.SF"});
    ds->setHistoryContractsList("DF", {"m2105.DF"});
    ASSERT_TRUE(chooseKind(QStringLiteral("过期合约K线")));
    DM::CStockTreeWidget* contracts = probe().contractTree();
    for (const char* market : {"SHFE", "DCE"}) {
        DM::CSuppleDialogTreeItem* node = contracts->marketItem(QString::fromUtf8(market));
        ASSERT_NE(node, nullptr) << market;
        node->setCheckState(Qt::Checked);
    }
    start();
    ASSERT_TRUE(ds->waitForCount("getHistoryDataAsync2", 1));
    const rv::RPCHistoryDataParamD r = ds->calls("getHistoryDataAsync2").back().request;
    // DCE comes first although SHFE was checked first, so the order does not follow the order of
    // checking.
    EXPECT_EQ(r.markets, Markets({"DCE", "SHFE"}));
    EXPECT_EQ(r.codes, Codes({{"m2105"}, {"rb2105", "rb2109"}}));
    // One day in milliseconds, 24 * 60 * 60 * 1000. This test chooses no period itself.
    EXPECT_EQ(r.period, 86400000);
    EXPECT_EQ(r.startTime, quoter::TimeSeq::TIME_START);
    EXPECT_EQ(r.endTime, quoter::TimeSeq::TIME_LASTED);
    const auto asked = ds->calls("getHistoryContractsList");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].texts.at(0), "DF");
    EXPECT_EQ(asked[1].texts.at(0), "SF");
}

}  // namespace
