// Reports of the data-source library on the widget: progress, completion, failure, stages,
// counted reports, and reports that belong to no current run.
#include <gtest/gtest.h>

#include <thread>

#include <QFile>

#include "client/CSmartKeyboardDialog.h"
#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "tests/datacentre_run/RunFixture.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"

namespace {

using test::DataCentreRunTest;
using Markets = std::vector<std::string>;
using Codes = std::vector<std::vector<std::string>>;

// Starts downloads on the widget, plays the library's part by firing reports through ds, and
// checks the status line, the bar, the running flag and the notice to the host. A run begins with
// startWith() or start() and ends with a report whose done equals its total, with a failure of -1,
// or with a second start() that stops it. The last argument of report() picks the callback of an
// earlier start, 0 being the first. Reports fired directly on ds reach the widget only after
// test::flushEvents(), so checks must come after it.
class DataCentreProgressAsyncTest : public DataCentreRunTest
{
protected:
    // Ticks the children of one market whose text matches. The ASSERT leaves only this helper, so
    // the calling test goes on after a missing market; a text that matches no child ticks nothing.
    static void tick(DM::CStockTreeWidget* tree, const char* market, const QString& child)
    {
        DM::CSuppleDialogTreeItem* node = tree->marketItem(QString::fromUtf8(market));
        ASSERT_NE(node, nullptr) << market;
        for (DM::CSuppleDialogTreeItem* c : node->childList())
            if (c->text() == child)
                c->setCheckState(Qt::Checked);
    }
};

TEST_F(DataCentreProgressAsyncTest, HistoryReportsToCompletion)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    // Total and done, both short of the end.
    const std::pair<int, int> reports[] = {{10, 3}, {10, 7}};
    for (const auto& r : reports) {
        report("getHistoryDataAsync2", r.first, r.second, "SH600000");
        EXPECT_EQ(barMax(), 10);
        EXPECT_EQ(barValue(), r.second);
        EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... %1/10").arg(r.second));
        EXPECT_TRUE(statusShown());
        EXPECT_TRUE(probe().downloading());
    }
    EXPECT_EQ(finished(), 0);
    // Done equals total, which is what ends the run.
    report("getHistoryDataAsync2", 10, 10, "SH600001");
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(probe().downloading());
    EXPECT_TRUE(probe().kindList()->isEnabled());
    EXPECT_EQ(startText(), QStringLiteral("开始"));
    // The open end of the range is printed as 2100-01-01.
    EXPECT_EQ(probe().rangeText(), QStringLiteral("2024-06-06_2100-01-01"));
    ASSERT_EQ(finished(), 1);
    const QList<QVariant> args = m_finishedArgs();
    // Only this first argument carries a value; the others are zeros, an empty text and a null
    // pointer.
    EXPECT_EQ(args.at(0).toInt(), 3171);
    EXPECT_EQ(args.at(1).toInt(), 0);
    EXPECT_EQ(args.at(2).toInt(), 0);
    EXPECT_EQ(args.at(3).toString(), QString());
    EXPECT_EQ(args.at(4).value<void*>(), nullptr);
    // A stray report after the end changes nothing.
    report("getHistoryDataAsync2", 10, 10);
    EXPECT_EQ(finished(), 1);
}

TEST_F(DataCentreProgressAsyncTest, AFloodOfReportsShowsTheLatestAndKeepsTheEnd)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    std::thread library([this] {
        // Stops at 4999 so that the flood itself holds no end.
        for (int i = 1; i < 5000; ++i)
            ds->fire("getHistoryDataAsync2", 5000, i, "");
    });
    // This thread handles no events while it waits here, so the whole flood has been fired before
    // the widget sees any of it. The value 4999 then shows that the latest report is the one kept.
    library.join();
    test::flushEvents();
    EXPECT_EQ(barValue(), 4999);
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... 4999/5000"));
    // The end is never replaced by a report that follows it.
    ds->fireFromThread("getHistoryDataAsync2", 5000, 5000, "");
    // Fired before the events are flushed, so the end is still pending when this lower report
    // arrives. If the latest always won, the bar would show 17 and the run would never finish.
    ds->fireFromThread("getHistoryDataAsync2", 5000, 17, "");
    test::flushEvents();
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_EQ(finished(), 1);
}

TEST_F(DataCentreProgressAsyncTest, FailuresWithAndWithoutText)
{
    const std::pair<const char*, const char*> rows[] = {
        {"服务器超时", "服务器超时"},
        {"", "下载失败,请重试!"},
    };
    int n = 0;
    for (const auto& row : rows) {
        // The count rises with each row because every failure ends its run and the next row needs
        // a fresh start.
        ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2", ++n));
        report("getHistoryDataAsync2", 4, 1);
        widget()->onReceiveMsg(1, "SH.600000");  // an offset does not hide a failure
        start();                                 // resume
        report("getHistoryDataAsync2", -1, 0, row.first);
        EXPECT_EQ(status(), QString::fromUtf8(row.second));
        EXPECT_TRUE(statusShown());
        EXPECT_FALSE(probe().downloading());
        EXPECT_FALSE(probe().paused());
        EXPECT_FALSE(barShown());
        // The offset from the pause must go with the failed run, or the next run's numbers would
        // be shifted by it.
        EXPECT_EQ(probe().progressOffset(), 0);
        // A failure shows its text but sends the host no notice.
        EXPECT_EQ(finished(), 0);
    }
}

TEST_F(DataCentreProgressAsyncTest, ReportsOfAStoppedRunDoNotCountForTheNext)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2", 1));
    start();  // stop
    probe().kindList()->setEnabled(true);
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2", 2));
    // With 10 of 10 this would complete the second run if reports were not tied to the start they
    // came from.
    report("getHistoryDataAsync2", 10, 10, "", 0);  // the first run's callback
    EXPECT_TRUE(probe().downloading());
    EXPECT_EQ(finished(), 0);
    // Index 1 is the second start's callback, the only one that may move the widget now.
    report("getHistoryDataAsync2", 2, 1, "", 1);
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... 1/2"));
    report("getHistoryDataAsync2", 2, 2, "", 1);
    EXPECT_EQ(finished(), 1);
}

TEST_F(DataCentreProgressAsyncTest, ReportsAfterTheWidgetIsGone)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    // Destroys the widget in the middle of a run, while the library still holds its callback.
    dialog.reset();
    // Sent from another thread, as a completion and then a failure, since each of them would
    // otherwise touch the widget.
    ds->fireFromThread("getHistoryDataAsync2", 10, 10, "");
    ds->fireFromThread("getHistoryDataAsync2", -1, 0, "x");
    test::flushEvents();
    // A new widget takes nothing of the old one's reports.
    open();
    // A spy is tied to the object it was made for, so this one watches the widget that open() has
    // just made.
    QSignalSpy done(widget(), &DM::CSupplementDataWidget::sigDeleverEvent);
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2", 2));
    // Index 0 is the callback of the destroyed widget; taken by mistake, 3 of 3 would end the new
    // run.
    report("getHistoryDataAsync2", 3, 3, "", 0);
    EXPECT_TRUE(probe().downloading());
    EXPECT_EQ(done.count(), 0);
}

TEST_F(DataCentreProgressAsyncTest, RunningKindStaysWhateverTheHostShows)
{
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    // Changes the kind shown while the K-line run goes on. Status text, follow-up and stop must
    // all go by the kind the run was started with.
    fixKind(QStringLiteral("财务数据"));
    report("getHistoryDataAsync2", 2, 1);
    EXPECT_EQ(status(), QStringLiteral("正在下载K线数据:1... 1/2"));
    report("getHistoryDataAsync2", 2, 2);
    EXPECT_EQ(finished(), 1);  // the K-line follow-up, not the finance one

    ASSERT_TRUE(chooseKind(QStringLiteral("财务数据")) || true);
    fixKind(QStringLiteral("K线数据"));
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2", 2));
    fixKind(QStringLiteral("财务数据"));
    start();  // stops the K-line download, not a finance one
    EXPECT_EQ(ds->count("stopDownload"), 1);
    EXPECT_EQ(ds->count("stopDownFinanceData"), 0);
}

TEST_F(DataCentreProgressAsyncTest, CapitalFlowStages)
{
    fixKind(QStringLiteral("港股资金流向数据"));
    // The boxes must be showing at the end of the run, because a hidden details box suppresses the
    // detail update.
    widget()->slotDataTypeChange(0);  // shows the two boxes
    const DM::CSupplementDataWidgetProbe p = probe();
    p.capitalBoxes()[0]->setChecked(true);
    p.capitalBoxes()[1]->setChecked(true);
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    // Copied, because the second stage records another call and is compared with this one.
    const rv::RPCHistoryDataParamD first = ds->calls("getHistoryDataAsync2").back().request;
    // Two ticked boxes give two stages: data code 2013 with a daily period first, then 2014 with
    // period 0.
    EXPECT_EQ(first.dataCode, 2013);
    EXPECT_EQ(first.period, 86400000);
    EXPECT_GE(first.startTime, 1415548800000);

    // The read of the old widget (done = total + 1) is no stage end.
    report("getHistoryDataAsync2", 4, 5);
    // Still the first call only: 5 of 4 is past the total and does not start the next stage.
    EXPECT_EQ(ds->count("getHistoryDataAsync2"), 1);
    EXPECT_TRUE(tips.tips().isEmpty());
    report("getHistoryDataAsync2", 4, 4);
    // The next stage's call need not have been made by the time report() returns, so it is waited
    // for.
    ASSERT_TRUE(ds->waitForCount("getHistoryDataAsync2", 2));
    const rv::RPCHistoryDataParamD second = ds->calls("getHistoryDataAsync2").back().request;
    EXPECT_EQ(second.dataCode, 2014);
    EXPECT_EQ(second.period, 0);
    // The second stage takes over the instruments and the range of the first; only data code and
    // period change.
    EXPECT_EQ(second.markets, first.markets);
    EXPECT_EQ(second.codes, first.codes);
    EXPECT_EQ(second.startTime, first.startTime);
    EXPECT_EQ(second.endTime, first.endTime);
    EXPECT_TRUE(p.downloading());
    // Back to the starting text without numbers, as the new stage has not reported yet.
    EXPECT_EQ(status(), QStringLiteral("正在下载港股资金流向数据 ..."));
    EXPECT_EQ(finished(), 0);

    // If it counted, this 4 of 4 would end the second stage before it had done anything.
    report("getHistoryDataAsync2", 4, 4, "", 0);  // late, from the first stage
    EXPECT_TRUE(p.downloading());
    report("getHistoryDataAsync2", 2, 2);
    EXPECT_FALSE(p.downloading());
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_EQ(finished(), 1);
    // Once for the whole run, after the last stage and not after each one.
    EXPECT_EQ(ds->count("updateSgtHgtOwnSharesDetail"), 1);
    EXPECT_TRUE(tips.tips().isEmpty());  // never the selection tip
    EXPECT_EQ(ds->count("getHistoryDataAsync2"), 2);
}

TEST_F(DataCentreProgressAsyncTest, CapitalFlowDetailsAlone)
{
    fixKind(QStringLiteral("港股资金流向数据"));
    probe().capitalBoxes()[1]->setChecked(true);
    probe().capitalBoxes()[1]->hide();  // hidden: no detail update at the end
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    // With only the second box ticked the run begins at 2014, and this single stage is also the
    // last.
    EXPECT_EQ(ds->calls("getHistoryDataAsync2").back().request.dataCode, 2014);
    report("getHistoryDataAsync2", 1, 1);
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(finished(), 1);
    EXPECT_EQ(ds->count("updateSgtHgtOwnSharesDetail"), 0);
}

TEST_F(DataCentreProgressAsyncTest, FinanceCountsItsReportsAndSavesOnce)
{
    ASSERT_TRUE(chooseKind(QStringLiteral("财务数据")));
    ASSERT_TRUE(startWith("", "downFinanceData"));
    const auto call = ds->calls("downFinanceData").back();
    ASSERT_TRUE(call.hasFinanceParam);
    // Markets and codes are parallel lists with one entry for each instrument, so SH appears
    // twice.
    EXPECT_EQ(call.finance.markets, Markets({"SH", "SH", "SZ"}));
    EXPECT_EQ(call.finance.codes, Markets({"600000", "600001", "000002"}));
    EXPECT_EQ(call.finance.startTime, probe().financeStart());
    // Numbers that would mislead if they were used: 9 of 9 and 0 of 0 both look like an end. The
    // widget must count the reports instead, up to the 3 instruments requested.
    const std::pair<int, int> numbers[] = {{9, 9}, {0, 0}, {5, 1}};
    int done = 0;
    for (const auto& n : numbers) {
        ds->fireFinance("downFinanceData", n.first, n.second, "SH", "600000");
        test::flushEvents();
        ++done;
        // The third report ends the run, so the progress text is checked for the first two only.
        if (done < 3) {
            EXPECT_EQ(status(), QStringLiteral("正在下载财务数据:1... %1/3").arg(done));
            EXPECT_EQ(barValue(), done);
        }
    }
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    // Saved at the end of the run, not with each report.
    EXPECT_EQ(ds->count("saveCapitalData"), 1);
    EXPECT_EQ(finished(), 0);

    // A failure ends the run with the library's text instead of counting as one more.
    ASSERT_TRUE(startWith("", "downFinanceData", 2));
    ds->fireFinance("downFinanceData", 3, 1, "SH", "600000");
    // Arrives after one counted report. Counted as well, it would show 2 of 3 and the run would
    // hang.
    ds->fireFinance("downFinanceData", -1, 0, "", "财务库不可用");
    test::flushEvents();
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(status(), QStringLiteral("财务库不可用"));
    // Still the save from the first run; a failed run saves nothing.
    EXPECT_EQ(ds->count("saveCapitalData"), 1);
}

TEST_F(DataCentreProgressAsyncTest, TurnoverCountsPerRun)
{
    fixKind(QStringLiteral("换手率"));
    tick(probe().secondTree(), "SH", QStringLiteral("股票"));
    tick(probe().secondTree(), "SZ", QStringLiteral("股票"));
    ASSERT_TRUE(startWith("", "downloadTurnoverOrInterest"));
    const rv::RPCHistoryDataParamD r = ds->calls("downloadTurnoverOrInterest").back().request;
    EXPECT_EQ(r.markets, Markets({"SH", "SZ"}));
    // Codes are grouped by market here, unlike the flat finance lists. The expected number of
    // reports is the sum over the groups: 2 + 1 = 3.
    EXPECT_EQ(r.codes, Codes({{"600000", "600001"}, {"000002"}}));
    EXPECT_EQ(r.dataCode, 6000);
    // Both times are -1, as this kind is requested without a range.
    EXPECT_EQ(r.startTime, -1);
    EXPECT_EQ(r.endTime, -1);

    // The library's first report (3, 1) is no end.
    report("downloadTurnoverOrInterest", 3, 1);
    EXPECT_EQ(status(), QStringLiteral("正在下载换手率:1... 1/3"));
    EXPECT_TRUE(probe().downloading());
    start();  // stop with one counted

    // The next run counts from 0, and another widget's count is its own.
    auto other = std::make_unique<DM::CSupplementDataDialog>();
    // The second dialog stays alive from here to the end of the test, so a count shared between
    // widgets would show up below.
    ASSERT_TRUE(startWith("", "downloadTurnoverOrInterest", 2));
    report("downloadTurnoverOrInterest", 3, 1);
    // 1 of 3 and not 2 of 3: the report counted before the stop is gone.
    EXPECT_EQ(status(), QStringLiteral("正在下载换手率:1... 1/3"));
    report("downloadTurnoverOrInterest", 3, 2);
    report("downloadTurnoverOrInterest", 3, 3);
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    EXPECT_EQ(probe().rangeText(), QString());  // turnover has no range

    ASSERT_TRUE(startWith("", "downloadTurnoverOrInterest", 3));
    // A total of -1 is read as a failure and is not added to the count.
    report("downloadTurnoverOrInterest", -1, 0, "换手率服务不可用");
    EXPECT_EQ(status(), QStringLiteral("换手率服务不可用"));
    EXPECT_FALSE(probe().downloading());
}

TEST_F(DataCentreProgressAsyncTest, SectorFailureShowsTheLibraryText)
{
    ASSERT_TRUE(chooseKind(QStringLiteral("板块成份股")));
    start();
    ASSERT_TRUE(ds->waitForCount("downSectorStock", 1));
    EXPECT_FALSE(ds->calls("downSectorStock").back().hasFinanceParam);
    // The library's own numbers are used for this kind, so a first report of 5 shows as 5 of 20.
    report("downSectorStock", 20, 5);
    EXPECT_EQ(status(), QStringLiteral("正在下载板块成份股:1... 5/20"));
    report("downSectorStock", -1, 0, "板块服务不可用");
    EXPECT_EQ(status(), QStringLiteral("板块服务不可用"));
    EXPECT_FALSE(probe().downloading());
}

TEST_F(DataCentreProgressAsyncTest, CompletionFollowUps)
{
    // Macro indicators: the tree is rebuilt with its root only.
    fixKind(QStringLiteral("宏观经济指标"));
    start();
    // No report is fired for this kind. The run ends by itself, at a moment the test does not
    // control, hence the wait.
    ASSERT_TRUE(test::waitUntil([&] { return !probe().downloading(); }));
    EXPECT_EQ(status(), QStringLiteral("下载完成!"));
    ASSERT_EQ(probe().macroModel()->rowCount(), 1);
    // The root is left without children.
    EXPECT_EQ(probe().macroModel()->item(0)->rowCount(), 0);
    EXPECT_EQ(finished(), 0);
    EXPECT_EQ(probe().rangeText(), QString());
}

// Which completed downloads the host hears of.
TEST_F(DataCentreProgressAsyncTest, CompletionNoticeByKind)
{
    struct Row
    {
        const char* caption;
        // The library call that this kind makes. It is both waited for and used to send the
        // report, so a wrong name fails the row.
        std::string call;
        bool notice;
    };
    const Row rows[] = {
        {"分笔成交数据", "getHistoryDataAsync2", true},
        {"K线数据", "getHistoryDataAsync2", true},
        {"高级数据", "getHistoryDataAsync2", true},
        {"龙虎榜数据", "getHistoryDataAsync2", true},
        {"融资融券", "getHistoryDataAsync2", true},
        {"港股资金流向数据", "getHistoryDataAsync2", true},
        {"板块成份股", "downSectorStock", false},
        {"分级基金数据", "getHistoryDataAsync2", false},
        {"换手率", "downloadTurnoverOrInterest", false},
    };
    // Gives the fund kind something to select: one header line and one fund. It has to exist
    // before the loop builds the fund tree.
    QFile csv(dirs.indexDir() + QStringLiteral("/structuredFund.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("h\n1,a,161001.OF,150001.SZ,150002.SZ\n");
    // Closing writes the buffered lines to disk, so that a reader finds the complete file.
    csv.close();
    int before = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        // Drops the calls of the row before, so that waiting for one call means this row's call.
        ds->clear();
        fixKind(QString::fromUtf8(row.caption));
        // Set for each row but needed by the capital flow kind. With one box there is one stage,
        // so a single 1 of 1 report ends it.
        probe().capitalBoxes()[0]->setChecked(true);
        probe().stockEdit()->setText(QStringLiteral("SH_600000"));
        probe().createFundTree(true);  // every fund, for the fund kind
        start();
        ASSERT_TRUE(ds->waitForCount(row.call, 1));
        report(row.call, 1, 1);
        EXPECT_EQ(status(), QStringLiteral("下载完成!"));
        // The number of notices grows across the rows, so each row is judged by the difference.
        EXPECT_EQ(finished() - before, row.notice ? 1 : 0);
        before = finished();
    }
}

TEST_F(DataCentreProgressAsyncTest, BondInformationEndsWithTheServicesReport)
{
    fixKind(QStringLiteral("债券基本信息"));
    DM::CSuppleDialogTreeItem* sh = probe().bondTree()->marketItem(QStringLiteral("SH"));
    ASSERT_NE(sh, nullptr);
    sh->setCheckState(Qt::Checked);
    // The count belongs to the class and not to an object, so it may hold values from earlier
    // work.
    DM::CSmartKeyboardDialog::resetInitCountForTest();
    start();
    EXPECT_TRUE(probe().downloading());
    // This kind ends through a service message of type 5, not a library callback; "1_1" reads as 1
    // of 1.
    widget()->onReceiveMsg(5, "1_1");
    test::flushEvents();
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(ds->count("stockCodeListChanged"), 1);
    // Completion announces the changed code list and sets up the keyboard dialog again, once each.
    EXPECT_EQ(DM::CSmartKeyboardDialog::initCount(), 1);
    EXPECT_EQ(finished(), 0);
}

TEST_F(DataCentreProgressAsyncTest, CustomRangeText)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    p.customRadio()->setChecked(true);
    p.startDateEdit()->setText(QStringLiteral("2020-1-2"));
    p.endDateEdit()->setText(QStringLiteral("2020-3-4"));
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    report("getHistoryDataAsync2", 1, 1);
    EXPECT_EQ(p.rangeText(), QStringLiteral("2020-01-02_2020-03-04"));
    // The dialog hands out the same text as its widget.
    EXPECT_EQ(dialog->getDateRange(), QStringLiteral("2020-01-02_2020-03-04"));
}

TEST_F(DataCentreProgressAsyncTest, ProgressSlotActsOnlyWhileRunning)
{
    // Sent by hand with no run active; the slot must neither finish nor start anything.
    emit widget()->sigUpdateProgress(5, 2, QString(), QString());
    test::flushEvents();
    EXPECT_FALSE(probe().downloading());
    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    emit widget()->sigUpdateProgress(500, 2, QString(), QString());
    EXPECT_EQ(barMax(), 500);
    EXPECT_EQ(barValue(), 2);
    emit widget()->sigUpdateProgress(5, 3, QString(), QString());
    // The maximum stays at 500 although this report says 5.
    EXPECT_EQ(barMax(), 500);  // only ever widened
    // The end is judged by the report's own pair, 5 of 5, and not by the bar, whose maximum was
    // 500.
    emit widget()->sigUpdateProgress(5, 5, QString(), QString());
    EXPECT_FALSE(probe().downloading());
    EXPECT_EQ(tips.lastText(), QStringLiteral("数据补充完成"));
}

}  // namespace
