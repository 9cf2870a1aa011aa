#include <gtest/gtest.h>

#include <QTest>

#include "client/CStockTreeWidget.h"
#include "tests/support/DataCentreWidgetFixture.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"

namespace {

using test::DataCentreWidgetTest;

// Returns the captions in list order, so a comparison also fails on a wrong order.
QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

const QStringList kBars = {"日线数据", "5分钟数据", "1分钟数据"};
const QStringList kAdvanced = {"日线高级数据", "5分钟高级数据", "1分钟高级数据", "分笔高级数据"};
const QStringList kStandard = {"最近1周", "最近1月", "全部"};
const QStringList kTicks = {"最近1天", "最近10天", "最近20天"};  // tick limit 20
const QStringList kNone;

// The values double as indexes in failure messages: "tree 2" means BOND.
enum Tree { MAIN, SECOND, BOND, CONTRACT, MACRO, FUND };

// What the user sees once a kind is chosen.
struct PanelCase
{
    // UTF-8 text, which has to go through fromUtf8 before it is compared with a widget's text.
    const char* caption;
    bool listed;  // in the kind list (else fixed through setDataType)
    Tree tree;    // the one tree shown
    bool treeEnabled;
    bool periodShown;     // period list (and, unless advanced, its label)
    QStringList periods;  // items of the period list when shown
    bool periodEnabled;
    // Kept apart from the buttons because the two can differ: the macro and fund rows switch the
    // edit off but leave select all and clear all on.
    bool editEnabled;     // the instrument edit
    bool buttonsEnabled;  // select all, clear all
    bool pickEnabled;
    bool greyed;  // select all, clear all and pick in the grey colours
    bool endDateShown;
    QStringList presets;  // captions of the shown presets; empty: left as they were
    int capitalBoxes;     // shown boxes of each group
    int factorBoxes;
};

// Joins the dialog fixture with the table, so every row gets a newly built fixture.
class KindPanelTest : public DataCentreWidgetTest, public ::testing::WithParamInterface<PanelCase>
{
};

QWidget* treeOf(const DM::CSupplementDataWidgetProbe& p, Tree t)
{
    // There is no default branch, so a compiler that warns about missing enum values can point out
    // a tree added later; the return after the switch serves values outside the enum.
    switch (t) {
        case MAIN:
            return p.mainTree();
        case SECOND:
            return p.secondTree();
        case BOND:
            return p.bondTree();
        case CONTRACT:
            return p.contractTree();
        case MACRO:
            return p.macroWidget();
        case FUND:
            return p.fundWidget();
    }
    return nullptr;
}

// A box counts only if it is really on screen: isVisible() is also false when a parent is hidden,
// so the dialog has to be open before this is called.
int shownBoxes(const UX::CCheckBox* const* boxes, size_t n)
{
    int shown = 0;
    for (size_t i = 0; i < n; ++i)
        shown += boxes[i]->isVisible() ? 1 : 0;
    return shown;
}

TEST_P(KindPanelTest, ShowsItsOwnPanel)
{
    // The order matters: open the dialog, pass through the advanced kind, then choose the kind
    // under test. Coming from a panel with a disabled tree and greyed buttons shows that the new
    // kind sets every state itself.
    const PanelCase& c = GetParam();
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    // Start from another panel, so nothing is left as the new dialog laid it out.
    ASSERT_TRUE(chooseKind(QStringLiteral("高级数据")));
    if (c.listed)
        ASSERT_TRUE(chooseKind(QString::fromUtf8(c.caption)));
    else
        fixKind(QString::fromUtf8(c.caption));
    // If the switch did not take place, all later checks would describe the wrong panel, so the
    // test stops here.
    ASSERT_EQ(p.kindList()->currentText(), QString::fromUtf8(c.caption));

    // Goes through all six trees, so it also fails if the previous kind's tree is left visible
    // beside the new one.
    for (Tree t : {MAIN, SECOND, BOND, CONTRACT, MACRO, FUND})
        EXPECT_EQ(treeOf(p, t)->isVisible(), t == c.tree) << "tree " << t;
    EXPECT_EQ(treeOf(p, c.tree)->isEnabled(), c.treeEnabled);

    EXPECT_EQ(p.periodList()->isVisible(), c.periodShown);
    // Items and enabled state of a hidden list are not compared, which is why rows without periods
    // can leave them at empty and false.
    if (c.periodShown) {
        EXPECT_EQ(comboItems(p.periodList()), c.periods);
        EXPECT_EQ(p.periodList()->isEnabled(), c.periodEnabled);
    }
    // The advanced kind shows its period list without the label.
    EXPECT_EQ(p.periodLabel()->isVisible(), c.periodShown && c.periods == kBars);
    EXPECT_EQ(p.stockEdit()->isEnabled(), c.editEnabled);
    EXPECT_EQ(p.selectAllButton()->isEnabled(), c.buttonsEnabled);
    EXPECT_EQ(p.clearAllButton()->isEnabled(), c.buttonsEnabled);
    EXPECT_TRUE(p.selectAllButton()->isVisible());
    EXPECT_EQ(p.pickButton()->isEnabled(), c.pickEnabled);
    // The greyed state is recognised by the whole colour set: one shared background name in the
    // first three places and the disabled colour in the last.
    const UX::CButtonColor grey(
        QStringLiteral("clr_btn_background_color"), QStringLiteral("clr_btn_background_color"),
        QStringLiteral("clr_btn_background_color"), QStringLiteral("clr_disable_color"));
    // The casts give the three button types a common base pointer, which the initialiser list
    // needs to have one element type.
    for (const UX::CPushButton* b : {static_cast<UX::CPushButton*>(p.selectAllButton()),
                                     static_cast<UX::CPushButton*>(p.clearAllButton()),
                                     static_cast<UX::CPushButton*>(p.pickButton())})
        EXPECT_EQ(b->buttonColor() == grey, c.greyed) << b->text().toStdString();
    EXPECT_EQ(p.endDateEdit()->isVisible(), c.endDateShown);

    // An empty list in the row skips the comparison, because such a kind leaves the captions of
    // the previous one in place.
    if (!c.presets.isEmpty()) {
        const UX::CRadioButton* radios[] = {p.preset1(), p.preset2(), p.preset3()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(radios[i]->isVisible());
            EXPECT_EQ(radios[i]->text(), c.presets.at(i));
        }
    }
    // The numbers 2, 16 and 6 are the sizes of the arrays and must match what the probe returns.
    // The finance boxes are expected hidden for every row, including the finance kind.
    EXPECT_EQ(shownBoxes(p.capitalBoxes().data(), 2), c.capitalBoxes);
    EXPECT_EQ(shownBoxes(p.factorBoxes().data(), 16), c.factorBoxes);
    EXPECT_EQ(shownBoxes(p.financeBoxes().data(), 6), 0);
}

// Kinds whose lists are downloaded whole: the main picker shows, disabled and greyed.
PanelCase wholeList(const char* caption, bool listed = true)
{
    // In the order of the fields: the main tree is shown but disabled, there is no period list,
    // the edit and all three buttons are off and greyed, the end date is shown, the standard
    // presets apply and no boxes appear. Only the caption and the way the kind is reached vary.
    return PanelCase{caption, listed, MAIN, false, false,     {}, false, false,
                     false,   false,  true, true,  kStandard, 0,  0};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindPanelTest,
    ::testing::Values(PanelCase{"K线数据", true, MAIN, true, true, kBars, true, true, true, true,
                                false, true, kStandard, 0, 0},
                      PanelCase{"财务数据", true, SECOND, true, false, kNone, false, true, true,
                                true, false, true, kStandard, 0, 0},
                      wholeList("除权数据"),
                      PanelCase{"分笔成交数据", true, MAIN, true, false, kNone, false, true, true,
                                true, false, false, kTicks, 0, 0},
                      wholeList("板块成份股"), wholeList("行业成份股"),
                      PanelCase{"高级数据", true, MAIN, false, true, kAdvanced, true, false, false,
                                false, true, true, kStandard, 0, 0},
                      PanelCase{"龙虎榜数据", true, SECOND, true, false, kNone, false, true, true,
                                true, false, true, kStandard, 0, 0},
                      wholeList("过期合约列表"), wholeList("历史主力合约"),
                      wholeList("ETF申赎清单"),
                      PanelCase{"过期合约K线", true, CONTRACT, true, true, kBars, true, true, true,
                                true, false, true, kStandard, 0, 0},
                      PanelCase{"融资融券", true, SECOND, true, false, kNone, false, true, true,
                                true, false, true, kStandard, 0, 0},
                      wholeList("全部板块"),
                      PanelCase{"港股资金流向数据", true, SECOND, true, false, kNone, false, true,
                                true, true, false, true, kStandard, 2, 0},
                      // Kinds the host fixes by caption.
                      PanelCase{"宏观经济指标", false, MACRO, true, false, kNone, false, false,
                                true, false, false, true, kStandard, 0, 0},
                      PanelCase{"分级基金数据", false, FUND, true, false, kNone, false, false, true,
                                false, false, true, kStandard, 0, 0},
                      PanelCase{"换手率", false, SECOND, true, false, kNone, false, true, true,
                                true, false, true, kNone, 0, 0},
                      PanelCase{"债券基本信息", false, BOND, true, false, kNone, false, true, true,
                                true, false, true, kNone, 0, 0},
                      PanelCase{"多因子数据", false, SECOND, true, false, kNone, false, true, true,
                                true, false, true, kNone, 0, 16},
                      wholeList("私募基金基础信息", false)),
    [](const ::testing::TestParamInfo<PanelCase>& i) { return std::to_string(i.index); });

TEST_F(DataCentreWidgetTest, KLineAfterAdvancedRefillsThePeriodsAndChecksAll)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("高级数据")));
    // Confirms the starting point; without a disabled tree here, the check for an enabled one
    // below would prove nothing.
    EXPECT_FALSE(p.mainTree()->isEnabled());
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    // The advanced kind had filled the same list with its four items, so they must be gone, not
    // merely extended.
    EXPECT_EQ(comboItems(p.periodList()), kBars);
    EXPECT_TRUE(p.periodList()->isEnabled());
    EXPECT_TRUE(p.mainTree()->isEnabled());
    EXPECT_TRUE(p.stockEdit()->isEnabled());
    // No radio was toggled at this list position: the last preset is checked.
    EXPECT_TRUE(p.preset3()->isChecked());
    EXPECT_EQ(p.preset3()->text(), QStringLiteral("全部"));
    EXPECT_TRUE(p.statusLine()->fullText().isEmpty());
}

TEST_F(DataCentreWidgetTest, RadioMemoryIsKeptPerListPosition)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    p.preset2()->click();  // the user checks "最近1月"
    EXPECT_EQ(p.radioMemory().value(0, -1), DM::kSupplePreset2Radio);
    ASSERT_TRUE(chooseKind(QStringLiteral("龙虎榜数据")));
    EXPECT_TRUE(p.preset3()->isChecked());
    p.incrementalRadio()->click();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    EXPECT_TRUE(p.preset2()->isChecked());
    ASSERT_TRUE(chooseKind(QStringLiteral("龙虎榜数据")));
    EXPECT_TRUE(p.incrementalRadio()->isChecked());
    // Another position with the same kind of panel has its own memory.
    ASSERT_TRUE(chooseKind(QStringLiteral("融资融券")));
    EXPECT_TRUE(p.preset3()->isChecked());
}

TEST_F(DataCentreWidgetTest, TicksWithTheCustomRangeKeepTheEndDateOff)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("分笔成交数据")));
    p.customRadio()->click();
    EXPECT_TRUE(p.startDateEdit()->isEnabled());
    EXPECT_FALSE(p.endDateEdit()->isEnabled());
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    p.customRadio()->click();
    EXPECT_TRUE(p.endDateEdit()->isEnabled());
    // Back at the tick kind's position the custom range is remembered; its end stays off.
    ASSERT_TRUE(chooseKind(QStringLiteral("分笔成交数据")));
    EXPECT_TRUE(p.customRadio()->isChecked());
    EXPECT_TRUE(p.startDateEdit()->isEnabled());
    EXPECT_FALSE(p.endDateEdit()->isEnabled());
    EXPECT_FALSE(p.endDateEdit()->isVisible());
    p.preset1()->click();
    EXPECT_FALSE(p.startDateEdit()->isEnabled());
    EXPECT_EQ(p.radioMemory().value(3, -1), DM::kSupplePreset1Radio);
}

TEST_F(DataCentreWidgetTest, WholeListKindKeepsTheStatusLine)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    // The text is set by hand to stand for the message of a finished download, so no download is
    // needed.
    p.statusLine()->setText(QStringLiteral("下载完成!"));
    ASSERT_TRUE(chooseKind(QStringLiteral("除权数据")));
    // Choosing a whole-list kind leaves the message alone, whereas the K-line kind chosen next
    // clears it.
    EXPECT_EQ(p.statusLine()->fullText(), QStringLiteral("下载完成!"));
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    EXPECT_TRUE(p.statusLine()->fullText().isEmpty());
    // The grey colours do not stay with the buttons of the next kind.
    EXPECT_EQ(p.selectAllButton()->buttonColor(), UX::CButtonColor::defaultColors());
}

TEST_F(DataCentreWidgetTest, PeriodChangeRelabelsFromTheAccountLimit)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("K线数据")));
    ASSERT_TRUE(choosePeriod(QStringLiteral("1分钟数据")));
    // The third preset carries the full limit and the second one half of it: 300 gives 150, and
    // below 250 gives 125.
    EXPECT_EQ(p.preset2()->text(), QStringLiteral("最近150天"));
    EXPECT_EQ(p.preset3()->text(), QStringLiteral("最近300天"));
    ASSERT_TRUE(choosePeriod(QStringLiteral("5分钟数据")));  // limit 100, raised to 250
    EXPECT_EQ(p.preset2()->text(), QStringLiteral("最近125天"));
    EXPECT_EQ(p.preset3()->text(), QStringLiteral("最近250天"));
    // The daily period shares the daily kind's caption and so its presets.
    ASSERT_TRUE(choosePeriod(QStringLiteral("日线数据")));
    // Back on daily bars, the caption must return from a number of days to the unlimited one, so
    // the relabelling works in both directions.
    EXPECT_EQ(p.preset3()->text(), QStringLiteral("全部"));
    EXPECT_TRUE(p.customRadio()->isEnabled());
}

TEST_F(DataCentreWidgetTest, AdvancedPeriodsCarryTheirOwnPeriod)
{
    open();
    const DM::CSupplementDataWidgetProbe p = probe();
    ASSERT_TRUE(chooseKind(QStringLiteral("高级数据")));
    // Seconds per bar in the order of the advanced period list: a day, five minutes, one minute,
    // and 0 for ticks, which have no fixed length. The loop runs over the list's items, so this
    // array needs an entry for each of them.
    const int seconds[] = {86400, 300, 60, 0};
    for (int i = 0; i < p.periodList()->count(); ++i) {
        // The item is selected first because the lookup below uses the list's current text as its
        // key.
        p.periodList()->setCurrentIndex(i);
        // The fallback is -1 and not 0, since 0 is the valid period of the tick item and would
        // hide a missing entry.
        EXPECT_EQ(p.rangePeriods().value(p.periodList()->currentText(), -1), seconds[i])
            << p.periodList()->currentText().toStdString();
    }
}

}  // namespace
