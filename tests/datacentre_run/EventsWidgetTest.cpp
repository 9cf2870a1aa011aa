// The widget's framework events: buttons, cancel, select all and none, the missing-data
// report.
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "client/TimeSeq.h"
#include "tests/datacentre_run/RunFixture.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/EventId.h"

namespace {

using test::DataCentreRunTest;

// Sends framework events to the widget and checks three things: the value handleEvent returns, the
// calls recorded by the data source ds, and the widget state read through the probe. A test picks
// a kind or period, presses a button, then looks at ds->count() and ds->calls(). Those counts run
// through a whole test, so later checks include what earlier steps did. The cancel test also uses
// reports and service messages to bring a run into the state it needs.
class DataCentreEventsAsyncTest : public DataCentreRunTest
{
protected:
    // An empty tree answers false, so a tree that was never filled cannot pass as fully ticked.
    // Null entries are skipped. A false result therefore means that one item is not ticked or that
    // there are none, not that all are clear.
    static bool allChecked(DM::CStockTreeWidget* tree)
    {
        for (QStandardItem* item : tree->keyItemMap())
            if (item && item->checkState() != Qt::Checked)
                return false;
        return !tree->keyItemMap().isEmpty();
    }
};

TEST_F(DataCentreEventsAsyncTest, ButtonRows)
{
    struct Row
    {
        // The expected return value of handleEvent, not whether the press had an effect: select
        // all returns false and still ticks the tree.
        int event, sender;
        bool handled;
    };
    const int noControl = 42;  // no control of the widget sends it
    const Row rows[] = {
        {UX::EVENT_BUTTON_CLICKED, DM::kSupplePickButton, false},
        {UX::EVENT_BUTTON_CLICKED, DM::kSuppleStartButton, false},
        {UX::EVENT_BUTTON_CLICKED, DM::kSuppleCancelButton, false},
        {UX::EVENT_BUTTON_CLICKED, DM::kSuppleMissingDataButton, true},
        {UX::EVENT_BUTTON_CLICKED, DM::kSuppleSelectAllButton, false},
        {UX::EVENT_BUTTON_CLICKED, DM::kSuppleClearAllButton, false},
        {UX::EVENT_BUTTON_CLICKED, noControl, false},
        {UX::EVENT_CONSUMED_3168, DM::kSuppleStockEdit, true},
        {UX::EVENT_CONSUMED_3168, noControl, true},
        {UX::EVENT_COMBOBOX_CHANGED, DM::kSuppleKindCombo, true},
        {UX::EVENT_COMBOBOX_CHANGED_ALT, DM::kSupplePeriodCombo, true},
        // Not a list: the base's answer.
        {UX::EVENT_COMBOBOX_CHANGED, DM::kSuppleIncrementalRadio, false},
        {UX::EVENT_RADIO_TOGGLED, DM::kSuppleCustomRadio, true},
        {UX::EVENT_CHECKBOX_TOGGLED, DM::kSupplePreset1Radio, false},
    };
    // The rows run in order on one widget, so whatever one press leaves behind is there for the
    // next.
    for (const Row& r : rows)
        EXPECT_EQ(probe().handleEvent(r.event, r.sender), r.handled) << r.event << "/" << r.sender;
    // Pressing "选择品种" does nothing at all.
    const QString before = status();
    EXPECT_FALSE(press(DM::kSupplePickButton));
    EXPECT_EQ(status(), before);
    EXPECT_FALSE(probe().downloading());
    // Covers the start button row of the table too: pressed with nothing chosen, it must not have
    // begun a download.
    EXPECT_EQ(ds->count("getHistoryDataAsync2"), 0);
}

TEST_F(DataCentreEventsAsyncTest, CancelStopsOnlyThisWidgetsDownload)
{
    // Idle: the shared downloader is left alone.
    cancel();
    EXPECT_EQ(ds->count("stopDownload"), 0);
    // The flag goes up even when nothing was running, so it does not prove that a download was
    // stopped.
    EXPECT_TRUE(probe().stopRequested());

    ASSERT_TRUE(startWith("SH_600000", "getHistoryDataAsync2"));
    report("getHistoryDataAsync2", 4, 1);
    // Type 1 with "market.code" pauses the running download, which gives cancel a paused run and
    // an offset to clear.
    widget()->onReceiveMsg(1, "SH.600000");
    EXPECT_TRUE(probe().paused());
    cancel();
    EXPECT_EQ(ds->count("stopDownload"), 1);
    EXPECT_FALSE(probe().paused());
    EXPECT_FALSE(probe().downloading());
    EXPECT_FALSE(statusShown());
    EXPECT_EQ(probe().progressOffset(), 0);
    EXPECT_TRUE(probe().kindList()->isEnabled());
    // A late 4 of 4 from the cancelled run would be a completion if it still counted.
    report("getHistoryDataAsync2", 4, 4);
    EXPECT_EQ(finished(), 0);

    // A kind that cannot be cancelled says so while its worker runs.
    ds->holdBlockingCalls(true);
    ASSERT_TRUE(chooseKind(QStringLiteral("过期合约列表")));
    start();
    // The worker has to be inside the held call before cancel() is pressed, otherwise there may be
    // no running download to refuse.
    ASSERT_TRUE(ds->waitForHeld(1));
    tips.clear();
    cancel();
    EXPECT_EQ(tips.lastText(), QStringLiteral("过期合约列表无法取消下载"));
    // Still the one stop from the first half; the refused cancel adds none.
    EXPECT_EQ(ds->count("stopDownload"), 1);
    ds->releaseBlockingCalls();
}

TEST_F(DataCentreEventsAsyncTest, SelectAllAndNoneFollowTheKindsTree)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("融资融券")));
    EXPECT_FALSE(press(DM::kSuppleSelectAllButton));
    EXPECT_TRUE(allChecked(p.secondTree()));
    // This kind works on the second tree, and the main tree must not be ticked along with it.
    EXPECT_FALSE(allChecked(p.mainTree()));
    EXPECT_FALSE(press(DM::kSuppleClearAllButton));
    EXPECT_FALSE(allChecked(p.secondTree()));

    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    press(DM::kSuppleSelectAllButton);
    EXPECT_TRUE(allChecked(p.mainTree()));

    fixKind(QStringLiteral("宏观经济指标"));
    press(DM::kSuppleSelectAllButton);
    // Select all gives one entry with an empty name, not an empty list. The empty list is what
    // clearing gives, so callers can tell the two apart.
    EXPECT_EQ(p.macroNames(), std::vector<std::string>{std::string()});
    EXPECT_EQ(p.macroModel()->item(0)->checkState(), Qt::Checked);
    press(DM::kSuppleClearAllButton);
    EXPECT_TRUE(p.macroNames().empty());
    EXPECT_EQ(p.macroModel()->item(0)->checkState(), Qt::Unchecked);

    fixKind(QStringLiteral("分级基金数据"));
    press(DM::kSuppleSelectAllButton);
    EXPECT_EQ(p.fundModel()->rowCount(), 1);
    EXPECT_EQ(p.fundModel()->item(0)->checkState(), Qt::Checked);
    press(DM::kSuppleClearAllButton);
    EXPECT_EQ(p.fundModel()->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(DataCentreEventsAsyncTest, MissingDataReport)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    // "日线数据" is no key of the range periods: nothing at all happens.
    EXPECT_TRUE(press(DM::kSuppleMissingDataButton));
    // The press above returns true although no query is sent.
    EXPECT_EQ(ds->count("getFormulaQuoteDataRegion"), 0);
    EXPECT_EQ(p.reportText(), QString());

    ASSERT_TRUE(choosePeriod(QStringLiteral("1分钟数据")));
    p.preset1()->setChecked(true);  // relabelled by the period: "最近1天"
    ASSERT_EQ(p.preset1()->text(), QStringLiteral("最近1天"));
    p.stockEdit()->setText(QStringLiteral("SH_600000"));
    rv::FormulaQuoteData gap;
    gap.code = "600000";
    gap.market = "SH";
    gap.name = "浦发银行";
    gap.startTime = 1717171200000;
    gap.endTime = 1717430400000;
    gap.count = 2;
    ds->setFormulaQuoteRows("SH", "600000", {gap});
    EXPECT_TRUE(press(DM::kSuppleMissingDataButton));
    // ASSERT, since the next lines index into the recorded calls.
    ASSERT_EQ(ds->count("getFormulaQuoteDataRegion"), 1);
    EXPECT_EQ(ds->count("setFormulaQuoteDataSub"), 1);
    const auto q = ds->calls("getFormulaQuoteDataRegion")[0];
    // "SH_600000" is split at the underscore and passed on as code first, then market.
    EXPECT_EQ(q.texts, std::vector<std::string>({"600000", "SH"}));
    const std::vector<qint64> cal = calendarMs();
    // One minute is 60000 ms. "最近1天" reaches back one calendar entry, so the start is the last
    // day, and the end stays open.
    EXPECT_EQ(q.numbers, std::vector<qint64>({60000, cal.back(), quoter::TimeSeq::TIME_LASTED}));
    // Each gap becomes one array: code, market, name, start, end, count.
    EXPECT_EQ(p.reportText(), QStringLiteral("[[\"600000\",\"SH\",\"浦发银行\",1717171200000,"
                                             "1717430400000,2]]"));

    // Added instruments of the main picker come first; a query without rows says null.
    p.mainTree()->addItem({DM::DataCenter::getInstrument("SZ000002")});
    press(DM::kSuppleMissingDataButton);
    ASSERT_EQ(ds->count("getFormulaQuoteDataRegion"), 2);
    // The edit still holds SH_600000, yet the instrument added to the tree is the one queried.
    EXPECT_EQ(ds->calls("getFormulaQuoteDataRegion")[1].texts,
              std::vector<std::string>({"000002", "SZ"}));
    EXPECT_EQ(p.reportText(), QStringLiteral("null"));
}

TEST_F(DataCentreEventsAsyncTest, MissingDataReportOverCustomDates)
{
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(choosePeriod(QStringLiteral("5分钟数据")));
    p.customRadio()->setChecked(true);
    p.startDateEdit()->setText(QStringLiteral("2024-03-01"));
    p.endDateEdit()->setText(QStringLiteral("2024-03-08"));
    p.stockEdit()->setText(QString());
    press(DM::kSuppleMissingDataButton);
    ASSERT_EQ(ds->count("getFormulaQuoteDataRegion"), 1);
    const auto q = ds->calls("getFormulaQuoteDataRegion")[0];
    // With no instrument given, the query still goes out, with empty code and market.
    EXPECT_EQ(q.texts, std::vector<std::string>({"", ""}));
    // 5 minutes * 60000 ms.
    EXPECT_EQ(q.numbers[0], 300000);
    EXPECT_EQ(q.numbers[1], QDateTime(QDate(2024, 3, 1), QTime(0, 0)).toMSecsSinceEpoch());
    // Both dates stand for local midnight, so the end is the first moment of 8 March, not its
    // last.
    EXPECT_EQ(q.numbers[2], QDateTime(QDate(2024, 3, 8), QTime(0, 0)).toMSecsSinceEpoch());
}

TEST_F(DataCentreEventsAsyncTest, LatestTradingDayPast2106)
{
    // About 4.32 billion seconds, above the unsigned 32-bit limit of 4294967295, so a narrower
    // count would wrap.
    const qint64 late = QDateTime(QDate(2107, 1, 1), QTime(0, 0, 5)).toMSecsSinceEpoch();
    test::ScopedClock later(late);
    // With no markets the answer is the clock's own time in microseconds. The five seconds past
    // midnight must survive, so it is not cut to the day.
    EXPECT_EQ(widget()->getMarketsLatestTradingDay({}), late / 1000 * 1000000);
}

}  // namespace
