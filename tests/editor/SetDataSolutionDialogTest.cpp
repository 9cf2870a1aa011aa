/*
 * Drives the rule-editing dialog through its own widgets and checks what each data type shows and
 * what rule comes out. The fixture writes a fund table, then builds the dialog, whose inner
 * controls the tests reach through a probe. A test picks a data type, makes choices in pickers,
 * edits and radios, and compares the rule from getSolutionData(), the code from exec() or the
 * recorded message boxes. Pickers keep their checks when the type changes, so a rule depends on
 * the type current when it is read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "client/TimeSeq.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "tests/editor/RuleWords.h"
#include "tests/support/DataCentreInstruments.h"
#include "tests/support/ItemViewClick.h"
#include "tests/support/PlatformSeams.h"
#include "tests/support/SetDataSolutionDialogProbe.h"
#include "ux/CBaseWidget.h"
#include "ux/EventId.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMessageBox.h"
#include "ux/CPushButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"

using DM::CSetDataSolutionDialog;

namespace {

using test::kFund;
using test::kIndex;
using test::kStock;
using test::MarketList;

// The fund's key in fundMap() and the text of its tree row: code, one blank, name, as in the first
// two columns that writeFunds() writes.
const QString kFundA = QStringLiteral("150001 甲");

QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

// Void because ASSERT_TRUE returns without a value. The local QFile is flushed and closed on
// return, so the table is complete on disk before the dialog is built.
void writeFunds(const QString& dir)
{
    QFile f(dir + QStringLiteral("/structuredFund.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last three columns are mother fund, A share and B share with a market suffix; 161001.SZ
    // later becomes code 161001 under market SZ.
    f.write("\"基金代码\",\"基金名称\",\"母基金\",\"A份额\",\"B份额\"\n"
            "\"150001\",\"甲\",\"161001.SZ\",\"150001.SZ\",\"150002.SZ\"\n");
}

// The members are public because the lambdas in WaysOut reach them through a RuleEditor&, which
// C++ would refuse for protected members in the derived test classes.
class RuleEditor : public ::testing::Test
{
public:
    RuleEditor()
    {
        // The fund file has to exist before the next line, since a new dialog's fundMap() already
        // holds its row. That is why the dialog is made in the body and not in an initialiser.
        writeFunds(dirs.indexDir());
        dialog = std::make_unique<CSetDataSolutionDialog>(nullptr);
    }

    DM::CSetDataSolutionDialogProbe probe() const { return DM::CSetDataSolutionDialogProbe(dialog.get()); }

    // The combo reports every change of its index, as when the user picks an item.
    void selectType(int type)
    {
        UX::CComboBox* combo = probe().typeCombo();
        // Looks the row up by its data, because row and type part after type 3: type 4 is not
        // offered, so type 5 sits in row 4. A type that is not found gives -1, which clears the
        // selection.
        combo->setCurrentIndex(combo->findData(type));
    }

    // isVisibleTo() asks whether the widget would be visible once the dialog is, so the answer
    // holds without show(). A null widget counts as not shown.
    bool shown(const QWidget* w) const { return w && w->isVisibleTo(dialog.get()); }

    UX::CPushButton* button(CSetDataSolutionDialog::EControlId id) const
    {
        return probe().button(id);
    }

    // Checks the market's own node, and its children follow: SF then gives rb2105 and rb2109, SZ
    // the category words.
    void checkMarket(DM::CStockTreeWidget* picker, const char* key)
    {
        picker->marketItem(QLatin1String(key))->setCheckState(Qt::Checked);
    }

    // Members are built in this order and destroyed in reverse, so the first three are in place
    // before the dialog exists and outlive it.
    test::CDataCentreInstruments instruments;
    test::ScopedConfigDirs dirs;
    UX::CMessageBoxRecorder boxes;
    std::unique_ptr<CSetDataSolutionDialog> dialog;
};

TEST_F(RuleEditor, NewDialog)
{
    const auto p = probe();
    EXPECT_EQ(dialog->title(), QStringLiteral("方案设置"));
    EXPECT_EQ(dialog->minimumSize(), QSize(700, 500));
    EXPECT_EQ(comboTexts(p.typeCombo()),
              (QStringList{"K线数据", "分笔数据", "财务数据", "除权数据", "板块成分股", "行业成分股",
                           "内外盘数据", "分级基金", "龙虎榜数据", "港股资金流向统计数据", "两融数据"}));
    EXPECT_EQ(dialog->getDataType(), 0);
    for (int id = DM::DATE_RANGE_LAST_DAY; id <= DM::DATE_RANGE_CUSTOM; ++id) {
        EXPECT_TRUE(shown(p.radio(id))) << id;
        EXPECT_TRUE(p.radio(id)->isEnabled()) << id;
        EXPECT_EQ(p.radio(id)->text(), DM::getDateRangeName(id));
    }
    EXPECT_TRUE(p.radio(DM::DATE_RANGE_LAST_DAY)->isChecked());
    EXPECT_EQ(dialog->getDateRangeType(), DM::DATE_RANGE_LAST_DAY);
    EXPECT_TRUE(shown(p.mainPicker()));
    EXPECT_TRUE(p.mainPicker()->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(p.financePicker()), static_cast<QWidget*>(p.listPicker()),
                       static_cast<QWidget*>(p.sectorPicker()), static_cast<QWidget*>(p.marginPicker()),
                       static_cast<QWidget*>(p.fundWidget())})
        EXPECT_FALSE(shown(w));
    EXPECT_EQ(p.sectorPicker()->customMarkets(), QStringList{"WI"});
    EXPECT_TRUE(p.periodCombo()->isEnabled());
    EXPECT_EQ(comboTexts(p.periodCombo()),
              (QStringList{"日线数据", "新日线数据", "5分钟数据", "1分钟数据"}));
    EXPECT_EQ(p.periodCombo()->currentData().toInt(), 86400);
    EXPECT_TRUE(shown(p.startDate()));
    EXPECT_TRUE(shown(p.endDate()));
    EXPECT_FALSE(p.startDate()->isEnabled());
    EXPECT_FALSE(p.endDate()->isEnabled());
    EXPECT_EQ(p.startDate()->inputMask(), QStringLiteral("0000-00-00"));
    // The default start counts back from tomorrow, not from today: on 2024-03-04 it is 2023-12-05,
    // while the end is 2024-03-04.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    EXPECT_EQ(p.startDate()->date(), tomorrow.addMonths(-3));
    EXPECT_EQ(p.endDate()->date(), QDate::currentDate());
    EXPECT_EQ(p.startDate()->maximumDate(), tomorrow);
    ASSERT_EQ(p.financeBoxes().size(), 6);
    for (auto* box : p.financeBoxes())
        EXPECT_FALSE(shown(box));
    EXPECT_EQ(p.financeBoxes().at(5)->text(), QStringLiteral("股东类数据"));
    EXPECT_TRUE(p.selectButton()->isEnabled());
    EXPECT_TRUE(p.codeEdit()->text().isEmpty());
    ASSERT_EQ(p.fundModel()->rowCount(), 1);
    EXPECT_EQ(p.fundModel()->item(0)->text(), QStringLiteral("分级基金"));
    EXPECT_EQ(p.fundModel()->item(0)->checkState(), Qt::Checked);
    EXPECT_NE(dynamic_cast<DM::CSuppleDialogTreeItem*>(p.fundModel()->item(0)), nullptr);
    // The file's fund is known to the dialog but not yet in its tree, which holds just the root
    // row; funds enter through slotSelectItems().
    EXPECT_EQ(p.fundMap().keys(), QStringList{kFundA});
    EXPECT_TRUE(p.fundList().isEmpty());
    for (auto id : {CSetDataSolutionDialog::kIdConfirmButton, CSetDataSolutionDialog::kIdCancelButton,
                    CSetDataSolutionDialog::kIdCheckAllButton,
                    CSetDataSolutionDialog::kIdUncheckAllButton, CSetDataSolutionDialog::kIdSelectButton})
        EXPECT_NE(button(id), nullptr) << id;
}

// Each value is the index of its widget in the pickers array of the next test, so the two orders
// must stay the same.
enum EShown { MAIN, FINANCE, SECTOR, FUND, LIST, MARGIN };

// Each data type's controls, after the user picks it in the type combo.
TEST_F(RuleEditor, ControlsPerDataType)
{
    const QStringList day{"日线数据", "新日线数据", "5分钟数据", "1分钟数据"};
    const QStringList advanced{"日线数据", "5分钟数据", "1分钟数据", "分笔数据"};
    struct Case
    {
        int type;
        EShown picker;
        bool mainEnabled;
        // Ids of the ranges the type offers, in ascending order. The first is the one the dialog
        // selects when the type is picked: 3 for type 2, 1 for type 3.
        QList<int> radios;
        bool financeBoxes;
        bool periodEnabled;
        bool select;
        QStringList periods;
    } const cases[] = {
        {0, MAIN, true, {0, 1, 2, 3, 4, 5, 6, 7}, false, true, true, day},
        {1, MAIN, true, {0, 1, 2, 5}, false, false, true, day},
        {2, FINANCE, false, {3, 4, 5, 6, 7}, true, true, true, day},
        {3, MAIN, false, {1, 5}, false, false, false, day},
        {5, SECTOR, false, {3, 4, 5, 6, 7}, false, false, false, day},
        {6, MAIN, false, {1, 5}, false, false, false, day},
        {7, MAIN, true, {3, 4, 5, 6, 7}, false, true, false, advanced},
        {8, FUND, false, {3, 4, 5, 6, 7}, false, false, false, day},
        {9, LIST, false, {1, 5}, false, false, false, day},
        {10, LIST, false, {1, 5}, false, false, false, day},
        {11, MARGIN, false, {1, 5}, false, false, true, day},
    };
    const auto p = probe();
    const QWidget* pickers[] = {p.mainPicker(), p.financePicker(), p.sectorPicker(),
                                p.fundWidget(), p.listPicker(),    p.marginPicker()};
    for (const Case& c : cases) {
        // Going through type 0 gives every case the same start, so its expectations do not hang on
        // the case before it.
        selectType(0);
        selectType(c.type);
        ASSERT_EQ(dialog->getDataType(), c.type);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(pickers[i]), i == c.picker) << c.type << " picker " << i;
        // Shown and enabled are separate: types 3 and 6 take no instruments, yet show the main
        // picker, disabled.
        EXPECT_EQ(p.mainPicker()->isEnabled(), c.mainEnabled) << c.type;
        EXPECT_EQ(p.financePicker()->isEnabled(), c.type == 2) << c.type;
        EXPECT_EQ(p.marginPicker()->isEnabled(), c.type == 11) << c.type;
        for (int id = DM::DATE_RANGE_LAST_DAY; id <= DM::DATE_RANGE_CUSTOM; ++id) {
            EXPECT_EQ(shown(p.radio(id)), c.radios.contains(id)) << c.type << " radio " << id;
            EXPECT_EQ(p.radio(id)->isEnabled(), c.radios.contains(id)) << c.type << " radio " << id;
        }
        EXPECT_EQ(dialog->getDateRangeType(), c.radios.first()) << c.type;
        // The date edits belong to the custom range, id 7. Type 1 offers 0, 1, 2 and 5, so they
        // vanish; type 7 offers it, so they appear, but stay disabled until that radio is chosen.
        EXPECT_EQ(shown(p.startDate()), c.radios.contains(7)) << c.type;
        EXPECT_EQ(shown(p.endDate()), c.radios.contains(7)) << c.type;
        EXPECT_FALSE(p.startDate()->isEnabled()) << c.type;
        for (auto* box : p.financeBoxes())
            EXPECT_EQ(shown(box), c.financeBoxes) << c.type;
        // The period combo gives way to the finance boxes. For type 2 it is hidden but still
        // enabled, and its 86400 still goes into the rule.
        EXPECT_EQ(shown(p.periodCombo()), !c.financeBoxes) << c.type;
        EXPECT_EQ(shown(p.periodLabel()), !c.financeBoxes) << c.type;
        EXPECT_EQ(p.periodCombo()->isEnabled(), c.periodEnabled) << c.type;
        EXPECT_EQ(comboTexts(p.periodCombo()), c.periods) << c.type;
        EXPECT_EQ(p.selectButton()->isEnabled(), c.select) << c.type;
    }
}

TEST_F(RuleEditor, CustomRadioEnablesTheDates)
{
    dialog->show();
    const auto p = probe();
    QTest::mouseClick(p.radio(DM::DATE_RANGE_CUSTOM), Qt::LeftButton);
    EXPECT_EQ(dialog->getDateRangeType(), DM::DATE_RANGE_CUSTOM);
    EXPECT_TRUE(p.startDate()->isEnabled());
    EXPECT_TRUE(p.endDate()->isEnabled());
    QTest::mouseClick(p.radio(DM::DATE_RANGE_LAST_MONTH), Qt::LeftButton);
    EXPECT_EQ(dialog->getDateRangeType(), DM::DATE_RANGE_LAST_MONTH);
    EXPECT_FALSE(p.startDate()->isEnabled());
}

// Every way out of exec(): only "确认" with a valid rule gives 0.
TEST_F(RuleEditor, WaysOut)
{
    // act runs inside the dialog's own event loop, code is what exec() must then return, and
    // boxTexts lists the message boxes in order; an empty list means that none may appear.
    struct Case
    {
        const char* name;
        std::function<void(RuleEditor&)> act;
        int code;
        QStringList boxTexts;
    } const cases[] = {
        {"confirm a valid rule",
         [](RuleEditor& t) {
             t.checkMarket(t.probe().mainPicker(), "SF");
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdConfirmButton), Qt::LeftButton);
         },
         0, {}},
        {"confirm nothing, then cancel",
         [](RuleEditor& t) {
             // A refused confirm leaves the dialog open, so the same action has to cancel it to
             // end exec().
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdConfirmButton), Qt::LeftButton);
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdCancelButton), Qt::LeftButton);
         },
         1, {"请选择品种"}},
        {"confirm no sector market, then cancel",
         [](RuleEditor& t) {
             t.selectType(5);
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdConfirmButton), Qt::LeftButton);
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdCancelButton), Qt::LeftButton);
         },
         1, {"请选择数据源"}},
        {"cancel with a valid rule",
         [](RuleEditor& t) {
             t.checkMarket(t.probe().mainPicker(), "SF");
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdCancelButton), Qt::LeftButton);
         },
         1, {}},
        {"escape", [](RuleEditor& t) { QTest::keyClick(t.dialog.get(), Qt::Key_Escape); }, 1, {}},
        {"frame close button",
         [](RuleEditor& t) { QTest::mouseClick(t.dialog->closeButton(), Qt::LeftButton); }, 1, {}},
        {"close event", [](RuleEditor& t) { t.dialog->close(); }, 1, {}},
        {"reject", [](RuleEditor& t) { t.dialog->reject(); }, 1, {}},
        {"hidden", [](RuleEditor& t) { t.dialog->hide(); }, 1, {}},
        {"type without instruments confirmed",
         [](RuleEditor& t) {
             // Type 6 takes no instruments, so a confirm with nothing picked is a valid rule.
             t.selectType(6);
             QTest::mouseClick(t.button(CSetDataSolutionDialog::kIdConfirmButton), Qt::LeftButton);
         },
         0, {}},
    };
    for (const Case& c : cases) {
        // One dialog serves all cases, so what the last one left must go: SF still checked would
        // turn "confirm nothing" into a valid rule. clear() spares the sector picker, but no case
        // checks anything there.
        dialog->clear();
        selectType(0);
        boxes.clear();
        // Queued before exec(), because exec() blocks; the zero timer fires once its event loop
        // runs. The captured references stay valid, as exec() returns within this pass of the
        // loop.
        QTimer::singleShot(0, dialog.get(), [&] { c.act(*this); });
        // Ends a dialog that no action closed, so a fault fails instead of hanging.
        QTimer guard;
        // 99 is no case's expected code, so a guard that fires shows up as a mismatch. Its
        // destructor stops the timer before the next case.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, dialog.get(), [this] { dialog->done(99); });
        guard.start(20000);
        EXPECT_EQ(dialog->exec(), c.code) << c.name;
        QStringList texts;
        for (const auto& box : boxes.boxes()) {
            EXPECT_EQ(box.title, QStringLiteral("提示")) << c.name;
            EXPECT_EQ(box.parent, dialog.get()) << c.name;
            texts.append(box.text);
        }
        EXPECT_EQ(texts, c.boxTexts) << c.name;
    }
}

// A custom date that is no calendar date is refused; the dialog stays open with its choices.
TEST_F(RuleEditor, InvalidCustomDateIsRefused)
{
    const auto p = probe();
    dialog->show();
    checkMarket(p.mainPicker(), "SF");
    QTest::mouseClick(p.radio(DM::DATE_RANGE_CUSTOM), Qt::LeftButton);
    // Both texts fit the input mask 0000-00-00, which checks digits and not the calendar: February
    // 2024 has 29 days, and month 0 does not exist.
    for (const char* bad : {"2024-02-31", "0000-00-00"}) {
        boxes.clear();
        p.startDate()->setText(QLatin1String(bad));
        QTest::mouseClick(button(CSetDataSolutionDialog::kIdConfirmButton), Qt::LeftButton);
        ASSERT_EQ(boxes.boxes().size(), 1) << bad;
        EXPECT_EQ(boxes.boxes().at(0).title, QStringLiteral("提示"));
        EXPECT_EQ(boxes.boxes().at(0).text, QStringLiteral("请注意起始时间合法性"));
        EXPECT_TRUE(dialog->isVisible()) << bad;
        EXPECT_EQ(dialog->getDateRangeType(), DM::DATE_RANGE_CUSTOM);
        EXPECT_EQ(p.startDate()->text(), QLatin1String(bad));
        EXPECT_EQ(p.mainPicker()->marketItem("SF")->checkState(), Qt::Checked);
    }
    boxes.clear();
    p.startDate()->setText(QStringLiteral("2024-02-29"));
    QTest::mouseClick(button(CSetDataSolutionDialog::kIdConfirmButton), Qt::LeftButton);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), CSetDataSolutionDialog::kResultConfirmed);
    // The rule is read after the dialog has closed: its widgets keep their state and still supply
    // the start, as local midnight in milliseconds.
    const DM::CAdvancedRequestParam rule = dialog->getSolutionData();
    EXPECT_EQ(rule.startTime, QDateTime(QDate(2024, 2, 29), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(rule.dateRangeType, 7);
}

TEST_F(RuleEditor, KLineRuleFromThePicker)
{
    const auto p = probe();
    DM::CSuppleDialogTreeItem* sh = p.mainPicker()->marketItem("SH");
    sh->childAt(0)->setCheckState(Qt::Checked);  // "股票"
    // 600000 is a stock, covered by the checked category, so it is not listed; 510050 is not a
    // stock and joins as a code.
    p.mainPicker()->addItem({test::CDataCentreInstruments::get("SH", "600000"),
                             test::CDataCentreInstruments::get("SH", "510050")});
    p.codeEdit()->setText(QStringLiteral("zjSZ000002"));
    // Row 2 is the five-minute row, 300 seconds, hence the period of 300000 below. The key spells
    // it "五分钟数据", unlike the combo's "5分钟数据".
    p.periodCombo()->setCurrentIndex(2);
    const DM::CAdvancedRequestParam rule = dialog->getSolutionData();
    EXPECT_EQ(rule.getKey(), QStringLiteral("K线数据(五分钟数据)"));
    EXPECT_EQ(rule.marketList, (MarketList{{"SH", {kStock, "510050"}}, {"SZ", {"000002"}}}));
    EXPECT_EQ(rule.period, 300000);
    EXPECT_EQ(rule.metaId, 3001);
    EXPECT_EQ(rule.startTime, QDateTime(p.startDate()->date(), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(rule.endTime, QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch());
}

TEST_F(RuleEditor, TypedRulesReadTheirOwnPicker)
{
    const auto p = probe();
    // Each picker gets a different market, so a rule read from the wrong one shows a wrong key.
    // The margin picker stays empty, which is why type 11 expects no market.
    checkMarket(p.mainPicker(), "SF");
    checkMarket(p.financePicker(), "SZ");
    checkMarket(p.listPicker(), "SH");
    struct Case
    {
        int type;
        MarketList marketList;
        int metaId;
        qint64 period;
    } const cases[] = {
        {1, {{"SF", {"rb2105", "rb2109"}}}, 3000, 0},
        {2, {{"SZ", {kStock, kIndex, kFund}}}, 3001, 86400000},
        {9, {{"SH", {kStock, kIndex, kFund}}}, 3001, 86400000},
        {11, {}, 3001, 86400000},
    };
    for (const Case& c : cases) {
        // The pickers hold their checks while hidden, so nothing is checked again here. Type 1
        // gives period 0 although the combo still says 86400.
        selectType(c.type);
        const DM::CAdvancedRequestParam rule = dialog->getSolutionData();
        EXPECT_EQ(rule.marketList, c.marketList) << c.type;
        EXPECT_EQ(rule.metaId, c.metaId) << c.type;
        EXPECT_EQ(rule.period, c.period) << c.type;
    }
    // Type 10 starts no earlier than its first day, also from a date left in the edit.
    selectType(10);
    // The date edits are hidden for type 10 but still read, so an early date left in them has to
    // be raised when the rule is composed.
    p.startDate()->setDate(QDate(2010, 1, 5));
    EXPECT_EQ(dialog->getSolutionData().startTime, 1415548800000LL);
    dialog->show();
    QTest::mouseClick(p.radio(DM::DATE_RANGE_INCREMENTAL), Qt::LeftButton);
    const DM::CAdvancedRequestParam incremental = dialog->getSolutionData();
    EXPECT_EQ(incremental.startTime, quoter::TimeSeq::TIME_START2);
    EXPECT_EQ(incremental.endTime, quoter::TimeSeq::TIME_LASTED);
}

TEST_F(RuleEditor, FinanceTablesFromTheBoxes)
{
    dialog->show();
    selectType(2);
    const auto p = probe();
    checkMarket(p.financePicker(), "SH");
    QTest::mouseClick(p.financeBoxes().at(1), Qt::LeftButton);
    QTest::mouseClick(p.financeBoxes().at(5), Qt::LeftButton);
    const DM::CAdvancedRequestParam rule = dialog->getSolutionData();
    EXPECT_EQ(rule.tableIds, (std::vector<int>{24502, 24508, 24509, 24510}));
    // Box 1 stands for one table, 24502, and box 5 for three, 24508 to 24510. Those three have no
    // name in the key and leave an empty entry each, hence the bare commas.
    EXPECT_EQ(rule.getKey(), QStringLiteral("财务数据(利润表,,,)"));
    EXPECT_EQ(rule.getRuleText(), QStringLiteral("财务数据"));
}

// "全选" checks all five pickers, hidden ones too, never stores "过期股票" and leaves the
// fund tree alone; clear() undoes it on every picker but the sector-market picker.
TEST_F(RuleEditor, CheckAllAndClear)
{
    const auto p = probe();
    // The root starts out checked, so it is unchecked first; otherwise a check-all that touched
    // the fund tree would go unnoticed.
    p.fundModel()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(probe().handleEvent(UX::EVENT_BUTTON_CLICKED, CSetDataSolutionDialog::kIdCheckAllButton));
    EXPECT_EQ(p.fundModel()->item(0)->checkState(), Qt::Unchecked);
    const DM::CAdvancedRequestParam kline = dialog->getSolutionData();
    EXPECT_EQ(kline.marketList.value("SH"), (QSet<QString>{kStock, kIndex, kFund}));
    // A market of instruments lists its codes.
    EXPECT_EQ(kline.marketList.value("SF"), (QSet<QString>{"rb2105", "rb2109"}));

    selectType(11);
    EXPECT_EQ(dialog->getSolutionData().marketList.value("SZ"),
              (QSet<QString>{kStock, kIndex, kFund}));
    selectType(5);
    const QStringList sectorKeys = dialog->getTreeCheckedKeys(p.sectorPicker());
    EXPECT_EQ(dialog->getSolutionData().markets, sectorKeys);

    dialog->clear();
    for (DM::CStockTreeWidget* picker :
         {p.mainPicker(), p.financePicker(), p.listPicker(), p.marginPicker()})
        EXPECT_TRUE(dialog->getTreeCheckedKeys(picker).isEmpty());
    EXPECT_EQ(dialog->getTreeCheckedKeys(p.sectorPicker()), sectorKeys);

    // clear() emptied the main picker, so SF is checked again to give the next button something to
    // undo there; the sector picker still holds its checks.
    p.mainPicker()->marketItem("SF")->setCheckState(Qt::Checked);
    EXPECT_TRUE(probe().handleEvent(UX::EVENT_BUTTON_CLICKED, CSetDataSolutionDialog::kIdUncheckAllButton));
    EXPECT_TRUE(dialog->getTreeCheckedKeys(p.mainPicker()).isEmpty());
    EXPECT_TRUE(dialog->getTreeCheckedKeys(p.sectorPicker()).isEmpty());
}

TEST_F(RuleEditor, FundsAddedAndChecked)
{
    dialog->show();
    selectType(8);
    const auto p = probe();
    // 999999 is not in the fund file and is dropped, and the repeated fund adds no second row.
    // That leaves two rows, the root and one fund.
    dialog->slotSelectItems({kFundA, QStringLiteral("999999 无")});
    dialog->slotSelectItems({kFundA});
    ASSERT_EQ(p.fundModel()->rowCount(), 2);
    QStandardItem* row = p.fundModel()->item(1);
    EXPECT_EQ(row->text(), kFundA);
    // Three children: mother fund, A share, B share. The ASSERT guards child(0) and child(2),
    // which would be null on a shorter row.
    ASSERT_EQ(row->rowCount(), 3);
    EXPECT_EQ(row->child(0)->text(), QStringLiteral("母基金 161001.SZ"));
    EXPECT_EQ(row->child(2)->text(), QStringLiteral("B基金 150002.SZ"));
    EXPECT_EQ(dynamic_cast<DM::CSuppleDialogTreeItem*>(row)->childCount(), 3);
    EXPECT_EQ(p.fundList(), QStringList{kFundA});

    const QSet<QString> codes{"161001", "150001", "150002"};
    EXPECT_EQ(dialog->getSolutionData().marketList, (MarketList{{"OF", {}}, {"SZ", codes}}));

    // The user unchecks the root, then the fund: its code rows follow.
    QAbstractItemView* view = p.fundView();
    ASSERT_TRUE(test::clickCheckIndicator(view, p.fundModel()->index(0, 0)));
    EXPECT_EQ(dialog->getSolutionData().marketList, (MarketList{{"SZ", codes}}));
    // Unchecking the root took away OF and left the fund alone. A click on the fund passes its
    // state down to its code rows, and with no market left the rule is invalid.
    ASSERT_TRUE(test::clickCheckIndicator(view, p.fundModel()->index(1, 0)));
    EXPECT_EQ(row->child(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(row->child(2)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog->getSolutionData().isValid());
}

TEST_F(RuleEditor, SelectionSlotsFeedThePickerOfTheType)
{
    const auto p = probe();
    dialog->slotSelectIndexItem(QStringLiteral("SH000001"));
    dialog->slotSelectItems({QStringLiteral("SH600000"), QStringLiteral("nothing")});
    EXPECT_EQ(p.mainPicker()->getAddStockDetailList().size(), 2);
    selectType(2);
    // The finance picker takes no index: of these two calls only the stock arrives, and the main
    // picker keeps its two entries.
    dialog->slotSelectIndexItem(QStringLiteral("SH000001"));
    dialog->slotSelectItems({QStringLiteral("SZ000002")});
    ASSERT_EQ(p.financePicker()->getAddStockDetailList().size(), 1);
    EXPECT_EQ(p.mainPicker()->getAddStockDetailList().size(), 2);
    dialog->clear();
    EXPECT_TRUE(p.mainPicker()->getAddStockDetailList().isEmpty());
    EXPECT_TRUE(p.financePicker()->getAddStockDetailList().isEmpty());
}

}  // namespace
