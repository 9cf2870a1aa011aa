/*
 * Drives a CFastDownloadDataWidget the way a user would, by clicks, combo changes and check
 * states, and reads the outcome back from its controls. Each test gets a fresh widget, plus a
 * probe for the controls that the widget does not hand out itself. Much depends on whether
 * createTree() has run, because it marks the widget as loaded and fills the market tree; tests
 * that need markets or working toggles call it first. The normal and the advanced data class share
 * the select-all and clear-all buttons, so the tests also check which of the two trees a click
 * reaches.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QTimer>

#include "bson/bson.h"
#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "module/core/StringUtil.h"
#include "tests/support/EventWait.h"
#include "tests/support/FastDownloadDataWidgetProbe.h"
#include "tests/support/FastDownloadFixture.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMessageTip.h"
#include "ux/CProgressBar.h"
#include "ux/CSpinBox.h"
#include "ux/EventId.h"

using DM::CFastDownloadDataWidget;

namespace {


class FastDownloadWidget : public ::testing::Test
{
protected:
    UX::CComboBox* combo() { return p.dataTypeCombo(); }
    UX::CSpinBox* spin() { return p.minuteSpin(); }
    QWidget* macroPanel() { return p.macroPanel(); }
    // Row 0 of the advanced model, converted to the dialog's item type. It is looked up anew at
    // each call, so no test holds on to an old root.
    DM::CSuppleDialogTreeItem* seniorRoot() { return DM::asSuppleItem(p.seniorModel()->item(0)); }
    // True only if the picker has at least one keyed item and each of them is in the given state.
    // An empty map gives false, so a test that expects true must fill the tree first, while a test
    // that expects false for Checked would also pass on an empty tree.
    bool allMarkets(Qt::CheckState state)
    {
        const auto& map = w.stockTree()->keyItemMap();
        for (auto* item : map)
            if (item->checkState() != state)
                return false;
        return !map.isEmpty();
    }

    // Members are built in this order and destroyed in reverse. The world and the tip recorder
    // therefore exist before the widget's constructor runs and are still there when it is
    // destroyed, and the probe, which takes the widget's address, has to follow it.
    test::FastDownloadWorld world;
    UX::CMessageTipRecorder tips;
    CFastDownloadDataWidget w;
    DM::CFastDownloadDataWidgetProbe p{&w};
};

}  // namespace

TEST_F(FastDownloadWidget, NewWidgetFieldByField)
{
    EXPECT_EQ(w.objectName(), QStringLiteral("fast_down_load_data_manager"));
    ASSERT_TRUE(combo());
    EXPECT_EQ(combo()->count(), 2);
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("常规数据"));
    EXPECT_EQ(combo()->itemText(1), QStringLiteral("高级数据"));
    EXPECT_EQ(combo()->currentIndex(), 0);

    const std::pair<DM::EFastDownloadControlId, const char*> boxes[] = {
        {DM::kFastTickBox, "分笔数据"},
        {DM::kFastMin1Box, "1分钟数据"},
        {DM::kFastMin5Box, "5分钟数据"},
        {DM::kFastDayBox, "日线数据"},
        {DM::kFastRepeatBox, ""},
        {DM::kFastConvertBox, ""},
        {DM::kFastNonDateBox, "非日期数据"},
        {DM::kFastTimedBox, "定时下载"},
        {DM::kFastIncrementalBox, "增量"}};
    for (const auto& b : boxes) {
        UX::CCheckBox* box = p.box(b.first);
        // A missing control ends the test here, with its id in the message, before the lines below
        // dereference it.
        ASSERT_TRUE(box) << b.first;
        EXPECT_EQ(box->text(), QString::fromUtf8(b.second));
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(p.box(DM::kFastConvertBox)->maximumWidth(), 20);

    const std::pair<DM::EFastDownloadControlId, const char*> buttons[] = {
        {DM::kFastStartButton, "开始补充"},
        {DM::kFastSelectAllButton, "全选"},
        {DM::kFastClearAllButton, "全消"},
        {DM::kFastPickButton, "选择品种"}};
    for (const auto& b : buttons) {
        auto* button = p.button(b.first);
        ASSERT_TRUE(button) << b.first;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.second));
        EXPECT_EQ(button->maximumSize(), QSize(80, 22));
    }

    // The minute box starts enabled although the repeat box is unchecked. The two fall into step
    // only when the repeat box is clicked on a loaded widget.
    EXPECT_EQ(spin()->value(), 20);
    EXPECT_EQ(spin()->minimum(), 1);
    EXPECT_EQ(spin()->maximum(), 300);
    EXPECT_TRUE(spin()->isEnabled());
    EXPECT_FALSE(w.timeEdit()->isEnabled());
    // The widget is never shown here, so isVisible() would be false for all its children.
    // isHidden() tells the explicitly hidden ones apart.
    EXPECT_TRUE(macroPanel()->isHidden());
    EXPECT_TRUE(p.statusLabel()->isHidden());
    EXPECT_TRUE(w.progressBar()->isHidden());
    EXPECT_FALSE(p.loaded());
    EXPECT_FALSE(w.isDownloading());
    EXPECT_FALSE(p.repeatTimer()->isActive());
    EXPECT_FALSE(p.fundTimer()->isActive());

    DM::CSuppleDialogTreeItem* root = seniorRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(), QStringLiteral("沪深A股"));
    ASSERT_EQ(root->childCount(), 1);
    // Both accessors have to lead to the same item.
    EXPECT_EQ(root->childAt(0), p.seniorItem());
    EXPECT_EQ(root->child(0), p.seniorItem());
    EXPECT_EQ(p.seniorItem()->text(), QStringLiteral("内外盘数据"));
    // The sum is 1 + 16 + 32: selectable, user-checkable and enabled. The bits for editing,
    // dragging and dropping are therefore clear.
    EXPECT_EQ(int(p.seniorItem()->flags()), 49);
    EXPECT_EQ(p.seniorItem()->checkState(), Qt::Unchecked);
}

TEST_F(FastDownloadWidget, TogglesActOnlyOnceTheTreeIsBuilt)
{
    UX::CCheckBox* timed = p.box(DM::kFastTimedBox);
    UX::CCheckBox* repeat = p.box(DM::kFastRepeatBox);
    // A click flips the box whether or not the tree exists. Before loading, that flip does not
    // carry over to the time edit or the minute box.
    timed->click();
    EXPECT_TRUE(timed->isChecked());
    EXPECT_FALSE(w.timeEdit()->isEnabled());
    repeat->click();
    EXPECT_TRUE(spin()->isEnabled());  // untouched while not loaded

    w.createTree();  // the picker reports its tree
    EXPECT_TRUE(p.loaded());
    // The click before loading left the box checked, so this one unchecks it and the time edit
    // stays disabled. The next click checks it again and only then is the edit enabled.
    timed->click();
    EXPECT_FALSE(w.timeEdit()->isEnabled());
    timed->click();
    EXPECT_TRUE(w.timeEdit()->isEnabled());
    EXPECT_TRUE(repeat->isChecked());
    // The repeat box is also still checked from before, so this click unchecks it and disables the
    // minute box; the following click reverses both.
    repeat->click();
    EXPECT_FALSE(spin()->isEnabled());
    repeat->click();
    EXPECT_TRUE(spin()->isEnabled());
}

TEST_F(FastDownloadWidget, BoxesSharingButtonIdsNeverActAsButtons)
{
    w.createTree();
    // One market and one kind of data are checked first, so that a box mistaken for a button would
    // leave a trace: a start would show as a download or a tip, select-all would check the other
    // markets, and clear-all would uncheck SF.
    w.stockTree()->marketItem(QStringLiteral("SF"))->setCheckState(Qt::Checked);
    p.box(DM::kFastDayBox)->click();
    // Ids 5, 7 and 8 are the start, select-all and clear-all buttons as well.
    p.box(DM::kFastNonDateBox)->click();
    p.box(DM::kFastTimedBox)->click();
    p.box(DM::kFastConvertBox)->click();
    EXPECT_FALSE(w.isDownloading());
    EXPECT_TRUE(tips.tips().isEmpty());
    EXPECT_FALSE(allMarkets(Qt::Checked));
    EXPECT_EQ(w.stockTree()->marketItem(QStringLiteral("SF"))->checkState(), Qt::Checked);

    // The real buttons do act on the same tree, which shows that the checks above did not pass
    // merely because nothing reacts.
    p.button(DM::kFastSelectAllButton)->click();
    EXPECT_TRUE(allMarkets(Qt::Checked));
    p.button(DM::kFastClearAllButton)->click();
    EXPECT_TRUE(allMarkets(Qt::Unchecked));
    p.button(DM::kFastPickButton)->click();
    EXPECT_FALSE(w.isDownloading());
    EXPECT_TRUE(tips.tips().isEmpty());

    // Sent straight to the handler with a null data pointer, both events are reported as handled.
    EXPECT_TRUE(w.handleEvent(UX::EVENT_CONSUMED_3168, 1, 0, QString(), nullptr));
    EXPECT_TRUE(w.handleEvent(UX::EVENT_BUTTON_CLICKED, 42, 0, QString(), nullptr));
}

TEST_F(FastDownloadWidget, AdvancedDataClassSwapsThePickerForTheAdvancedTree)
{
    w.createTree();
    // Checked beforehand so that the switch has something to reset. Otherwise the box would be
    // hidden while still counting as chosen.
    p.box(DM::kFastNonDateBox)->click();
    ASSERT_TRUE(p.box(DM::kFastNonDateBox)->isChecked());
    combo()->setCurrentIndex(1);  // delivers 71 from id 9
    EXPECT_TRUE(w.stockTree()->isHidden());
    EXPECT_FALSE(w.stockTree()->isEnabled());
    EXPECT_TRUE(p.box(DM::kFastNonDateBox)->isHidden());
    EXPECT_FALSE(p.box(DM::kFastNonDateBox)->isChecked());
    EXPECT_FALSE(p.button(DM::kFastPickButton)->isEnabled());
    EXPECT_EQ(p.button(DM::kFastPickButton)->buttonColor().disabled,
              QStringLiteral("clr_disable_color"));
    EXPECT_EQ(p.button(DM::kFastPickButton)->buttonColor().hover,
              QStringLiteral("clr_btn_background_color"));
    EXPECT_FALSE(macroPanel()->isHidden());
    EXPECT_TRUE(macroPanel()->isEnabled());

    // With the advanced class chosen, both buttons work on the advanced tree, and the root and its
    // child change together.
    p.button(DM::kFastSelectAllButton)->click();
    EXPECT_EQ(seniorRoot()->checkState(), Qt::Checked);
    EXPECT_EQ(p.seniorItem()->checkState(), Qt::Checked);
    EXPECT_FALSE(allMarkets(Qt::Checked));  // the picker is not touched
    p.button(DM::kFastClearAllButton)->click();
    EXPECT_EQ(seniorRoot()->checkState(), Qt::Unchecked);
    EXPECT_EQ(p.seniorItem()->checkState(), Qt::Unchecked);

    // Leaves the advanced item checked on purpose, so that the return to index 0 can be seen to
    // clear it.
    p.button(DM::kFastSelectAllButton)->click();
    combo()->setCurrentIndex(0);
    EXPECT_EQ(p.seniorItem()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(w.stockTree()->isHidden());
    EXPECT_FALSE(p.box(DM::kFastNonDateBox)->isHidden());
    EXPECT_TRUE(p.button(DM::kFastPickButton)->isEnabled());
    EXPECT_TRUE(macroPanel()->isHidden());
}

TEST_F(FastDownloadWidget, AdvancedTreeChecksPropagate)
{
    // The root checks its child, and the child's state carries back to the root.
    seniorRoot()->setCheckState(Qt::Checked);
    EXPECT_EQ(p.seniorItem()->checkState(), Qt::Checked);
    // The root has a single child, so unchecking that child is enough to uncheck the root.
    p.seniorItem()->setCheckState(Qt::Unchecked);
    EXPECT_EQ(seniorRoot()->checkState(), Qt::Unchecked);
}

TEST_F(FastDownloadWidget, EnableLocksAllButTheTimedControls)
{
    // enable(false) is the state during a download: it turns isDownloading() on, shows the
    // progress bar and gives the start button its stop text. enable(true) undoes all three.
    w.enable(false);
    EXPECT_TRUE(w.isDownloading());
    EXPECT_FALSE(w.progressBar()->isHidden());
    EXPECT_EQ(p.button(DM::kFastStartButton)->text(), QStringLiteral("停止补充"));
    for (auto id : {DM::kFastTickBox, DM::kFastMin1Box, DM::kFastMin5Box, DM::kFastDayBox,
                    DM::kFastRepeatBox, DM::kFastNonDateBox, DM::kFastConvertBox})
        EXPECT_FALSE(p.box(id)->isEnabled()) << id;
    EXPECT_FALSE(p.keyEdit()->isEnabled());
    EXPECT_FALSE(spin()->isEnabled());
    EXPECT_FALSE(p.button(DM::kFastSelectAllButton)->isEnabled());
    EXPECT_FALSE(p.button(DM::kFastClearAllButton)->isEnabled());
    EXPECT_FALSE(combo()->isEnabled());
    EXPECT_FALSE(w.stockTree()->isEnabled());
    for (auto id : {DM::kFastTimedBox, DM::kFastIncrementalBox})
        EXPECT_TRUE(p.box(id)->isEnabled()) << id;
    // This button now stops the run, so it has to stay clickable while the inputs around it are
    // locked.
    EXPECT_TRUE(p.button(DM::kFastStartButton)->isEnabled());
    EXPECT_TRUE(p.button(DM::kFastPickButton)->isEnabled());

    w.enable(true);
    EXPECT_FALSE(w.isDownloading());
    EXPECT_TRUE(w.progressBar()->isHidden());
    EXPECT_EQ(p.button(DM::kFastStartButton)->text(), QStringLiteral("开始补充"));
    EXPECT_TRUE(combo()->isEnabled());
    EXPECT_TRUE(p.box(DM::kFastTickBox)->isEnabled());
}

TEST_F(FastDownloadWidget, SettingsDocumentAndSelectionTexts)
{
    w.createTree();
    w.stockTree()->marketItem(QStringLiteral("SH"))->setCheckState(Qt::Checked);
    // A single contract of SF yields that contract's text, cu2501, in place of the market's.
    w.stockTree()->marketItem(QStringLiteral("SF"))->childAt(1)->setCheckState(Qt::Checked);
    // Only the first code is known. The unknown one and the null string leave no entry in the
    // selection, so the list below gains just 399001.
    w.slotSelectItems({QStringLiteral("SZ399001"), QStringLiteral("nothing"), QString()});
    // Ends up under "adddatas" and not under "stocks", and its stored text gains a suffix: 分级基金
    // becomes 分级基金 (市场).
    w.stockTree()->addDataItem(QStringLiteral("分级基金"), false);
    p.box(DM::kFastDayBox)->click();
    p.box(DM::kFastIncrementalBox)->click();
    w.timeEdit()->setTime(QTime(15, 5, 0));

    QVector<QString> texts;
    // The result does not follow the order of checking: SH was checked before the SF contract, yet
    // the contract comes first.
    w.getSelectItemText(texts);
    // A fully checked SH contributes its own text only.
    EXPECT_EQ(texts, (QVector<QString>{QStringLiteral("cu2501"), QStringLiteral("上海证券交易所"),
                                       QStringLiteral("399001 SZ399001名")}));
    // The document, read back member by member in its order.
    const bson::BSONObj doc = bson::fromjson(DM::qsToS(p.settingsText()));
    std::vector<std::string> names;
    for (const bson::BSONElement& e : doc.elements())
        names.push_back(e.fieldName());
    // The order is part of the check, because the elements are read by position below: 0 is the
    // time, 1 to 8 are the flags, 9 is the stocks and 10 the added data.
    EXPECT_EQ(names,
              (std::vector<std::string>{"time", "tick", "min1", "min5", "day", "fund", "autodown",
                                        "autotime", "add", "stocks", "adddatas"}));
    const std::vector<bson::BSONElement> e = doc.elements();
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0].String(), "15:05:00");
    // Only two boxes were clicked, so only two flags are true: index 3 is e[4], "day", and index 7
    // is e[8], "add". The other six keep their false.
    const bool flags[] = {false, false, false, true, false, false, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e[1 + i].Bool(), flags[i]) << names[1 + i];
    std::vector<std::string> stocks;
    for (const bson::BSONElement& s : e[9].Array())
        stocks.push_back(s.String());
    EXPECT_EQ(stocks, (std::vector<std::string>{"cu2501", "上海证券交易所", "399001 SZ399001名"}));
    ASSERT_EQ(e[10].Array().size(), 1u);
    EXPECT_EQ(e[10].Array()[0].String(), "分级基金 (市场)");
    // The whole document is one line of text.
    EXPECT_EQ(p.settingsText().indexOf(QLatin1Char('\n')), -1);

    // Nothing is kept: the configuration folders stay empty.
    w.save();
    w.load();
    EXPECT_TRUE(QDir(world.indexDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(FastDownloadWidget, SelectedCodesReachThePickerWithoutNulls)
{
    w.createTree();
    // Both slots feed the same list, and a code that cannot be found is dropped instead of being
    // stored as a null entry. Of the four codes passed here two remain, in the order they were
    // selected.
    w.slotSelectItems({QStringLiteral("SH600000"), QStringLiteral("SH999999")});
    w.slotSelectIndexItem(QStringLiteral("SZ399001"));
    w.slotSelectIndexItem(QStringLiteral("unknown"));
    const auto added = w.stockTree()->getAddStockDetailList();
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added[0]->key(), "SH600000");
    EXPECT_EQ(added[1]->key(), "SZ399001");
    // Initialising the widget again empties the list of added codes.
    w.initWidget();
    EXPECT_TRUE(w.stockTree()->getAddStockDetailList().isEmpty());
}

TEST_F(FastDownloadWidget, DataClassNames)
{
    EXPECT_EQ(CFastDownloadDataWidget::getDataTypeName(0), QStringLiteral("常规数据"));
    EXPECT_EQ(CFastDownloadDataWidget::getDataTypeName(1), QStringLiteral("高级数据"));
    // An index on either side of the two classes gives an empty name.
    EXPECT_EQ(CFastDownloadDataWidget::getDataTypeName(2), QString());
    EXPECT_EQ(CFastDownloadDataWidget::getDataTypeName(-1), QString());
}
