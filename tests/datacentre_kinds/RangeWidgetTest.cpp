/*
 * Opens the data centre dialog, picks a data kind and a range, then checks the start and end
 * milliseconds that setRangeDatetime writes, or the tip it shows when it refuses. Typed ranges and
 * preset buttons both end in that one call, and its results land in the fixture's startMs and
 * endMs. A test opens the dialog first and then chooses the kind, because preset captions and day
 * limits depend on it. A calendar or account limit that differs from the fixture's own is put in
 * place before the dialog opens.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/TimeSeq.h"
#include "tests/support/DataCentreWidgetFixture.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"

namespace {

using test::DataCentreWidgetTest;

// Uses the machine's local time zone, so the expected values match only while the widget also
// turns dates into local midnights.
qint64 midnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}

class RangeWidgetTest : public DataCentreWidgetTest
{
protected:
    // The custom range of the two edits, as the user types it.
    bool customRange(const char* start, const char* end)
    {
        // The custom radio is clicked before the texts are set, so the widget is already in custom
        // mode when setRangeDatetime reads the two edits.
        const DM::CSupplementDataWidgetProbe p = probe();
        p.customRadio()->click();
        p.startDateEdit()->setText(QString::fromUtf8(start));
        p.endDateEdit()->setText(QString::fromUtf8(end));
        return dialog->widget()->setRangeDatetime(startMs, endMs);
    }
    bool preset(UX::CRadioButton* radio)
    {
        radio->click();
        return dialog->widget()->setRangeDatetime(startMs, endMs);
    }

    // No range accepted in these tests gives -7, so a value still at -7 shows that a refusal wrote
    // nothing.
    long long startMs = -7;
    long long endMs = -7;
};

TEST_F(RangeWidgetTest, CustomRangeIsNormalisedAndTakenFromMidnight)
{
    open();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    ASSERT_TRUE(customRange("2024-2-29", "2024-3-1"));
    EXPECT_EQ(startMs, midnight(2024, 2, 29));
    EXPECT_EQ(endMs, midnight(2024, 3, 1));
    EXPECT_EQ(probe().startDateEdit()->text(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(probe().endDateEdit()->text(), QStringLiteral("2024-03-01"));
    EXPECT_TRUE(tips.tips().isEmpty());
}

TEST_F(RangeWidgetTest, CustomRefusalsTipUnderTheirControl)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    // The first two rows fail on the date itself and the tip points at the offending edit. The
    // last two fail on order and point at the start button: 3-2 lies after 3-1, and 6-16 lies
    // after the fixture's today, 2024-06-15.
    struct Case
    {
        const char* start;
        const char* end;
        QWidget* anchor;
        const char* tip;
    } cases[] = {
        {"2023-2-29", "2024-1-1", p.startDateEdit(), "日期格式错误"},
        {"2024-1-1", "2024-1-32", p.endDateEdit(), "日期格式错误"},
        {"2024-3-2", "2024-3-1", p.startButton(), "请注意起始时间合法性"},
        {"2024-6-1", "2024-6-16", p.startButton(), "请注意起始时间合法性"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, because the size check below expects exactly the one tip of this
        // refusal.
        tips.clear();
        EXPECT_FALSE(customRange(c.start, c.end)) << c.start << " " << c.end;
        ASSERT_EQ(tips.tips().size(), 1);
        EXPECT_EQ(tips.lastText(), QString::fromUtf8(c.tip));
        EXPECT_EQ(tips.tips().last().anchor, c.anchor);
        EXPECT_EQ(tips.tips().last().alignment, 64);
    }
    EXPECT_EQ(startMs, -7);  // nothing written on a refusal
}

TEST_F(RangeWidgetTest, DayLimitsByKindAndPeriod)
{
    open();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    ASSERT_TRUE(choosePeriod(QStringLiteral("1分钟数据")));  // limit 300
    // Both end days count: 11 days from August 21 on, the full months between, and 15 days of June
    // add up to 300.
    EXPECT_TRUE(customRange("2023-8-21", "2024-6-15"));      // 300 days
    EXPECT_FALSE(customRange("2023-8-20", "2024-6-15"));     // 301 days
    EXPECT_EQ(tips.lastText(), QStringLiteral("所设数据范围超过了最大天数"));
    // Daily bars have no day limit, so a span of more than 24 years passes where 301 days of
    // 1-minute bars did not.
    ASSERT_TRUE(choosePeriod(QStringLiteral("日线数据")));
    EXPECT_TRUE(customRange("2000-1-1", "2024-6-15"));

    // The tick kind hides the period list, still at "1分钟数据" here; its own limit (20) holds.
    ASSERT_TRUE(choosePeriod(QStringLiteral("1分钟数据")));
    ASSERT_TRUE(chooseKind(QStringLiteral("分笔成交数据")));
    ASSERT_EQ(probe().periodList()->currentText(), QStringLiteral("1分钟数据"));
    tips.clear();
    EXPECT_FALSE(customRange("2024-5-26", "2024-6-15"));  // 21 days
    EXPECT_EQ(tips.lastText(), QStringLiteral("所设数据范围超过了最大天数"));
    EXPECT_TRUE(customRange("2024-5-27", "2024-6-15"));  // 20 days
}

TEST_F(RangeWidgetTest, PresetsStartAtTheirTradingDay)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    const std::vector<qint64> cal = calendarMs();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    ASSERT_TRUE(preset(p.preset1()));  // 最近1周
    // The latest trading date is itself one of the seven, hence size - 7: with 100 dates the start
    // would be index 93.
    EXPECT_EQ(startMs, cal[cal.size() - 7]);
    EXPECT_EQ(endMs, quoter::TimeSeq::TIME_LASTED);
    ASSERT_TRUE(preset(p.preset3()));  // 全部
    EXPECT_EQ(startMs, quoter::TimeSeq::TIME_START2);
    ASSERT_TRUE(preset(p.incrementalRadio()));
    EXPECT_EQ(startMs, quoter::TimeSeq::TIME_START2);

    // Changing the kind relabels the same buttons: preset1 meant one week for K-lines and means
    // one day for ticks.
    ASSERT_TRUE(chooseKind(QStringLiteral("分笔成交数据")));
    ASSERT_TRUE(preset(p.preset1()));  // 最近1天
    EXPECT_EQ(startMs, cal.back());

    ASSERT_TRUE(chooseKind(QStringLiteral("港股资金流向数据")));
    ASSERT_TRUE(preset(p.preset3()));
    // The same third button gave TIME_START2 for K-lines; this kind has a fixed later start of its
    // own.
    EXPECT_EQ(startMs, 1415548800000LL);
}

TEST_F(RangeWidgetTest, ExpiredContractsNeedTheWholeRange)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    DM::CSuppleDialogTreeItem* expired = p.mainTree()->expiredContractsItem();
    ASSERT_NE(expired, nullptr);
    expired->setCheckState(Qt::Checked);
    // Confirms that ticking the node counts as asking for expired contracts, which the refusal
    // below depends on.
    ASSERT_TRUE(p.mainTree()->reqHistoryFutContracts());
    EXPECT_FALSE(preset(p.preset2()));
    EXPECT_EQ(tips.lastText(),
              QStringLiteral("过期或退市合约只能选择全部下载, 请更改数据范围或单独下载"));
    EXPECT_EQ(tips.tips().last().anchor, p.startButton());
    EXPECT_TRUE(preset(p.preset3()));
    EXPECT_EQ(startMs, quoter::TimeSeq::TIME_START2);
}

TEST_F(RangeWidgetTest, EmptyCalendarStartsNow)
{
    // Declared before open() so the dialog works without trading dates, and kept in scope until
    // the test ends.
    test::ScopedTradeDates none({});
    open();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    ASSERT_TRUE(preset(probe().preset2()));
    // With no date to count back from, the start falls back to the current time, which the fixture
    // holds at 10:00 on 2024-06-15.
    EXPECT_EQ(startMs, QDateTime(QDate(2024, 6, 15), QTime(10, 0)).toMSecsSinceEpoch());
}

TEST_F(RangeWidgetTest, UnlimitedAccountGetsTheFixedLists)
{
    // A limit of 1000000 selects the fixed captions. The 5-minute limit is left alone, so its list
    // keeps the 1, 125 and 250 days.
    ds->setMaxLimit("nu_max_ticks", 1000000);
    ds->setMaxLimit("nu_max_1min", 1000000);
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    EXPECT_EQ(p.rangeLists().value(QStringLiteral("分笔成交数据")),
              QStringList({"最近1天", "最近3天", "最近1周"}));
    EXPECT_EQ(p.rangeLists().value(QStringLiteral("1分钟数据")),
              QStringList({"最近1天", "最近1月", "最近1年"}));
    EXPECT_EQ(p.rangeLists().value(QStringLiteral("5分钟数据")),
              QStringList({"最近1天", "最近125天", "最近250天"}));
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    ASSERT_TRUE(choosePeriod(QStringLiteral("1分钟数据")));
    ASSERT_TRUE(preset(p.preset3()));  // 最近1年: 365 trading days, more than the calendar
    // Counting back 365 dates would run past the first entry, so the start stops at the oldest
    // one.
    EXPECT_EQ(startMs, calendarMs().front());
}

}  // namespace
