// Layout: every control of the panel, built once by the constructor.
#include <QDate>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "client/CStockTreeWidget.h"
#include "client/Clock.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "module/CSuppleDataDialog/CTreeContainer.h"
#include "module/CSuppleDataDialog/SupplementDataControlIds.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CGroupBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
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

// Builds the whole panel in one pass: nested boxes, then the controls inside them, then the
// layouts, and last the list contents and signal connections. Helpers make the repeated pieces,
// such as buttons, date edits, check-box groups and the two tree containers whose views wait for
// their first show. The left pane chooses what to download, the right pane the range, a typed
// instrument and the actions, with status and progress below both. Pickers and boxes that only
// some kinds use are created here too but start hidden.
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

// A caption's position becomes the id of its box, so reordering changes which box an id stands
// for. The number of captions must equal the size of the box array, or makeCheckBoxes does not
// compile.
const char* const kFinanceCaptions[] = {"资产负债表", "利润表",   "现金流量表",
                                        "每股指标",   "股本结构", "股东类数据"};
const char* const kFactorCaptions[] = {"偿债", "超卖", "成长", "成交",  "分析师", "估值",
                                       "均线", "个股", "能量", "趋势",  "收益",   "现金流",
                                       "衍生", "盈利", "营运", "AI市场"};
const char* const kCapitalCaptions[] = {"统计数据", "明细数据"};

UX::CMediumNormalButton* makeButton(int id, const QString& text, QWidget* parent)
{
    auto* button = new UX::CMediumNormalButton(id, true, parent);
    button->setText(text);
    // 22 is also the fixed height of the two bars the buttons stand in, so a change here needs one
    // there.
    button->setFixedSize(80, 22);
    button->setDefaultStyle();
    return button;
}

UX::CSoftCalendarLineEdit* makeDateEdit(int id, QWidget* parent)
{
    auto* edit = new UX::CSoftCalendarLineEdit(id, parent);
    edit->setFixedHeight(20);
    edit->setFont(UX::CUiResource::getFont(kFixFont));
    // In a Qt input mask 0 stands for a digit that may be left out, so the mask keeps the dashes
    // in place but does not guarantee a complete date.
    edit->setInputMask(QStringLiteral("0000-00-00"));
    edit->setReadOnly(false);
    // Starts locked because a preset, not the custom range, is checked at first;
    // onRangeRadioToggled updates the edits later.
    edit->setEnabled(false);
    return edit;
}

template <size_t N>
void makeCheckBoxes(std::array<UX::CCheckBox*, N>& boxes, const char* const (&captions)[N],
                    QWidget* parent)
{
    // Ids start at 0 in each group, so box 0 exists once per group and an id alone does not tell
    // which group sent an event.
    for (size_t i = 0; i < N; ++i)
        boxes[i] = new UX::CCheckBox(static_cast<int>(i), QString::fromUtf8(captions[i]), parent);
}

// Lays the boxes out in rows of the given widths, in id order.
template <size_t N>
void addCheckBoxRows(QVBoxLayout* layout, const std::array<UX::CCheckBox*, N>& boxes,
                     std::initializer_list<int> rowWidths)
{
    // Runs on across the rows: with widths 3, 3, 3, 3, 3, 1 the first row takes ids 0 to 2, the
    // second 3 to 5 and the last only 15. Widths adding up to less than N would leave boxes
    // outside the layout; a larger sum just ends early.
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
void buildTreeContainer(QWidget* owner, UX::CBaseWidget*& container, View*& view,
                        QStandardItemModel*& model)
{
    // The lambda runs later and captures the caller's pointers by reference, so the pointers
    // passed in must live as long as the container; members of the panel do. Until then `view`
    // stays null, and code that uses it has to check.
    auto* lazy = new CTreeContainer(owner, [&view, &model](CTreeContainer* c) {
        view = new View(c);
        auto* layout = new QHBoxLayout(c);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        UX::CStandScrollBar::attachWidget(c, view, true, true);
        view->setModel(model);
        // After setModel, because expandAll opens only the rows the view already has.
        view->expandAll();
    });
    container = lazy;
    // Assigned after the lambda is made but before it can run, so the first show finds the model.
    // The container owns it.
    model = new QStandardItemModel(lazy);
}

}  // namespace

// Nothing made here is deleted by hand: each widget gets its Qt parent on construction, and the
// row layouts created without one are adopted by addLayout.
void CSupplementDataWidget::createUi()
{
    // The frame of lists, boxes and bars comes first, so that each control is born in its
    // final parent: moving a styled widget re-polishes its whole subtree, and the pickers'
    // subtrees are large. Every control exists before a list is filled or a handler
    // connected, because the combo boxes deliver their changes at once.
    auto* l1 = new UX::CWidgetList(Qt::Vertical, this);
    setInnerStretchWidget(l1, 0, 0, 0, 0);
    // The nesting is l1 over everything, l2 across its upper part, and l3 and l4 as the left and
    // right columns inside l2.
    auto* l2 = new UX::CWidgetList(Qt::Horizontal, l1);
    auto* l3 = new UX::CWidgetList(Qt::Vertical, l2);
    auto* l4 = new UX::CWidgetList(Qt::Vertical, l2);

    m_statusText = new UX::CSimpleTextWidget(QString(), QStringLiteral("clr_global_rise"), l1);
    m_statusText->setFixedHeight(20);
    m_progressBar = new UX::CProgressBar(kSuppleProgressBar, l1);
    m_progressBar->setFixedHeight(20);

    auto* optionBox = new UX::CGroupBox(QStringLiteral("数据选项"), l3);
    auto* selectBar = new UX::CBaseWidget(QString(), false, l3);
    selectBar->setFixedHeight(22);
    auto* rangeBox = new UX::CGroupBox(QStringLiteral("数据范围"), l4);
    rangeBox->setFocusPolicy(Qt::NoFocus);
    auto* stockBox = new UX::CBaseWidget(QString(), false, l4);
    stockBox->setFixedHeight(50);
    auto* buttonBar = new UX::CBaseWidget(QString(), false, l4);
    buttonBar->setFixedHeight(22);

    m_dataTypeCombo = new UX::CComboBox(kSuppleKindCombo, optionBox);
    m_dataTypeCombo->setFixedHeight(20);
    m_dataTypeCombo->setFont(UX::CUiResource::getFont(kFixFont));
    m_periodCombo = new UX::CComboBox(kSupplePeriodCombo, rangeBox);
    m_periodCombo->setFixedHeight(20);
    m_periodCombo->setFont(UX::CUiResource::getFont(kFixFont));
    m_periodLabel = new UX::CSimpleTextWidget(QStringLiteral("周期选项:"), rangeBox);
    m_periodLabel->setFixFont();

    // One parent: the five radios form one exclusive group.
    m_radioPreset1 = new UX::CRadioButton(kSupplePreset1Radio, QStringLiteral("最近1周"), rangeBox);
    m_radioPreset2 = new UX::CRadioButton(kSupplePreset2Radio, QStringLiteral("最近1月"), rangeBox);
    m_radioPreset3 = new UX::CRadioButton(kSupplePreset3Radio, QStringLiteral("全部"), rangeBox);
    m_radioIncremental =
        new UX::CRadioButton(kSuppleIncrementalRadio, QStringLiteral("增量"), rangeBox);
    m_radioCustom =
        new UX::CRadioButton(kSuppleCustomRadio, QStringLiteral("自定义时段"), rangeBox);

    auto* stockHint = new UX::CSimpleTextWidget(
        QStringLiteral("补充指定品种(市场_代码,例如SH_600000)"), stockBox);
    stockHint->setFixFont();
    stockHint->setFixedHeight(18);
    m_stockEdit = new UX::CLineEdit(kSuppleStockEdit, stockBox);
    m_stockEdit->setFont(UX::CUiResource::getFont(kFixFont));
    m_stockEdit->setFixedHeight(18);

    m_startDateEdit = makeDateEdit(kSuppleStartDateEdit, rangeBox);
    m_endDateEdit = makeDateEdit(kSuppleEndDateEdit, rangeBox);
    const QDate today = utils::now().date();
    // Three months back, counted from tomorrow: on 15 May this gives 16 February. QDate moves a
    // day the target month lacks to that month's last day, so 30 May gives the end of February.
    m_startDateEdit->setDate(today.addDays(1).addMonths(-3));
    m_endDateEdit->setDate(today);
    // Tomorrow is the latest date either edit takes, one day past the initial end date.
    m_startDateEdit->setMaximumDate(today.addDays(1), true);
    m_endDateEdit->setMaximumDate(today.addDays(1), true);

    // All three groups share the range box as parent and have their own rows in its layout further
    // down.
    makeCheckBoxes(m_financeBoxes, kFinanceCaptions, rangeBox);
    makeCheckBoxes(m_factorBoxes, kFactorCaptions, rangeBox);
    makeCheckBoxes(m_capitalBoxes, kCapitalCaptions, rangeBox);

    m_pickBtn = makeButton(kSupplePickButton, QStringLiteral("选择品种"), buttonBar);
    m_startBtn = makeButton(kSuppleStartButton, QStringLiteral("补充"), buttonBar);
    m_cancelBtn = makeButton(kSuppleCancelButton, QStringLiteral("取消"), buttonBar);
    // Kept in a local only: its parent owns it, and handleEvent knows it by its id.
    auto* missingBtn =
        makeButton(kSuppleMissingDataButton, QStringLiteral("查看缺失数据"), buttonBar);
    m_selectAllBtn = makeButton(kSuppleSelectAllButton, QStringLiteral("全选"), selectBar);
    m_clearAllBtn = makeButton(kSuppleClearAllButton, QStringLiteral("全消"), selectBar);

    m_mainTree = new CStockTreeWidget(optionBox, false);
    m_secondTree = new CStockTreeWidget(optionBox, false);
    m_bondTree = new CStockTreeWidget(optionBox, false);
    // The member pointers are handed over by reference, so m_macroView is filled in when the
    // container is first shown, long after this call has returned.
    buildTreeContainer(optionBox, m_macroWidget, m_macroView, m_macroModel);
    buildTreeContainer(optionBox, m_fundWidget, m_fundView, m_fundModel);
    m_contractTree = new CStockTreeWidget(optionBox, false);

    // Outer column: the two panes, the status line and the progress bar.
    l1->setSpacing(0);
    l1->setMargin(0, 0, 0, 0);
    // The only stretching item of the column, so extra height goes to the panes while the status
    // line and the bar keep their 20 pixels.
    l1->addStretchWidget(l2, 1, kAnchor, false);
    l1->addFixedWidget(m_statusText, kAnchor, false);
    l1->addFixedSpace(3);
    l1->addFixedWidget(m_progressBar, kAnchor, false);
    m_progressBar->hide();
    // A run shows and hides both; the buttons above must not move under the mouse.
    UX::keepSpaceWhenHidden(m_statusText);
    UX::keepSpaceWhenHidden(m_progressBar);

    l2->setSpacing(0);
    l2->setMargin(0, 0, 0, 0);
    // The panes share the width 8 to 10, so 900 pixels give 400 and 500, as far as the minimum
    // widths of their contents allow.
    l2->addStretchWidget(l3, 8, kAnchor, false);
    l2->addStretchWidget(l4, 10, kAnchor, false);

    // Left pane: what to download.
    l3->addStretchWidget(optionBox, 1, kAnchor, false);
    l3->addFixedWidget(selectBar, kAnchor, false);
    auto* selectLayout = new QHBoxLayout(selectBar);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    selectLayout->addWidget(m_selectAllBtn);
    selectLayout->addSpacing(20);
    selectLayout->addWidget(m_clearAllBtn);
    selectLayout->addStretch(1);

    auto* optionLayout = new QVBoxLayout(optionBox);
    optionLayout->setContentsMargins(5, 15, 5, 5);
    // The combo has a fixed height and does not grow despite its stretch. The pickers below share
    // one column: a hidden widget takes no room in a Qt layout, so the one being shown gets the
    // space.
    optionLayout->addWidget(m_dataTypeCombo, 1);
    optionLayout->addWidget(m_mainTree, 1);
    optionLayout->addWidget(m_secondTree, 0);
    optionLayout->addWidget(m_bondTree, 0);
    optionLayout->addWidget(m_contractTree, 0);
    optionLayout->addWidget(m_macroWidget, 1);
    optionLayout->addWidget(m_fundWidget, 1);
    // The element type is spelled out because the list mixes tree and container pointers, from
    // which none could be deduced. Hiding the two containers before the panel is shown also keeps
    // their views from being built early; only the main picker starts visible.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_secondTree, m_bondTree, m_contractTree,
                                                           m_macroWidget, m_fundWidget})
        hidden->hide();

    // Right pane: the range, the typed instrument and the buttons.
    l4->addStretchWidget(rangeBox, 1, kAnchor, false);
    l4->addFixedWidget(stockBox, kAnchor, false);
    l4->addFixedWidget(buttonBar, kAnchor, false);

    auto* rangeLayout = new QVBoxLayout(rangeBox);
    rangeLayout->setContentsMargins(10, 15, 10, 0);
    auto* presetRow = new QHBoxLayout;
    presetRow->setContentsMargins(0, 0, 10, 0);
    presetRow->addWidget(m_radioPreset1);
    presetRow->addWidget(m_radioPreset2);
    presetRow->addWidget(m_radioPreset3);
    presetRow->addWidget(m_radioIncremental);
    rangeLayout->addLayout(presetRow);
    // On a row of its own above the dates it unlocks. It still excludes the four radios of the row
    // before, since exclusivity follows the parent widget and not the layout.
    rangeLayout->addWidget(m_radioCustom);
    rangeLayout->addWidget(m_startDateEdit);
    rangeLayout->addWidget(m_endDateEdit);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(m_periodLabel);
    periodRow->addWidget(m_periodCombo, 1);
    rangeLayout->addLayout(periodRow);
    rangeLayout->addSpacing(5);
    // The widths must add up to the group's size: 6 here, 16 and 2 in the next two calls.
    addCheckBoxRows(rangeLayout, m_financeBoxes, {2, 2, 2});
    addCheckBoxRows(rangeLayout, m_factorBoxes, {3, 3, 3, 3, 3, 1});
    addCheckBoxRows(rangeLayout, m_capitalBoxes, {2});
    // Takes up the height left free by hidden boxes, so the visible controls stay at the top.
    rangeLayout->addStretch(1);
    // Hidden box by box because their rows are plain layouts, and a QLayout has no hide of its
    // own.
    for (auto* box : m_financeBoxes)
        box->hide();
    for (auto* box : m_factorBoxes)
        box->hide();
    for (auto* box : m_capitalBoxes)
        box->hide();
    // Gives the panel a range from the start, and agrees with the date edits being locked.
    m_radioPreset1->setChecked(true);

    auto* stockLayout = new QVBoxLayout(stockBox);
    stockLayout->setSpacing(5);
    stockLayout->setContentsMargins(0, 0, 0, 0);
    // Pushes hint and edit to the bottom: 18 + 5 + 18 is 41 of the box's 50 pixels, which leaves 9
    // above.
    stockLayout->addStretch(1);
    stockLayout->addWidget(stockHint);
    stockLayout->addWidget(m_stockEdit);

    auto* buttonLayout = new QHBoxLayout(buttonBar);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    // Pushes the buttons to the right edge. Four of 80 pixels with three gaps of 5 need 335, so a
    // wider caption or a fifth button makes the right pane wider.
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(m_pickBtn);
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(m_startBtn);
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(m_cancelBtn);
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(missingBtn);

    {
        // A new panel starts as laid out here: filling the lists is no choice of the user's
        // and must not run the kind and period handlers.
        const QSignalBlocker blockKinds(m_dataTypeCombo);
        const QSignalBlocker blockPeriods(m_periodCombo);
        // The first item added to an empty combo becomes current, so the first listed kind is
        // selected without its handler running. List positions differ from the kinds' numbers,
        // which is why a kind is looked up by caption.
        for (ESuppleMentField kind : kListedKinds)
            m_dataTypeCombo->addItem(getSuppleMentFieldName(kind));
        // Only the starting choice: slotDataTypeChange replaces these entries for a kind that
        // brings its own periods.
        m_periodCombo->addItems(
            {QStringLiteral("日线数据"), QStringLiteral("5分钟数据"), QStringLiteral("1分钟数据")});
    }
    // activated fires for a user's choice and not for changes made in code, so refilling the list
    // on a change of kind does not run this slot.
    connect(m_periodCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CSupplementDataWidget::slotDataRangeChange);

    // Connected before the tree is filled, so slotItemChange can be called while createMacroTree
    // is still at work, and must cope with a tree that is only partly there. The fund tree below
    // follows the same order.
    connect(m_macroModel, &QStandardItemModel::itemChanged, this,
            &CSupplementDataWidget::slotItemChange);
    createMacroTree(false);
    connect(m_fundModel, &QStandardItemModel::itemChanged, this,
            &CSupplementDataWidget::slotItemChange);
    createFundTree(false);
}

}  // namespace DM
