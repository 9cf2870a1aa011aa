/*
 * Drives the supplement data dialog and the widget inside it without downloading anything. The
 * fixture pins the clock, open() builds the dialog, and a probe reaches the widget's inner
 * controls, whose state is compared with tables of expected values. The tests cover the state of a
 * new dialog, how enable() switches the controls for a data kind, how close events and a running
 * download affect the kind list, and how widgets enter and leave a shared registry. The clock must
 * be pinned before open(), since the date edits are filled during construction.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QStandardItemModel>
#include <QWindow>
#include <boost/thread/lock_guard.hpp>
#include <limits>
#include <memory>

#include "client/CStockTreeWidget.h"
#include "client/Clock.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "module/CSuppleDataDialog/CSupplementDataDialog.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "tests/support/EventWait.h"
#include "tests/support/SupplementDataWidgetProbe.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CPushButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/EventId.h"

namespace {

using DM::CSupplementDataDialog;
using DM::CSupplementDataWidget;
using DM::CSupplementDataWidgetProbe;

QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The text has no zone offset, so Qt reads it as local time and the expected dates hold in
// whatever zone the tests run.
qint64 localMs(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toMSecsSinceEpoch();
}

// A dialog built at a fixed local time, 2024-05-31 10:00 unless a test pins another.
class SupplementDataDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { pinClock("2024-05-31T10:00:00"); }
    void TearDown() override
    {
        // The dialog goes first, while the pinned clock is still in place, so nothing in its
        // destruction sees the clock change.
        dialog.reset();
        utils::setNowForTest({});
    }

    static void pinClock(const char* localTime)
    {
        const qint64 ms = localMs(localTime);
        // The time is captured by value, because the function is called long after pinClock() has
        // returned.
        utils::setNowForTest([ms] { return ms; });
    }

    // Calling it again replaces the dialog. The new one is built before the old one is destroyed,
    // so two exist for a moment, and references or probes taken from the old one must not be used
    // afterwards.
    CSupplementDataDialog& open()
    {
        dialog = std::make_unique<CSupplementDataDialog>();
        return *dialog;
    }
    // Needs open() first, as it goes through the dialog pointer. The probe belongs to the current
    // widget, so take a new one after reopening.
    CSupplementDataWidgetProbe probe() { return CSupplementDataWidgetProbe(dialog->widget()); }
    // The shown dialog's window is on the screen.
    bool exposed() const { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); }

    std::unique_ptr<CSupplementDataDialog> dialog;
};

TEST_F(SupplementDataDialogTest, NewDialogFrame)
{
    CSupplementDataDialog& d = open();
    ASSERT_NE(d.widget(), nullptr);
    EXPECT_EQ(d.size(), QSize(550, 410));
    // Equal minimum and maximum sizes are what keep the user from resizing the frame.
    EXPECT_EQ(d.minimumSize(), QSize(550, 410));
    EXPECT_EQ(d.maximumSize(), QSize(550, 410));
    EXPECT_EQ(d.title(), QStringLiteral("数据中心"));
    // The fixture's unique_ptr owns the dialog. If Qt also deleted it on close, it would be
    // destroyed twice.
    EXPECT_FALSE(d.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(d.innerWidget(), d.widget());
    EXPECT_EQ(d.widget()->objectName(), QStringLiteral("supplement_data_widget"));
    EXPECT_EQ(d.findChildren<CSupplementDataWidget*>().size(), 1);
    EXPECT_TRUE(d.widget()->iAmAlive());
    EXPECT_FALSE(d.widget()->isDownloading());
}

TEST_F(SupplementDataDialogTest, NewDialogLists)
{
    open();
    auto p = probe();
    // The list offers fifteen of the thirty kinds, and the comparison covers their order too.
    // Other tests rely on these positions.
    EXPECT_EQ(
        comboItems(p.kindList()),
        QStringList({"K线数据", "财务数据", "除权数据", "分笔成交数据", "板块成份股", "行业成份股",
                     "高级数据", "龙虎榜数据", "过期合约列表", "历史主力合约", "ETF申赎清单",
                     "过期合约K线", "融资融券", "全部板块", "港股资金流向数据"}));
    EXPECT_EQ(p.kindList()->currentText(), QStringLiteral("K线数据"));
    EXPECT_EQ(p.kindList()->id(), DM::kSuppleKindCombo);
    EXPECT_TRUE(p.kindList()->isEnabled());
    EXPECT_EQ(comboItems(p.periodList()), QStringList({"日线数据", "5分钟数据", "1分钟数据"}));
    EXPECT_EQ(p.periodList()->currentText(), QStringLiteral("日线数据"));
    EXPECT_EQ(p.periodList()->id(), DM::kSupplePeriodCombo);
    EXPECT_EQ(p.periodLabel()->text(), QStringLiteral("周期选项:"));

    // The kind table behind the list knows all thirty captions.
    EXPECT_EQ(p.kindByCaption().size(), DM::kSuppleMentFieldCount);
    // The fallback of -1 keeps a missing caption from passing as kind 0.
    for (int kind = 0; kind < DM::kSuppleMentFieldCount; ++kind)
        EXPECT_EQ(p.kindByCaption().value(
                      DM::getSuppleMentFieldName(static_cast<DM::ESuppleMentField>(kind)), -1),
                  kind);
    // The kinds a press downloads, in the order it looks them up.
    const std::vector<int> accepted = {
        DM::SUPPLEMENT_FIELD_EX_RIGHTS,
        DM::SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND,
        DM::SUPPLEMENT_FIELD_FINANCE,
        DM::SUPPLEMENT_FIELD_TURNOVER,
        DM::SUPPLEMENT_FIELD_BOND_INFO,
        DM::SUPPLEMENT_FIELD_INDUSTRY_STOCKS,
        DM::SUPPLEMENT_FIELD_MACRO,
        DM::SUPPLEMENT_FIELD_STRUCTURED_FUND,
        DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST,
        DM::SUPPLEMENT_FIELD_SECTOR_STOCKS,
        DM::SUPPLEMENT_FIELD_KLINE,
        DM::SUPPLEMENT_FIELD_ADVANCED,
        DM::SUPPLEMENT_FIELD_TICK,
        DM::SUPPLEMENT_FIELD_LONGHUBANG,
        DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS,
        DM::SUPPLEMENT_FIELD_ALL_SECTORS,
        DM::SUPPLEMENT_FIELD_ETF_LIST,
        DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE,
        DM::SUPPLEMENT_FIELD_FACTOR,
        DM::SUPPLEMENT_FIELD_HSGT_CAPITAL,
        DM::SUPPLEMENT_FIELD_LIANGRONG,
    };
    EXPECT_EQ(p.acceptedKinds(), accepted);
    // The kinds fetched as lists, with their values.
    const std::map<int, int> lists = {
        {DM::SUPPLEMENT_FIELD_EX_RIGHTS, 0},       {DM::SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND, 1},
        {DM::SUPPLEMENT_FIELD_INDUSTRY_STOCKS, 4}, {DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST, 7},
        {DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS, 9},  {DM::SUPPLEMENT_FIELD_ALL_SECTORS, 10},
        {DM::SUPPLEMENT_FIELD_ETF_LIST, 13},
    };
    // Whole maps are compared, so an extra kind fails as surely as a missing one or a changed
    // value.
    EXPECT_EQ(p.listKinds(), lists);
}

// The host's framework reports a control by these numbers; the widget and its tests use
// the names only.
TEST(SupplementDataControlIdTest, IdsAreTheFrameworksNumbers)
{
    // Numbers repeat between control types: 0 is both the first preset and the progress bar, and 1
    // is the second preset, the stock edit and the start date edit. A number alone therefore does
    // not tell which control sent an event.
    struct Row
    {
        DM::ESupplementDataControlId id;
        int number;
    };
    const Row rows[] = {
        {DM::kSupplePreset1Radio, 0},      {DM::kSupplePreset2Radio, 1},
        {DM::kSupplePreset3Radio, 2},      {DM::kSuppleCustomRadio, 3},
        {DM::kSuppleIncrementalRadio, 12}, {DM::kSuppleProgressBar, 0},
        {DM::kSuppleStockEdit, 1},         {DM::kSuppleStartDateEdit, 1},
        {DM::kSuppleEndDateEdit, 2},       {DM::kSupplePickButton, 4},
        {DM::kSuppleStartButton, 5},       {DM::kSuppleCancelButton, 6},
        {DM::kSuppleMissingDataButton, 7}, {DM::kSuppleSelectAllButton, 8},
        {DM::kSuppleClearAllButton, 9},    {DM::kSuppleKindCombo, 10},
        {DM::kSupplePeriodCombo, 11},
    };
    for (const Row& r : rows)
        EXPECT_EQ(static_cast<int>(r.id), r.number);
}

TEST_F(SupplementDataDialogTest, NewDialogRadiosAndButtons)
{
    open();
    auto p = probe();
    struct Radio
    {
        UX::CRadioButton* radio;
        int id;
        const char* text;
        bool checked;
    };
    // The first preset is the one checked at the start, which is also why the date edits of a new
    // dialog are disabled.
    const Radio radios[] = {
        {p.preset1(), DM::kSupplePreset1Radio, "最近1周", true},
        {p.preset2(), DM::kSupplePreset2Radio, "最近1月", false},
        {p.preset3(), DM::kSupplePreset3Radio, "全部", false},
        {p.incrementalRadio(), DM::kSuppleIncrementalRadio, "增量", false},
        {p.customRadio(), DM::kSuppleCustomRadio, "自定义时段", false},
    };
    for (const auto& r : radios) {
        ASSERT_NE(r.radio, nullptr) << r.text;
        EXPECT_EQ(r.radio->id(), r.id) << r.text;
        EXPECT_EQ(r.radio->text(), QString::fromUtf8(r.text));
        EXPECT_EQ(r.radio->isChecked(), r.checked) << r.text;
        // One exclusive group: the five share a parent.
        EXPECT_EQ(r.radio->parentWidget(), p.preset1()->parentWidget()) << r.text;
    }

    struct Button
    {
        UX::CMediumNormalButton* button;
        int id;
        const char* text;
    };
    // This button is searched for by its id among the widget's children. The size check must stay
    // an ASSERT, because missing[0] is read right after it.
    QList<UX::CMediumNormalButton*> missing;
    for (auto* b : dialog->widget()->findChildren<UX::CMediumNormalButton*>())
        if (b->id() == DM::kSuppleMissingDataButton)
            missing << b;
    ASSERT_EQ(missing.size(), 1);
    const Button buttons[] = {
        {p.pickButton(), DM::kSupplePickButton, "选择品种"},
        {p.startButton(), DM::kSuppleStartButton, "补充"},
        {p.cancelButton(), DM::kSuppleCancelButton, "取消"},
        {missing[0], DM::kSuppleMissingDataButton, "查看缺失数据"},
        {p.selectAllButton(), DM::kSuppleSelectAllButton, "全选"},
        {p.clearAllButton(), DM::kSuppleClearAllButton, "全消"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->id(), b.id);
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.text));
        // The six buttons share one fixed size, whatever the length of their text.
        EXPECT_EQ(b.button->size(), QSize(80, 22)) << b.text;
    }

    EXPECT_EQ(p.stockEdit()->id(), DM::kSuppleStockEdit);
    EXPECT_TRUE(p.stockEdit()->isEnabled());
    EXPECT_TRUE(p.stockEdit()->text().isEmpty());
    EXPECT_EQ(p.progressBar()->id(), DM::kSuppleProgressBar);
    EXPECT_TRUE(p.statusLine()->fullText().isEmpty());
    EXPECT_EQ(p.statusLine()->colorKey(), QStringLiteral("clr_global_rise"));
}

TEST_F(SupplementDataDialogTest, NewDialogShowsOnlyTheMainPanel)
{
    // The dialog has to be on the screen here. The children of a hidden window are never visible,
    // so without show() the checks for hidden panels would pass whatever the widget did.
    open().show();
    ASSERT_TRUE(test::waitUntil([&] { return exposed(); }));
    auto p = probe();
    EXPECT_TRUE(p.mainTree()->isVisible());
    // The casts give the braced list one element type; the trees and panels are of different
    // classes.
    for (QWidget* hidden :
         {static_cast<QWidget*>(p.secondTree()), static_cast<QWidget*>(p.bondTree()),
          static_cast<QWidget*>(p.contractTree()), static_cast<QWidget*>(p.macroWidget()),
          static_cast<QWidget*>(p.fundWidget()), static_cast<QWidget*>(p.progressBar())})
        EXPECT_FALSE(hidden->isVisible()) << hidden->metaObject()->className();
    // Both panels carry the same object name, so a lookup by name cannot tell them apart. Go
    // through the probe's accessors instead.
    EXPECT_EQ(p.macroWidget()->objectName(), QStringLiteral("macroWidget"));
    EXPECT_EQ(p.fundWidget()->objectName(), QStringLiteral("macroWidget"));
    EXPECT_EQ(p.macroView()->model(), static_cast<QAbstractItemModel*>(p.macroModel()));
    EXPECT_EQ(p.fundView()->model(), static_cast<QAbstractItemModel*>(p.fundModel()));

    const char* const finance[] = {"资产负债表", "利润表",   "现金流量表",
                                   "每股指标",   "股本结构", "股东类数据"};
    const char* const factors[] = {"偿债", "超卖", "成长", "成交",  "分析师", "估值",
                                   "均线", "个股", "能量", "趋势",  "收益",   "现金流",
                                   "衍生", "盈利", "营运", "AI市场"};
    const char* const capital[] = {"统计数据", "明细数据"};
    // Generic, because the three groups of boxes differ in size. A box's id equals its index in
    // its group, so ids start from 0 again in the next group. The lambda returns nothing, as
    // ASSERT_NE requires, and a null box ends the check of that group alone.
    auto checkBoxes = [](const auto& boxes, const char* const* texts) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            ASSERT_NE(boxes[i], nullptr);
            EXPECT_EQ(boxes[i]->id(), static_cast<int>(i));
            EXPECT_EQ(boxes[i]->text(), QString::fromUtf8(texts[i]));
            EXPECT_FALSE(boxes[i]->isVisible()) << texts[i];
            EXPECT_FALSE(boxes[i]->isChecked()) << texts[i];
        }
    };
    checkBoxes(p.financeBoxes(), finance);
    checkBoxes(p.factorBoxes(), factors);
    checkBoxes(p.capitalBoxes(), capital);
}

TEST_F(SupplementDataDialogTest, NewDialogStartsIdleWithNothingUnset)
{
    open();
    auto p = probe();
    // The finance range starts defined, so nothing reads an unset value.
    EXPECT_EQ(p.financeStart(), 0);
    EXPECT_EQ(p.financeEnd(), 0);
    EXPECT_FALSE(p.downloading());
    EXPECT_TRUE(dialog->getDateRange().isEmpty());
    const rv::RPCHistoryDataParamD& request = p.request();
    EXPECT_TRUE(request.markets.empty());
    EXPECT_TRUE(request.codes.empty());
    // Period, both times and the data code start at the largest value of their type rather than at
    // 0. Code that fills a request has to set them, and a 0 found here would mean something had
    // already written to it.
    EXPECT_EQ(request.period, std::numeric_limits<qint64>::max());
    EXPECT_EQ(request.startTime, std::numeric_limits<qint64>::max());
    EXPECT_EQ(request.endTime, std::numeric_limits<qint64>::max());
    EXPECT_EQ(request.dataCode, std::numeric_limits<int>::max());
    EXPECT_FALSE(request.incremental);
    EXPECT_EQ(request.reserved, 0);
}

// One pinned local time with the ISO dates the edits must then show: the start, the end, and the
// latest date that either edit accepts.
struct DateCase
{
    const char* now;
    const char* start;
    const char* end;
    const char* maximum;
};

TEST_F(SupplementDataDialogTest, DateEditsFollowTheClock)
{
    // The end is today, the maximum is tomorrow, and the start is tomorrow less three months. For
    // 2024-05-31 tomorrow is 06-01, which gives 03-01. For 2024-05-30 it is 05-31, and as there is
    // no 02-31 the start becomes 02-29, or 02-28 in 2023. The last two rows cross a year's end in
    // either direction.
    const DateCase cases[] = {
        {"2024-05-31T10:00:00", "2024-03-01", "2024-05-31", "2024-06-01"},
        // tomorrow less three months lands on a shorter month: its last day
        {"2024-05-30T23:59:00", "2024-02-29", "2024-05-30", "2024-05-31"},
        {"2023-05-30T08:00:00", "2023-02-28", "2023-05-30", "2023-05-31"},
        {"2024-12-31T09:30:00", "2024-10-01", "2024-12-31", "2025-01-01"},
        {"2024-01-15T00:00:00", "2023-10-16", "2024-01-15", "2024-01-16"},
    };
    for (const auto& c : cases) {
        // Pinned before open(), because the dates are worked out while the dialog is built.
        // Changing the clock later would not test them.
        pinClock(c.now);
        open();
        auto p = probe();
        EXPECT_EQ(p.startDateEdit()->text(), QString::fromLatin1(c.start)) << c.now;
        EXPECT_EQ(p.endDateEdit()->text(), QString::fromLatin1(c.end)) << c.now;
        for (auto* edit : {p.startDateEdit(), p.endDateEdit()}) {
            EXPECT_EQ(edit->maximumDate(), QDate::fromString(c.maximum, Qt::ISODate)) << c.now;
            // Only the start is compared, since a Qt input mask may go on with a semicolon and a
            // blank character.
            EXPECT_TRUE(edit->inputMask().startsWith(QStringLiteral("0000-00-00"))) << c.now;
            EXPECT_FALSE(edit->isReadOnly());
            // A new dialog stands on a preset, so the edits are disabled, though not read-only:
            // enabling them is enough to make them editable.
            EXPECT_FALSE(edit->isEnabled());
        }
        EXPECT_EQ(p.startDateEdit()->id(), DM::kSuppleStartDateEdit);
        EXPECT_EQ(p.endDateEdit()->id(), DM::kSuppleEndDateEdit);
    }
}

// enable(bool) by kind. F: follows the switch, D: always disabled, -: left as it was.
struct EnableCase
{
    int kind;
    const char* period;
    const char* mainPicker;
    const char* secondPicker;
    const char* custom;
    // For the two date edits "-" does not mean the earlier state. It means enabled when the widget
    // is idle and the custom radio is checked, and disabled otherwise. "F" ignores the custom
    // radio.
    const char* startDate;
    const char* endDate;
    // For these two buttons "-" gives the same result as "F": they follow the switch. "D" keeps
    // them disabled even when idle.
    const char* selectButtons;
    // The start button's text while a download runs. When idle, the text is the same for all rows.
    const char* runningText;
};

// The controls' states are written as one letter each, in the order of the columns above.
const EnableCase kEnableCases[] = {
    {16, "F", "F", "-", "-", "-", "-", "-", "暂停"},
    {25, "F", "-", "-", "-", "-", "-", "-", "停止"},
    {17, "F", "D", "-", "-", "-", "-", "D", "停止"},
    {2, "D", "F", "-", "F", "-", "D", "-", "暂停"},
    {5, "-", "-", "-", "-", "-", "-", "-", "停止"},
    {26, "F", "-", "-", "-", "F", "F", "-", "停止"},
    {29, "F", "-", "-", "-", "F", "F", "-", "停止"},
    {19, "F", "-", "F", "-", "-", "-", "-", "暂停"},
    {10, "F", "-", "F", "-", "-", "-", "-", "暂停"},
    {0, "F", "-", "F", "-", "-", "-", "-", "暂停"},
};

TEST_F(SupplementDataDialogTest, EnableSwitchesTheControlsOfEachKind)
{
    open();
    auto p = probe();
    CSupplementDataWidget* w = dialog->widget();
    // One dialog serves all the rows, so each round sets up the kind, the radio and the controls
    // itself and takes nothing from the round before.
    for (const auto& c : kEnableCases) {
        const QString caption =
            DM::getSuppleMentFieldName(static_cast<DM::ESuppleMentField>(c.kind));
        // Makes this caption the current one, which is where enable() gets its kind from.
        w->setDataType(caption);
        for (bool custom : {false, true}) {
            // radios of one group are unchecked by checking another
            (custom ? p.customRadio() : p.preset1())->setChecked(true);
            ASSERT_EQ(p.customRadio()->isChecked(), custom);
            for (bool on : {false, true}) {
                const std::string where = "kind " + std::to_string(c.kind) +
                                          (custom ? " custom" : " preset") +
                                          (on ? " idle" : " running");
                // Start every control in the opposite state, so "left as it was" shows.
                for (QWidget* x : std::initializer_list<QWidget*>{
                         p.periodList(), p.mainTree(), p.secondTree(), p.customRadio(),
                         p.startDateEdit(), p.endDateEdit(), p.selectAllButton(),
                         p.clearAllButton(), p.kindList(), p.stockEdit()})
                    x->setEnabled(!on);
                // Shown anew each time, because a round with enable(false) leaves it hidden, and
                // the idle case must find it shown.
                p.statusLine()->show();

                w->enable(on);

                // Turns a table letter into the expected state; base is used for "-". For kind 2
                // with on true, the period list ("D") is expected disabled, the main tree ("F")
                // enabled, and the second tree ("-") disabled, as it was set to !on just before.
                auto expect = [&](const char* rule, bool base) {
                    return rule[0] == 'F' ? on : rule[0] == 'D' ? false : base;
                };
                EXPECT_EQ(p.kindList()->isEnabled(), on) << where;
                EXPECT_EQ(p.stockEdit()->isEnabled(), on) << where;
                EXPECT_EQ(p.periodList()->isEnabled(), expect(c.period, !on)) << where;
                EXPECT_EQ(p.mainTree()->isEnabled(), expect(c.mainPicker, !on)) << where;
                EXPECT_EQ(p.secondTree()->isEnabled(), expect(c.secondPicker, !on)) << where;
                EXPECT_EQ(p.customRadio()->isEnabled(), expect(c.custom, !on)) << where;
                // The base is not !on here, although the edits were put in that state. With on
                // true and a preset checked, an edit marked "-" must end up disabled.
                EXPECT_EQ(p.startDateEdit()->isEnabled(), expect(c.startDate, on && custom))
                    << where;
                EXPECT_EQ(p.endDateEdit()->isEnabled(), expect(c.endDate, on && custom)) << where;
                EXPECT_EQ(p.selectAllButton()->isEnabled(), expect(c.selectButtons, on)) << where;
                EXPECT_EQ(p.clearAllButton()->isEnabled(), expect(c.selectButtons, on)) << where;
                EXPECT_EQ(p.startButton()->text(),
                          on ? QStringLiteral("开始") : QString::fromUtf8(c.runningText))
                    << where;
                // enable(false) is also what marks the widget as downloading; there is no separate
                // call for it in these tests.
                EXPECT_EQ(w->isDownloading(), !on) << where;
                // Running hides the status line until the first report; idle leaves it be.
                EXPECT_EQ(p.statusLine()->isVisibleTo(w), on) << where;
            }
        }
    }
}

TEST_F(SupplementDataDialogTest, EnableTakesACaptionThatIsNoKindAsKindZero)
{
    open();
    auto p = probe();
    // This text matches no caption, so the lookup of its kind fails inside enable().
    dialog->widget()->setDataType(QStringLiteral("不是数据种类"));
    // The second tree tells kind 0 from the default K-line kind: both show the same running text,
    // but the K-line kind leaves this tree alone. It is enabled first so that the change can be
    // seen.
    p.secondTree()->setEnabled(true);
    dialog->widget()->enable(false);
    EXPECT_FALSE(p.secondTree()->isEnabled());
    EXPECT_EQ(p.startButton()->text(), QStringLiteral("暂停"));
}

TEST_F(SupplementDataDialogTest, FrameCloseButtonClosesAndUnlocksTheKindList)
{
    open().show();
    ASSERT_TRUE(test::waitUntil([&] { return exposed(); }));
    // Locked first, so that the unlocking below can only come from the close.
    dialog->setDataTypeEnabled(false);
    ASSERT_FALSE(probe().kindList()->isEnabled());

    dialog->closeButton()->click();  // delivers event 5 from id 101, as a user's click does

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(probe().kindList()->isEnabled());
    EXPECT_NE(dialog->widget(), nullptr);  // closed, not deleted
}

TEST_F(SupplementDataDialogTest, ClosingARunningDownloadKeepsItsKindLocked)
{
    open().show();
    ASSERT_TRUE(test::waitUntil([&] { return exposed(); }));
    // Puts the widget in its running state directly, without pressing the start button.
    dialog->widget()->enable(false);
    ASSERT_FALSE(probe().kindList()->isEnabled());

    // The event goes straight to the handler. It still counts as handled, and the dialog still
    // closes, while a download runs.
    EXPECT_TRUE(dialog->handleEvent(UX::EVENT_BUTTON_CLICKED, UX::CBaseDialog::CLOSE_BUTTON_ID, 0, QString(), nullptr));

    EXPECT_FALSE(dialog->isVisible());
    // Compare the test above: the close unlocks the list when idle, but a running download keeps
    // it locked, so the kind cannot be changed under it.
    EXPECT_FALSE(probe().kindList()->isEnabled());
    EXPECT_TRUE(dialog->widget()->isDownloading());
}

// One event with its sender id, and the expected outcome. The closes field stands for two effects
// that go together: the dialog is hidden and the kind list is unlocked.
struct DialogEventCase
{
    int event;
    int sender;
    bool handled;
    bool closes;
};

TEST_F(SupplementDataDialogTest, HandleEventRows)
{
    // Event and sender must both match for a close. Id 101 closes with a click but not with a
    // radio event, and a click from its neighbour 102 is consumed without closing.
    const DialogEventCase cases[] = {
        {UX::EVENT_BUTTON_CLICKED, 101, true, true},
        // the widget's own buttons pass their clicks on: consumed here without effect
        {UX::EVENT_BUTTON_CLICKED, 4, true, false},
        {UX::EVENT_BUTTON_CLICKED, 5, true, false},
        {UX::EVENT_BUTTON_CLICKED, 6, true, false},
        {UX::EVENT_BUTTON_CLICKED, 0, true, false},
        {UX::EVENT_BUTTON_CLICKED, 102, true, false},
        // anything else is the base dialog's, which ends the chain unhandled
        {UX::EVENT_RADIO_TOGGLED, 101, false, false},
        {UX::EVENT_COMBOBOX_CHANGED, 10, false, false},
        {UX::EVENT_FOCUS_IN, 0, false, false},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, because a row that closes leaves it hidden with its list
        // unlocked.
        open().show();
        ASSERT_TRUE(test::waitUntil([&] { return exposed(); }));
        dialog->setDataTypeEnabled(false);
        EXPECT_EQ(dialog->handleEvent(c.event, c.sender, 0, QString(), nullptr), c.handled)
            << c.event << "/" << c.sender;
        EXPECT_EQ(dialog->isVisible(), !c.closes) << c.event << "/" << c.sender;
        // The list was locked just before, so it is enabled here only if the event closed the
        // dialog.
        EXPECT_EQ(probe().kindList()->isEnabled(), c.closes) << c.event << "/" << c.sender;
        // The text of a new dialog. enable() would have replaced it in either direction, so this
        // also shows that a click with the start button's id, 5, switched nothing.
        EXPECT_EQ(probe().startButton()->text(), QStringLiteral("补充"));
    }
}

TEST_F(SupplementDataDialogTest, CreateUiAgainKeepsTheOneWidget)
{
    CSupplementDataDialog& d = open();
    CSupplementDataWidget* first = d.widget();
    // The registry is shared by all widgets and is read under its mutex. The lambda gives the lock
    // a scope of its own, so it is released before createUi() runs.
    const int alive = [] {
        boost::lock_guard<boost::recursive_mutex> lock(CSupplementDataWidget::s_mutex);
        return CSupplementDataWidget::s_aliveWidgets.size();
    }();
    // The dialog already has its widget from construction, so this second call must find it and
    // add nothing.
    d.createUi();
    EXPECT_EQ(d.widget(), first);
    EXPECT_EQ(d.innerWidget(), first);
    EXPECT_EQ(d.findChildren<CSupplementDataWidget*>().size(), 1);
    boost::lock_guard<boost::recursive_mutex> lock(CSupplementDataWidget::s_mutex);
    // Compared with the earlier count rather than with 1, so widgets living elsewhere do not
    // matter.
    EXPECT_EQ(CSupplementDataWidget::s_aliveWidgets.size(), alive);
}

TEST_F(SupplementDataDialogTest, WidgetLeavesTheRegistryWhenDestroyed)
{
    open();
    // After the reset this pointer is dangling. It serves just as a key for the lookup and must
    // not be dereferenced.
    const CSupplementDataWidget* w = dialog->widget();
    EXPECT_TRUE(w->iAmAlive());
    dialog.reset();
    boost::lock_guard<boost::recursive_mutex> lock(CSupplementDataWidget::s_mutex);
    EXPECT_FALSE(CSupplementDataWidget::s_aliveWidgets.contains(w));
}

TEST_F(SupplementDataDialogTest, SetDataTypeOffersOnlyThatCaptionAndForgetsTheRange)
{
    open();
    auto p = probe();
    // The probe hands out a reference, so this writes the widget's stored range, which the dialog
    // then reads back.
    p.rangeText() = QStringLiteral("2020-01-02_2020-03-04");
    EXPECT_EQ(dialog->getDateRange(), QStringLiteral("2020-01-02_2020-03-04"));

    dialog->setDataType(QStringLiteral("宏观经济指标"));
    // The fifteen entries are replaced, not added to, and the caption given need not have been
    // among them.
    EXPECT_EQ(comboItems(p.kindList()), QStringList({"宏观经济指标"}));
    EXPECT_EQ(p.kindList()->currentText(), QStringLiteral("宏观经济指标"));
    EXPECT_EQ(p.kindList()->currentIndex(), 0);
    EXPECT_FALSE(p.kindList()->itemData(0).isValid());
    // The range belonged to the previous kind, so changing the kind clears it.
    EXPECT_TRUE(dialog->getDateRange().isEmpty());

    // Any text goes, even one that is no caption.
    dialog->setDataType(QStringLiteral("多因子数据"));
    EXPECT_EQ(comboItems(p.kindList()), QStringList({"多因子数据"}));
}

TEST_F(SupplementDataDialogTest, SetDataTypeShowSelectsByExactCaption)
{
    open();
    auto p = probe();
    CSupplementDataWidget* w = dialog->widget();
    struct ShowCase
    {
        const char* caption;
        int index;
    };
    // Index -1 is Qt's value for no selection. The row before the first miss selects index 0, so
    // that miss also shows that an unmatched caption clears the selection instead of leaving the
    // old one.
    const ShowCase cases[] = {
        {"财务数据", 1}, {"港股资金流向数据", 14},
        {"K线数据", 0},  {"宏观经济指标", -1},  // a kind the list does not offer
        {"k线数据", -1},                        // case counts
        {"K线", -1},                            // no partial match
        {"", -1},
    };
    for (const auto& c : cases) {
        w->setDataTypeShow(QString::fromUtf8(c.caption));
        EXPECT_EQ(p.kindList()->currentIndex(), c.index) << c.caption;
        // Unlike setDataType(), this call selects within the list and never changes its entries.
        EXPECT_EQ(p.kindList()->count(), 15);
    }
}

TEST_F(SupplementDataDialogTest, SetDataTypeEnabledLocksAndUnlocksTheKindList)
{
    open();
    dialog->setDataTypeEnabled(false);
    EXPECT_FALSE(probe().kindList()->isEnabled());
    dialog->setDataTypeEnabled(true);
    EXPECT_TRUE(probe().kindList()->isEnabled());
    // The widget's own method has the same effect as the dialog's.
    dialog->widget()->setDataTypeEnabled(false);
    EXPECT_FALSE(probe().kindList()->isEnabled());
}

}  // namespace

namespace {

TEST_F(SupplementDataDialogTest, LatestTradingDayIsTheClockInWholeSecondsTimesAMillion)
{
    pinClock("2024-05-31T10:00:00");
    open();
    CSupplementDataWidget* w = dialog->widget();
    // Integer division drops the milliseconds before the multiplication, so the result is in
    // microseconds but always a whole second. 5999 ms would give 5 and then 5000000. The order of
    // the two operations matters.
    const qint64 expected = localMs("2024-05-31T10:00:00") / 1000 * 1000000;
    EXPECT_EQ(w->getMarketsLatestTradingDay({}), expected);
    // The same value as for an empty list: the markets passed in do not change the answer.
    EXPECT_EQ(w->getMarketsLatestTradingDay({QStringLiteral("SH"), QStringLiteral("SZ")}),
              expected);

    // The last millisecond of the same second, so the expected value stays the same. Rounding to
    // the nearest second would fail here.
    const qint64 withMs = localMs("2024-05-31T10:00:00") + 999;
    utils::setNowForTest([withMs] { return withMs; });
    EXPECT_EQ(w->getMarketsLatestTradingDay({QStringLiteral("IF")}), expected);
}

}  // namespace
