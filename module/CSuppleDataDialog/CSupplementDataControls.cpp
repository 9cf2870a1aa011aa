// The data-centre panel's controls: the layout, and a kind's panel applied to them.
#include "module/CSuppleDataDialog/CSupplementDataControls.h"

#include <QDate>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/Clock.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "module/CSuppleDataDialog/CTreeContainer.h"
#include "module/CSuppleDataDialog/SupplementDataControlIds.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "module/CSuppleDataDialog/core/SuppleEnableRule.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/StructuredFundRows.h"
#include "module/core/SuppleMentField.h"
#include "ux/CButtonColor.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CGroupBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CMessageTip.h"
#include "ux/CProgressBar.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/CStandScrollBar.h"
#include "ux/CUiResource.h"
#include "ux/CWidgetList.h"
#include "ux/EWidgetAnchor.h"
#include "ux/WidgetUtil.h"

namespace DM {

namespace {

// The kind list, the period list, the typed-instrument edit and both date edits share this font.
const QString kFixFont = QStringLiteral("fnt_default_normal_fix");
constexpr int kAnchor = UX::ANCHOR_FILL;

// The kinds the list offers, in list order; the others are reached through setDataType.
const ESuppleMentField kListedKinds[] = {
    SUPPLEMENT_FIELD_KLINE,
    SUPPLEMENT_FIELD_FINANCE,
    SUPPLEMENT_FIELD_EX_RIGHTS,
    SUPPLEMENT_FIELD_TICK,
    SUPPLEMENT_FIELD_SECTOR_STOCKS,
    SUPPLEMENT_FIELD_INDUSTRY_STOCKS,
    SUPPLEMENT_FIELD_ADVANCED,
    SUPPLEMENT_FIELD_LONGHUBANG,
    SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST,
    SUPPLEMENT_FIELD_MAIN_CONTRACTS,
    SUPPLEMENT_FIELD_ETF_LIST,
    SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE,
    SUPPLEMENT_FIELD_LIANGRONG,
    SUPPLEMENT_FIELD_ALL_SECTORS,
    SUPPLEMENT_FIELD_HSGT_CAPITAL,
};

// A caption's position becomes the id of its box and the index of its flag in checkedBoxes(), so
// reordering the captions changes what an index means to callers.
const char* const kFinanceCaptions[] = {"资产负债表", "利润表",   "现金流量表",
                                        "每股指标",   "股本结构", "股东类数据"};
// Sixteen captions. The count has to agree with three other places: the size of factorBoxes, the
// row widths given to addCheckBoxRows (3+3+3+3+3+1) and the instantiation of checkedBoxes for 16.
const char* const kFactorCaptions[] = {"偿债", "超卖", "成长", "成交",  "分析师", "估值",
                                       "均线", "个股", "能量", "趋势",  "收益",   "现金流",
                                       "衍生", "盈利", "营运", "AI市场"};
const char* const kCapitalCaptions[] = {"统计数据", "明细数据"};

// The fixed height of 22 equals that of the two bars the buttons sit in, selectBar and buttonBar,
// so changing one means changing the others.
UX::CMediumNormalButton* makeButton(int id, const QString& text, QWidget* parent)
{
    auto* button = new UX::CMediumNormalButton(id, true, parent);
    button->setText(text);
    button->setFixedSize(80, 22);
    button->setDefaultStyle();
    return button;
}

// Makes a date field that can be typed into but is born disabled. build() checks the first preset,
// and applyEnable() turns the dates on when the custom radio is checked or a rule says so.
UX::CSoftCalendarLineEdit* makeDateEdit(int id, QWidget* parent)
{
    auto* edit = new UX::CSoftCalendarLineEdit(id, parent);
    edit->setFixedHeight(20);
    edit->setFont(UX::CUiResource::getFont(kFixFont));
    // The mask keeps the hyphens in place and takes only digits between them. A mask digit of 0 is
    // optional in Qt, so the field can still hold an incomplete date while the user types.
    edit->setInputMask(QStringLiteral("0000-00-00"));
    edit->setReadOnly(false);
    edit->setEnabled(false);
    return edit;
}

// N is deduced from the box array and from the caption array alike, so a caption added without
// resizing its box array fails to compile instead of leaving a box unmade.
template <size_t N>
void makeCheckBoxes(std::array<UX::CCheckBox*, N>& boxes, const char* const (&captions)[N],
                    QWidget* parent)
{
    // The id is the index within its own set, so ids repeat between the three sets: box 0 exists
    // among the finance, factor and capital boxes alike. An id identifies a box only together with
    // its set.
    for (size_t i = 0; i < N; ++i)
        boxes[i] = new UX::CCheckBox(static_cast<int>(i), QString::fromUtf8(captions[i]), parent);
}

// Lays the boxes out in rows of the given widths, in id order.
template <size_t N>
void addCheckBoxRows(QVBoxLayout* layout, const std::array<UX::CCheckBox*, N>& boxes,
                     std::initializer_list<int> rowWidths)
{
    // The counter runs on across the rows. With widths {3, 3, 3, 3, 3, 1} the first row takes
    // boxes 0 to 2, the fifth takes 12 to 14 and the last takes box 15. Widths that add up to more
    // than N just end early, while widths that add up to less leave the remaining boxes outside
    // the layout.
    size_t next = 0;
    for (int width : rowWidths) {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < width && next < N; ++i)
            row->addWidget(boxes[next++]);
        layout->addLayout(row);
    }
}

// A container ("macroWidget") holding a tree view alone, with framework scroll bars. The
// model comes at once; the view when the container is first shown (CTreeContainer).
template <class View>
void buildTreeContainer(QWidget* parent, UX::CBaseWidget*& container, View*& view,
                        QStandardItemModel*& model)
{
    // The callback runs after this function has returned, yet the captures stay valid: they refer
    // to the caller's own pointers, here members of CSupplementDataControls. That object must
    // therefore stay at its address for as long as the container can still be shown for the first
    // time. Until then the view pointer is not written, so code that needs the tree's content
    // should go through the model.
    auto* lazy = new CTreeContainer(parent, [&view, &model](CTreeContainer* c) {
        view = new View(c);
        auto* layout = new QHBoxLayout(c);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        UX::CStandScrollBar::attachWidget(c, view, true, true);
        // The model is attached before expandAll(), which works on the rows present at that
        // moment. Rows filled in before the first show are thus expanded as well.
        view->setModel(model);
        view->expandAll();
    });
    container = lazy;
    // The container owns the model, so the model is there to be filled even if the view is never
    // made. The callback reads the pointer only when it runs, which is why it may be assigned
    // after the callback was created.
    model = new QStandardItemModel(lazy);
}

// Greyed buttons look disabled in every state.
const UX::CButtonColor kGreyColors(QStringLiteral("clr_btn_background_color"),
                                   QStringLiteral("clr_btn_background_color"),
                                   QStringLiteral("clr_btn_background_color"),
                                   QStringLiteral("clr_disable_color"));

}  // namespace

// Creates the controls, lays them out, and fills the two combo boxes last. The other methods use
// the control pointers without checking them, so this has to run before any of them. The macro and
// fund views are the exception: their containers make them on first show.
void CSupplementDataControls::build(UX::CBaseWidget* owner)
{
    // The frame of lists, boxes and bars comes first, so that each control is born in its
    // final parent: moving a styled widget re-polishes its whole subtree, and the pickers'
    // subtrees are large. Every control exists before a list is filled or a handler
    // connected, because the combo boxes deliver their changes at once.
    auto* l1 = new UX::CWidgetList(Qt::Vertical, owner);
    owner->setInnerStretchWidget(l1, 0, 0, 0, 0);
    auto* l2 = new UX::CWidgetList(Qt::Horizontal, l1);
    auto* l3 = new UX::CWidgetList(Qt::Vertical, l2);
    auto* l4 = new UX::CWidgetList(Qt::Vertical, l2);

    statusLine = new UX::CSimpleTextWidget(QString(), QStringLiteral("clr_global_rise"), l1);
    statusLine->setFixedHeight(20);
    progressBar = new UX::CProgressBar(kSuppleProgressBar, l1);
    progressBar->setFixedHeight(20);

    auto* optionBox = new UX::CGroupBox(QStringLiteral("数据选项"), l3);
    // This bar and the two below it in the right pane are plain widgets of fixed height, so extra
    // height goes to the option and range boxes, which are added as stretching widgets.
    auto* selectBar = new UX::CBaseWidget(QString(), false, l3);
    selectBar->setFixedHeight(22);
    auto* rangeBox = new UX::CGroupBox(QStringLiteral("数据范围"), l4);
    rangeBox->setFocusPolicy(Qt::NoFocus);
    auto* stockBox = new UX::CBaseWidget(QString(), false, l4);
    stockBox->setFixedHeight(50);
    auto* buttonBar = new UX::CBaseWidget(QString(), false, l4);
    buttonBar->setFixedHeight(22);

    kindList = new UX::CComboBox(kSuppleKindCombo, optionBox);
    kindList->setFixedHeight(20);
    kindList->setFont(UX::CUiResource::getFont(kFixFont));
    periodList = new UX::CComboBox(kSupplePeriodCombo, rangeBox);
    periodList->setFixedHeight(20);
    periodList->setFont(UX::CUiResource::getFont(kFixFont));
    periodLabel = new UX::CSimpleTextWidget(QStringLiteral("周期选项:"), rangeBox);
    periodLabel->setFixFont();

    // One parent: the five radios form one exclusive group.
    preset1 = new UX::CRadioButton(kSupplePreset1Radio, QStringLiteral("最近1周"), rangeBox);
    preset2 = new UX::CRadioButton(kSupplePreset2Radio, QStringLiteral("最近1月"), rangeBox);
    preset3 = new UX::CRadioButton(kSupplePreset3Radio, QStringLiteral("全部"), rangeBox);
    incremental = new UX::CRadioButton(kSuppleIncrementalRadio, QStringLiteral("增量"), rangeBox);
    custom = new UX::CRadioButton(kSuppleCustomRadio, QStringLiteral("自定义时段"), rangeBox);

    auto* stockHint = new UX::CSimpleTextWidget(
        QStringLiteral("补充指定品种(市场_代码,例如SH_600000)"), stockBox);
    stockHint->setFixFont();
    stockHint->setFixedHeight(18);
    stockEdit = new UX::CLineEdit(kSuppleStockEdit, stockBox);
    stockEdit->setFont(UX::CUiResource::getFont(kFixFont));
    stockEdit->setFixedHeight(18);

    startDate = makeDateEdit(kSuppleStartDateEdit, rangeBox);
    endDate = makeDateEdit(kSuppleEndDateEdit, rangeBox);
    // The date is read once, so both fields and both limits agree even if midnight passes while
    // the panel is being built.
    const QDate today = utils::now().date();
    // Adding the day first makes the range three whole months with both ends included: on 15 May
    // it runs from 16 February to 15 May. Where the target month is too short, QDate takes its
    // last day, so 30 May gives the last day of February.
    startDate->setDate(today.addDays(1).addMonths(-3));
    endDate->setDate(today);
    // The limit for both fields is tomorrow, one day later than the end date they start with.
    startDate->setMaximumDate(today.addDays(1), true);
    endDate->setMaximumDate(today.addDays(1), true);

    makeCheckBoxes(financeBoxes, kFinanceCaptions, rangeBox);
    makeCheckBoxes(factorBoxes, kFactorCaptions, rangeBox);
    makeCheckBoxes(capitalBoxes, kCapitalCaptions, rangeBox);

    pickButton = makeButton(kSupplePickButton, QStringLiteral("选择品种"), buttonBar);
    startButton = makeButton(kSuppleStartButton, QStringLiteral("补充"), buttonBar);
    cancelButton = makeButton(kSuppleCancelButton, QStringLiteral("取消"), buttonBar);
    // This button is not kept in a member, unlike the other five. It belongs to buttonBar, and its
    // id tells it from its neighbours.
    auto* missingBtn =
        makeButton(kSuppleMissingDataButton, QStringLiteral("查看缺失数据"), buttonBar);
    selectAllButton = makeButton(kSuppleSelectAllButton, QStringLiteral("全选"), selectBar);
    clearAllButton = makeButton(kSuppleClearAllButton, QStringLiteral("全消"), selectBar);

    mainTree = new CStockTreeWidget(optionBox, false);
    secondTree = new CStockTreeWidget(optionBox, false);
    bondTree = new CStockTreeWidget(optionBox, false);
    // Only the container and the model are set by these two calls. macroView and fundView follow
    // when their containers are first shown.
    buildTreeContainer(optionBox, macroWidget, macroView, macroModel);
    buildTreeContainer(optionBox, fundWidget, fundView, fundModel);
    contractTree = new CStockTreeWidget(optionBox, false);

    // Outer column: the two panes, the status line and the progress bar.
    l1->setSpacing(0);
    l1->setMargin(0, 0, 0, 0);
    l1->addStretchWidget(l2, 1, kAnchor, false);
    l1->addFixedWidget(statusLine, kAnchor, false);
    l1->addFixedSpace(3);
    l1->addFixedWidget(progressBar, kAnchor, false);
    progressBar->hide();
    // A run shows and hides both; the buttons above must not move under the mouse.
    UX::keepSpaceWhenHidden(statusLine);
    UX::keepSpaceWhenHidden(progressBar);

    l2->setSpacing(0);
    l2->setMargin(0, 0, 0, 0);
    l2->addStretchWidget(l3, 8, kAnchor, false);
    l2->addStretchWidget(l4, 10, kAnchor, false);

    // Left pane: what to download.
    l3->addStretchWidget(optionBox, 1, kAnchor, false);
    l3->addFixedWidget(selectBar, kAnchor, false);
    auto* selectLayout = new QHBoxLayout(selectBar);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    selectLayout->addWidget(selectAllButton);
    selectLayout->addSpacing(20);
    selectLayout->addWidget(clearAllButton);
    selectLayout->addStretch(1);

    auto* optionLayout = new QVBoxLayout(optionBox);
    optionLayout->setContentsMargins(5, 15, 5, 5);
    optionLayout->addWidget(kindList, 1);
    optionLayout->addWidget(mainTree, 1);
    optionLayout->addWidget(secondTree, 0);
    optionLayout->addWidget(bondTree, 0);
    optionLayout->addWidget(contractTree, 0);
    optionLayout->addWidget(macroWidget, 1);
    optionLayout->addWidget(fundWidget, 1);
    // Only mainTree starts visible. An explicit hide() also keeps these widgets hidden when the
    // panel itself is shown, so the macro and fund containers do not build their views until a
    // kind asks for them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{secondTree, bondTree, contractTree,
                                                           macroWidget, fundWidget})
        hidden->hide();

    // Right pane: the range, the typed instrument and the buttons.
    l4->addStretchWidget(rangeBox, 1, kAnchor, false);
    l4->addFixedWidget(stockBox, kAnchor, false);
    l4->addFixedWidget(buttonBar, kAnchor, false);

    auto* rangeLayout = new QVBoxLayout(rangeBox);
    rangeLayout->setContentsMargins(10, 15, 10, 0);
    auto* presetRow = new QHBoxLayout;
    presetRow->setContentsMargins(0, 0, 10, 0);
    presetRow->addWidget(preset1);
    presetRow->addWidget(preset2);
    presetRow->addWidget(preset3);
    presetRow->addWidget(incremental);
    rangeLayout->addLayout(presetRow);
    rangeLayout->addWidget(custom);
    rangeLayout->addWidget(startDate);
    rangeLayout->addWidget(endDate);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(periodList, 1);
    rangeLayout->addLayout(periodRow);
    rangeLayout->addSpacing(5);
    // All three sets sit one below another in the same column. Hidden boxes take up no room, so
    // the set a kind shows moves up to the period row. The widths of each call add up to the size
    // of its set: 6, 16 and 2.
    addCheckBoxRows(rangeLayout, financeBoxes, {2, 2, 2});
    addCheckBoxRows(rangeLayout, factorBoxes, {3, 3, 3, 3, 3, 1});
    addCheckBoxRows(rangeLayout, capitalBoxes, {2});
    rangeLayout->addStretch(1);
    for (auto* box : financeBoxes)
        box->hide();
    for (auto* box : factorBoxes)
        box->hide();
    for (auto* box : capitalBoxes)
        box->hide();
    // The first preset is the starting choice, which fits the date fields being disabled from
    // birth.
    preset1->setChecked(true);

    auto* stockLayout = new QVBoxLayout(stockBox);
    stockLayout->setSpacing(5);
    stockLayout->setContentsMargins(0, 0, 0, 0);
    stockLayout->addStretch(1);
    stockLayout->addWidget(stockHint);
    stockLayout->addWidget(stockEdit);

    auto* buttonLayout = new QHBoxLayout(buttonBar);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(pickButton);
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(startButton);
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(cancelButton);
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(missingBtn);

    {
        // A new panel starts as laid out here: filling the lists is no choice of the user's
        // and must not run the kind and period handlers.
        const QSignalBlocker blockKinds(kindList);
        const QSignalBlocker blockPeriods(periodList);
        // Row i of the list is kListedKinds[i], so a row number can be turned into a kind only
        // through that table, not by casting it to the enum.
        for (ESuppleMentField kind : kListedKinds)
            kindList->addItem(getSuppleMentFieldName(kind));
        periodList->addItems(
            {QStringLiteral("日线数据"), QStringLiteral("5分钟数据"), QStringLiteral("1分钟数据")});
    }
}

namespace {

// The controls a panel flag names.
std::vector<QWidget*> panelControls(const CSupplementDataControls& c, unsigned control)
{
    // Expects exactly one flag. A combination of flags matches no case and yields an empty list,
    // which is why forEachPanelControl() splits a set into single bits first.
    switch (control) {
        case CKindPanel::MAIN_PICKER:
            return {c.mainTree};
        case CKindPanel::SECOND_PICKER:
            return {c.secondTree};
        case CKindPanel::BOND_PICKER:
            return {c.bondTree};
        case CKindPanel::CONTRACT_PICKER:
            return {c.contractTree};
        case CKindPanel::MACRO_TREE:
            return {c.macroWidget};
        case CKindPanel::FUND_TREE:
            return {c.fundWidget};
        case CKindPanel::SELECT_ALL:
            return {c.selectAllButton};
        case CKindPanel::CLEAR_ALL:
            return {c.clearAllButton};
        case CKindPanel::PICK_BUTTON:
            return {c.pickButton};
        case CKindPanel::INSTRUMENT_EDIT:
            return {c.stockEdit};
        case CKindPanel::RADIOS:
            // The incremental radio is not part of this group, so a panel that shows, hides or
            // disables the radios leaves it as it was.
            return {c.preset1, c.preset2, c.preset3, c.custom};
        case CKindPanel::DATES_IF_CUSTOM:
            // The answer depends on the radio at the moment of the call. The radio must already
            // have its final state when a panel with this flag is applied; checking it later does
            // not bring the dates along.
            if (c.custom->isChecked())
                return {c.startDate, c.endDate};
            return {};
        case CKindPanel::PERIOD_LABEL:
            return {c.periodLabel};
        case CKindPanel::PERIOD_LIST:
            return {c.periodList};
        case CKindPanel::CAPITAL_BOXES:
            // The braces choose the vector's iterator-range constructor, because the array's
            // iterators do not convert to QWidget*. Each box pointer is converted to QWidget* on
            // the way in.
            return {c.capitalBoxes.begin(), c.capitalBoxes.end()};
        case CKindPanel::FACTOR_BOXES:
            return {c.factorBoxes.begin(), c.factorBoxes.end()};
        case CKindPanel::END_DATE:
            return {c.endDate};
        case CKindPanel::START_DATE:
            return {c.startDate};
        default:
            return {};
    }
}

// Calls f for every control named by the set, from the lowest flag to the highest. An empty set
// calls nothing, and flags that panelControls() does not know are passed over.
void forEachPanelControl(const CSupplementDataControls& c, unsigned set,
                         const std::function<void(QWidget*)>& f)
{
    // For a set of 5 the loop visits bits 1, 2 and 4, skips 2, and stops at 8. The test against
    // zero matters when the set uses the highest bit: the next shift gives 0, which is still not
    // greater than the set, and the loop would never end.
    for (unsigned bit = 1; bit != 0 && bit <= set; bit <<= 1) {
        if ((set & bit) == 0)
            continue;
        for (QWidget* w : panelControls(c, bit))
            f(w);
    }
}

}  // namespace

// Gives the controls a common starting state for applyPanel(), which touches only what a panel
// names; without it, trees and boxes shown for one kind would stay visible for the next. The
// radios, the visibility of startDate and the enabled state of the pickers are left alone.
void CSupplementDataControls::resetPanel()
{
    // The casts give the braced list a single element type; the loop cannot deduce one from
    // differing pointer types.
    for (QWidget* w : {static_cast<QWidget*>(mainTree), static_cast<QWidget*>(secondTree),
                       static_cast<QWidget*>(bondTree), static_cast<QWidget*>(contractTree),
                       static_cast<QWidget*>(macroWidget), static_cast<QWidget*>(fundWidget)})
        w->setVisible(false);
    for (UX::CMediumNormalButton* b : {selectAllButton, clearAllButton}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    // A kind before may have greyed them.
    for (UX::CMediumNormalButton* b : {selectAllButton, clearAllButton, pickButton})
        b->setButtonColor(UX::CButtonColor::defaultColors());
    // The edit starts disabled for each kind, and a panel that accepts a typed instrument has to
    // enable it through INSTRUMENT_EDIT.
    stockEdit->setEnabled(false);
    periodLabel->setVisible(false);
    periodList->setVisible(false);
    endDate->setVisible(true);
    for (UX::CCheckBox* box : financeBoxes)
        box->setVisible(false);
    for (UX::CCheckBox* box : factorBoxes)
        box->setVisible(false);
    for (UX::CCheckBox* box : capitalBoxes)
        box->setVisible(false);
}

// Applies a panel as a set of changes on top of the current state. The order settles conflicts: a
// control named in both shown and hidden ends up hidden, and one in both enabled and disabled ends
// up disabled.
void CSupplementDataControls::applyPanel(const CKindPanel& panel)
{
    // Only the four pickers can have their selection cleared here; other flags in the cleared set
    // have no effect.
    for (CStockTreeWidget* tree : {mainTree, secondTree, bondTree, contractTree}) {
        if (panel.cleared & pickerControl(tree))
            tree->clearSelection();
    }
    // Showing a macro or fund container for the first time also makes its tree view.
    forEachPanelControl(*this, panel.shown, [](QWidget* w) { w->setVisible(true); });
    forEachPanelControl(*this, panel.hidden, [](QWidget* w) { w->setVisible(false); });
    forEachPanelControl(*this, panel.enabled, [](QWidget* w) { w->setEnabled(true); });
    forEachPanelControl(*this, panel.disabled, [](QWidget* w) { w->setEnabled(false); });
    // Greying changes colours only, so a button that must not react needs the disabled flag too.
    // The cast skips named controls that are not buttons.
    forEachPanelControl(*this, panel.greyed, [](QWidget* w) {
        if (auto* b = qobject_cast<UX::CPushButton*>(w))
            b->setButtonColor(kGreyColors);
    });
    // This is the tree's own switch, separate from the setEnabled() calls above. It is only ever
    // turned on here; a panel without ownEnable leaves it unchanged.
    if (panel.ownEnable)
        contractTree->setEnable(true);
}

// Maps a picker to its flag; pickerOf() is the inverse and relies on this mapping. A tree that is
// none of the four gives 0, which matches no bit of any set.
unsigned CSupplementDataControls::pickerControl(const CStockTreeWidget* tree) const
{
    if (tree == mainTree)
        return CKindPanel::MAIN_PICKER;
    if (tree == secondTree)
        return CKindPanel::SECOND_PICKER;
    if (tree == bondTree)
        return CKindPanel::BOND_PICKER;
    if (tree == contractTree)
        return CKindPanel::CONTRACT_PICKER;
    return 0;
}

// Compares the whole value, not single bits: MAIN_PICKER and SECOND_PICKER combined equal neither
// flag and fall back to mainTree, as does 0. After build() the result is therefore never null.
CStockTreeWidget* CSupplementDataControls::pickerOf(unsigned control) const
{
    for (CStockTreeWidget* tree : {mainTree, secondTree, bondTree, contractTree}) {
        if (pickerControl(tree) == control)
            return tree;
    }
    return mainTree;
}

// Relabels the three preset radios, or leaves them entirely alone when presetLabels() has no
// labels for the list. The incremental and custom radios are not touched.
void CSupplementDataControls::labelPresets(const QStringList& presets)
{
    const std::optional<CPresetLabels> labels = presetLabels(presets);
    if (!labels)
        return;
    const std::array<UX::CRadioButton*, 3> radios = presetRadios();
    for (size_t i = 0; i < radios.size(); ++i) {
        UX::CRadioButton* radio = radios[i];
        if (labels->visible[i]) {
            radio->setText(labels->captions[i]);
            // isHidden() tells whether the radio itself was hidden. isVisible() would also be
            // false while the panel around it is not on screen.
            if (radio->isHidden())
                radio->show();
        } else {
            // Hiding does not uncheck. If this radio was the chosen one it stays checked, and
            // checkedPresetCaption() still returns its text until another is checked.
            radio->hide();
        }
    }
}

// An id that belongs to none of the five radios changes nothing. Checking one unchecks the others,
// since they share a parent.
void CSupplementDataControls::checkRadio(int id)
{
    for (UX::CRadioButton* radio : {preset1, preset2, preset3, custom, incremental}) {
        if (radio->id() == id)
            radio->setChecked(true);
    }
}

// Returns the text currently on the radio, so the result follows the last labelPresets() call. The
// custom radio is deliberately absent from the loop: when it is checked the result is empty, and
// the caller has to use the date fields.
QString CSupplementDataControls::checkedPresetCaption() const
{
    for (const UX::CRadioButton* radio : {preset1, preset2, preset3, incremental}) {
        if (radio->isChecked())
            return radio->text();
    }
    return QString();
}

// Works in two passes: a common setting first, then the exceptions of the kind's rule. Controls
// that neither pass names, such as the three preset radios, keep their state.
void CSupplementDataControls::applyEnable(bool on, const CSuppleEnableRule& rule)
{
    mainTree->clearSelection();
    kindList->setEnabled(on);
    stockEdit->setEnabled(on);
    clearAllButton->setEnabled(on);
    selectAllButton->setEnabled(on);
    // By default the dates are open only for a custom range, even when the panel as a whole is
    // being enabled.
    const bool dates = on && custom->isChecked();
    startDate->setEnabled(dates);
    endDate->setEnabled(dates);

    const std::pair<CSuppleEnableRule::Control, QWidget*> controls[] = {
        {CSuppleEnableRule::PERIOD_LIST, periodList},
        {CSuppleEnableRule::MAIN_PICKER, mainTree},
        {CSuppleEnableRule::SECOND_PICKER, secondTree},
        {CSuppleEnableRule::CUSTOM_RADIO, custom},
        {CSuppleEnableRule::START_DATE, startDate},
        {CSuppleEnableRule::END_DATE, endDate},
        {CSuppleEnableRule::SELECT_ALL, selectAllButton},
        {CSuppleEnableRule::CLEAR_ALL, clearAllButton},
    };
    // The rule has the last word, and its disabling beats its following. With on true and custom
    // unchecked, the dates are off at first; a rule that lets START_DATE follow turns that field
    // on all the same, and one that also disables it turns it off again. Without a rule entry,
    // periodList, the two trees and the custom radio stay as they were.
    for (const auto& c : controls) {
        if (rule.follows(c.first))
            c.second->setEnabled(on);
        if (rule.isDisabled(c.first))
            c.second->setEnabled(false);
    }
    // The start button stays as enabled as it was and only changes its caption, which depends on
    // the new state and on whether the kind can be paused.
    startButton->setText(suppleStartButtonText(on, rule.pausable));
    if (!on)
        statusLine->hide();
}

void CSupplementDataControls::showStatus(const QString& text)
{
    // The text is replaced before the line appears, so a hidden line does not come back with its
    // former message.
    statusLine->setText(text, 100000);
    statusLine->show();
}

void CSupplementDataControls::showTip(QWidget* anchor, const QString& text)
{
    UX::CMessageTip::showTip(anchor, 64, text, 3, 300);
}

// Updates the status line and the bar together. The status line is shown by this call, but the bar
// is not, so its visibility is up to the caller.
void CSupplementDataControls::showProgress(const QString& caption, int done, int total)
{
    // The range is changed only when the total differs, and before the value is set: 150 of 200
    // would lie outside an older range that ends at 100.
    if (progressBar->maximum() != total)
        progressBar->setRange(0, total);
    showStatus(suppleProgressText(caption, done, total));
    progressBar->setValue(done);
}

// mainTree and secondTree are loaded with reload(), while the other two are emptied and given a
// fixed list of markets. Emptying comes first, so entries from an earlier call do not remain
// beside the new markets.
void CSupplementDataControls::loadPickers()
{
    mainTree->reload();
    secondTree->setFilterID(1);
    secondTree->reload();
    bondTree->setFilterID(0);
    bondTree->clear();
    bondTree->setCustomMarkets({"SH", "SZ", "IB"});
    contractTree->setFilterID(0);
    contractTree->clear();
    contractTree->setCustomMarkets({"DCE", "CFFEX", "SHFE", "SH", "SHO", "SZ", "SZO", "CZCE"});
}

// Rebuilds the tree from nothing. Clearing the model deletes its items, so item pointers kept from
// an earlier fill are no longer valid. The root's check mark comes from the caller and is not
// worked out from the children. It works before the view exists, because it only touches the
// model.
void CSupplementDataControls::fillMacroTree(bool rootChecked, const QStringList& names,
                                            const std::function<bool(const QString&)>& checked)
{
    macroModel->clear();
    CSuppleDialogTreeItem* root = newCheckableTreeItem(QStringLiteral("宏观经济指标"), rootChecked);
    macroModel->appendRow(root);
    for (const QString& name : names) {
        // Empty names are dropped before the callback is asked about them; repeated names each get
        // a row.
        if (name.isEmpty())
            continue;
        // A model row and an entry of the root's own list, which the check propagation walks.
        CSuppleDialogTreeItem* item = newCheckableTreeItem(name, checked(name));
        root->appendRow(item);
        root->appendChild(item);
    }
}

// Leaves a lone root without children, so any fund rows have to be added again after this call.
void CSupplementDataControls::resetFundTree(bool checked)
{
    fundModel->clear();
    fundModel->appendRow(newCheckableTreeItem(QStringLiteral("分级基金"), checked));
}

// Reads the boxes in id order, so element 15 of the factor result belongs to the last factor
// caption. Visibility plays no part: a checked box of a hidden set is still reported as checked.
template <std::size_t N>
std::array<bool, N> CSupplementDataControls::checkedBoxes(
    const std::array<UX::CCheckBox*, N>& boxes)
{
    std::array<bool, N> checked{};
    for (std::size_t i = 0; i < N; ++i)
        checked[i] = boxes[i]->isChecked();
    return checked;
}

// The template's body is in this source file, so other files can link only to the sizes
// instantiated here: 2 for the capital boxes, 6 for finance and 16 for factors. A set of a new
// size needs its own line.
template std::array<bool, 2> CSupplementDataControls::checkedBoxes(
    const std::array<UX::CCheckBox*, 2>&);
template std::array<bool, 6> CSupplementDataControls::checkedBoxes(
    const std::array<UX::CCheckBox*, 6>&);
template std::array<bool, 16> CSupplementDataControls::checkedBoxes(
    const std::array<UX::CCheckBox*, 16>&);

}  // namespace DM
