/*
 * Lets the user compose one rule of a scheme and turns the state of the widgets into a
 * CAdvancedRequestParam. The data type steers the rest: a change of its combo box reaches
 * handleEvent, which has updateUiByDataType show the fitting picker, date ranges and periods. No
 * rule is stored while the user edits; buildSolution gathers the widgets into a CSolutionChoices
 * and composeSolutionRule makes the rule from it, both for the check in confirm and for
 * getSolutionData. A caller should therefore read the rule only after a confirmed result, since
 * getSolutionData itself does not check it.
 */
#include "module/CSetDataSolutionDialog.h"

#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QStandardItemModel>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/CSuppleTreeView.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "module/PickerMarkets.h"
#include "module/StructuredFundRows.h"
#include "module/TriStateCheck.h"
#include "module/core/AdvancedCaptions.h"
#include "module/core/SolutionRule.h"
#include "module/core/StringUtil.h"
#include "module/core/StructuredFundFile.h"
#include "ux/CBaseWidget.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CFrameSplitterLine.h"
#include "ux/CLineEdit.h"
#include "ux/CMessageBox.h"
#include "ux/CPushButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/CUiResource.h"
#include "ux/CWidgetList.h"
#include "ux/EWidgetAnchor.h"
#include "ux/EventId.h"

namespace DM {

namespace {

const QString kButtonImage = QStringLiteral("img_btn_medium_normal");
const QString kSectorMarket = QStringLiteral("WI");

// Lists start with no spacing and no margins, so the gaps in the layout are those added explicitly
// with addFixedSpace or setMargin.
UX::CWidgetList* makeList(Qt::Orientation orientation, QWidget* parent)
{
    auto* list = new UX::CWidgetList(orientation, parent);
    list->setSpacing(0);
    list->setMargin(0, 0, 0, 0);
    return list;
}

// Shared by the construction and by slotSelectItems, so that both leave the sector picker with the
// same single custom market.
void resetSectorPicker(CStockTreeWidget* picker)
{
    picker->setFilterID(STOCK_LIST_FILTER_CUSTOM);
    picker->clear();
    picker->setCustomMarkets({kSectorMarket});
}

// A null picker gives an empty choice. That is the normal case for structured funds, whose tree is
// not a CStockTreeWidget and is read separately in buildSolution.
CSolutionPickerChoice readPicker(const CStockTreeWidget* picker)
{
    CSolutionPickerChoice choice;
    if (!picker)
        return choice;
    choice.markets = readPickerMarkets(*picker);
    for (const auto& p : picker->getAddStockDetailList())
        choice.added.push_back(p);
    choice.addedData = picker->getAddDataList();
    return choice;
}

}  // namespace

// The order matters: updateUiByDataType needs the range map to decide which radio buttons to show,
// and the widgets to show them on. With an empty map every range would be hidden.
CSetDataSolutionDialog::CSetDataSolutionDialog(QWidget* parent) : UX::CCommonDialog(parent)
{
    initDataRangeMap();
    setTitle(QStringLiteral("方案设置"));
    setMinimumSize(UX::CUiResource::getSize(
                       QStringLiteral("ic_siz_advanced_data_set_data_solution_dialog_width")),
                   UX::CUiResource::getSize(
                       QStringLiteral("ic_siz_advanced_data_set_data_solution_dialog_height")));
    createUi();
    updateUiByDataType();
}

// Clears bookkeeping only. m_rangeRadios holds plain pointers, so emptying it deletes no radio
// button; those belong to their Qt parents.
CSetDataSolutionDialog::~CSetDataSolutionDialog()
{
    m_fundList.clear();
    m_fundMap.clear();
    m_dataRangeMap.clear();
    m_rangeRadios.clear();
}

void CSetDataSolutionDialog::initDataRangeMap()
{
    m_dataRangeMap = solutionDateRanges();
}

void CSetDataSolutionDialog::createUi()
{
    auto* inner = makeList(Qt::Horizontal, this);
    inner->setMargin(10, 10, 10, 10);

    // Left column: the type, the pickers, the fund tree and the check-all buttons.
    auto* left = makeList(Qt::Vertical, inner);
    auto* typeRow = makeList(Qt::Horizontal, left);
    typeRow->addFixedWidget(new UX::CSimpleTextWidget(QStringLiteral("数据选项:"), typeRow),
                            UX::ANCHOR_CENTER, false);
    m_typeCombo = new UX::CComboBox(kIdTypeCombo, typeRow);
    typeRow->addStretchWidget(m_typeCombo, 1, UX::ANCHOR_CENTER, false);
    // Filled before the pickers exist: updateUiByDataType waits for them.
    for (int type : solutionDataTypes())
        m_typeCombo->addItem(getDataTypeName(type), type);
    left->addFixedWidget(typeRow, UX::ANCHOR_FILL, false);

    // The pickers and the fund tree share one place in the column. The main picker starts visible
    // and the others hidden; from then on updateUiByDataType shows the one that fits the data
    // type.
    m_mainPicker = new CStockTreeWidget(left, false);
    left->addStretchWidget(m_mainPicker, 1, UX::ANCHOR_FILL, false);
    m_financePicker = new CStockTreeWidget(left, false);
    m_financePicker->setFilterID(STOCK_LIST_FILTER_STOCK);
    m_financePicker->reload();
    m_financePicker->hide();
    left->addStretchWidget(m_financePicker, 1, UX::ANCHOR_FILL, false);
    m_sectorPicker = new CStockTreeWidget(left, false);
    resetSectorPicker(m_sectorPicker);
    m_sectorPicker->hide();
    left->addStretchWidget(m_sectorPicker, 1, UX::ANCHOR_FILL, false);
    m_listPicker = new CStockTreeWidget(left, false);
    m_listPicker->setFilterID(STOCK_LIST_FILTER_STOCK_HK);
    m_listPicker->reload();
    m_listPicker->hide();
    left->addStretchWidget(m_listPicker, 1, UX::ANCHOR_FILL, false);
    m_marginPicker = new CStockTreeWidget(left, false);
    m_marginPicker->setFilterID(STOCK_LIST_FILTER_STOCK);
    m_marginPicker->reload();
    m_marginPicker->hide();
    left->addStretchWidget(m_marginPicker, 1, UX::ANCHOR_FILL, false);

    m_fundWidget = new UX::CBaseWidget(QStringLiteral("macroWidget"), false, left);
    auto* fundLayout = new QHBoxLayout(m_fundWidget);
    fundLayout->setSpacing(0);
    fundLayout->setContentsMargins(0, 0, 0, 0);
    m_fundView = new CSuppleTreeView(m_fundWidget);
    fundLayout->addWidget(m_fundView);
    m_fundModel = new QStandardItemModel(m_fundView);
    // createFundTree empties this model instead of making a new one, so the connection and the
    // view's link to the model outlast a reload.
    connect(m_fundModel, &QStandardItemModel::itemChanged, this,
            &CSetDataSolutionDialog::slotItemChanged);
    m_fundView->setModel(m_fundModel);
    createFundTree(true);
    m_fundView->expandAll();
    left->addStretchWidget(m_fundWidget, 1, UX::ANCHOR_FILL, false);
    m_fundWidget->hide();

    auto* checkRow = makeList(Qt::Horizontal, left);
    m_checkAllButton = new UX::CPushButton(kIdCheckAllButton, QStringLiteral("全选"), checkRow);
    m_uncheckAllButton = new UX::CPushButton(kIdUncheckAllButton, QStringLiteral("全消"), checkRow);
    for (UX::CPushButton* b : {m_checkAllButton, m_uncheckAllButton}) {
        b->setImage(kButtonImage, 4, 33, 3, 24);
        b->setFixedHeight(22);
    }
    checkRow->addFixedWidget(m_checkAllButton, UX::ANCHOR_FILL, false);
    checkRow->addFixedSpace(10);
    checkRow->addFixedWidget(m_uncheckAllButton, UX::ANCHOR_FILL, false);
    left->addFixedWidget(checkRow, UX::ANCHOR_FILL, false);
    inner->addStretchWidget(left, 1, UX::ANCHOR_FILL, false);

    inner->addFixedSpace(10);
    auto* line = new UX::CFrameSplitterLine(QString(), inner);
    line->setFixedWidth(1);
    inner->addFixedWidget(line, UX::ANCHOR_FILL, false);

    // Right column: ranges, dates, period, finance tables, the typed code and the buttons.
    auto* right = makeList(Qt::Vertical, inner);
    right->setMargin(5, 5, 0, 0);
    right->addFixedWidget(new UX::CSimpleTextWidget(QStringLiteral("数据范围:"), right),
                          UX::ANCHOR_BEGIN, false);
    right->addFixedSpace(10);
    // The range value serves as the radio button's id and as its key in the map, which lets
    // getDateRangeType return the key directly. The loop relies on the range values running
    // without gaps from the first to the last.
    for (int id = DATE_RANGE_LAST_DAY; id <= DATE_RANGE_CUSTOM; ++id) {
        auto* radio = new UX::CRadioButton(id, getDateRangeName(id), right);
        right->addFixedWidget(radio, UX::ANCHOR_BEGIN, false);
        m_rangeRadios.insert(id, radio);
    }

    auto* dateRow = makeList(Qt::Horizontal, right);
    // Tomorrow is the latest date that can be picked and the base of the default start. Opened on
    // 10 May, the dialog offers 11 February to 10 May. addMonths falls back to the month's last
    // day where needed: on 30 May the start is 28 or 29 February.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    m_startDateEdit = new UX::CSoftCalendarLineEdit(kIdStartDate, dateRow);
    m_endDateEdit = new UX::CSoftCalendarLineEdit(kIdEndDate, dateRow);
    for (UX::CSoftCalendarLineEdit* edit : {m_startDateEdit, m_endDateEdit}) {
        edit->setInputMask(QStringLiteral("0000-00-00"));
        edit->setFixedHeight(20);
        edit->setReadOnly(false);
        // The edits stay disabled until the custom range is chosen; updateDateEditState then
        // enables them.
        edit->setEnabled(false);
        edit->setMaximumDate(tomorrow, true);
    }
    m_startDateEdit->setDate(tomorrow.addMonths(-3));
    m_endDateEdit->setDateTime(QDateTime::currentDateTime());
    dateRow->addFixedWidget(m_startDateEdit, UX::ANCHOR_FILL, false);
    dateRow->addFixedSpace(10);
    dateRow->addFixedWidget(m_endDateEdit, UX::ANCHOR_FILL, false);
    right->addFixedWidget(dateRow, UX::ANCHOR_FILL, false);

    auto* periodRow = makeList(Qt::Horizontal, right);
    m_periodLabel = new UX::CSimpleTextWidget(QStringLiteral("周期选项:"), periodRow);
    periodRow->addFixedWidget(m_periodLabel, UX::ANCHOR_FILL, false);
    m_periodCombo = new UX::CComboBox(kIdPeriodCombo, periodRow);
    // A first filling, which updateUiByDataType replaces for data types that bring their own
    // periods.
    for (const auto& period : solutionDayPeriods())
        m_periodCombo->addItem(period.first, period.second);
    periodRow->addStretchWidget(m_periodCombo, 1, UX::ANCHOR_CENTER, false);
    right->addStretchWidget(periodRow, 1, UX::ANCHOR_FILL, false);

    const std::vector<CSolutionTableBox>& boxes = solutionTableBoxes();
    // Lays the check boxes out three to a row; the second bound in the inner loop covers a last
    // row that is not full. With seven boxes the rows hold ids 0 to 2, 3 to 5, and 6 alone. The id
    // is the index in solutionTableBoxes(), and m_financeBoxes keeps that order, so the check
    // states collected in buildSolution line up with the table list.
    for (int first = 0; first < static_cast<int>(boxes.size()); first += 3) {
        auto* boxRow = makeList(Qt::Horizontal, right);
        for (int id = first; id < first + 3 && id < static_cast<int>(boxes.size()); ++id) {
            auto* box = new UX::CCheckBox(id, QString(), boxes[id].caption, boxRow);
            boxRow->addFixedWidget(box, UX::ANCHOR_FILL, false);
            m_financeBoxes.append(box);
        }
        right->addStretchWidget(boxRow, 1, UX::ANCHOR_FILL, false);
    }
    right->addStretchSpace(1);

    right->addFixedWidget(
        new UX::CSimpleTextWidget(QStringLiteral("补充指定品种(市场+代码)"), right),
        UX::ANCHOR_FILL, false);
    m_codeEdit = new UX::CLineEdit(kIdCodeEdit, right);
    m_codeEdit->setFixedHeight(20);
    m_codeEdit->setFont(UX::CUiResource::getFont(QStringLiteral("fnt_default_normal_fix")));
    right->addFixedWidget(m_codeEdit, UX::ANCHOR_FILL, false);
    right->addFixedSpace(5);

    auto* buttonRow = makeList(Qt::Horizontal, right);
    m_selectButton = new UX::CPushButton(kIdSelectButton, QStringLiteral("选择品种"), buttonRow);
    auto* confirm = new UX::CPushButton(kIdConfirmButton, QStringLiteral("确认"), buttonRow);
    auto* cancel = new UX::CPushButton(kIdCancelButton, QStringLiteral("取消"), buttonRow);
    bool firstButton = true;
    for (UX::CPushButton* b : {m_selectButton, confirm, cancel}) {
        b->setImage(kButtonImage, 10, 35, 3, 20);
        b->setFixedSize(80, 22);
        // The gap goes before a button, not after it, so the row neither starts nor ends with an
        // empty space.
        if (!firstButton)
            buttonRow->addFixedSpace(10);
        firstButton = false;
        buttonRow->addFixedWidget(b, UX::ANCHOR_FILL, false);
    }
    right->addFixedWidget(buttonRow, UX::ANCHOR_FILL, false);
    inner->addStretchWidget(right, 1, UX::ANCHOR_FILL, false);

    setInnerWidget(inner);
}

// Touches the four pickers named here and nothing else: the sector picker, the fund tree, the
// typed code and the date range keep their state when the dialog is used again.
void CSetDataSolutionDialog::clear()
{
    for (CStockTreeWidget* picker : {m_mainPicker, m_financePicker, m_listPicker, m_marginPicker}) {
        if (!picker)
            continue;
        picker->clearAddItem();
        picker->unCheckAll();
        picker->clearSelection();
    }
}

// Gives -1 before the combo box exists. A combo box without a current item gives 0 instead, as an
// invalid QVariant converts to 0.
int CSetDataSolutionDialog::getDataType() const
{
    return m_typeCombo ? m_typeCombo->currentData().toInt() : -1;
}

// Gives -1 when no radio button is checked, so the result must not be used as a range without a
// test.
int CSetDataSolutionDialog::getDateRangeType() const
{
    for (auto it = m_rangeRadios.cbegin(); it != m_rangeRadios.cend(); ++it)
        if (it.value() && it.value()->isChecked())
            return it.key();
    return -1;
}

QStringList CSetDataSolutionDialog::getTreeCheckedKeys(CStockTreeWidget* tree) const
{
    return tree ? checkedPickerKeys(*tree) : QStringList();
}

// Callers must be ready for null, which stands for the structured funds with their own tree. The
// Main case leaves the switch and shares the final return with a picker value that has no case.
CStockTreeWidget* CSetDataSolutionDialog::pickerOfType(int dataType) const
{
    switch (solutionTypeUi(dataType).picker) {
        case ESolutionPicker::Finance:
            return m_financePicker;
        case ESolutionPicker::SectorMarket:
            return m_sectorPicker;
        case ESolutionPicker::List:
            return m_listPicker;
        case ESolutionPicker::Margin:
            return m_marginPicker;
        case ESolutionPicker::Fund:
            return nullptr;
        case ESolutionPicker::Main:
            break;
    }
    return m_mainPicker;
}

// Brings the whole dialog in line with the chosen data type. It can be called at any time after
// construction, and it drops choices that belong to the former type, such as the date range and
// the selected rows of the main and finance pickers.
void CSetDataSolutionDialog::updateUiByDataType()
{
    // Filling the type combo box in createUi can already lead here through the change event, when
    // the pickers do not exist yet.
    if (!m_typeCombo || !m_mainPicker || !m_financePicker || !m_fundView)
        return;
    const int type = getDataType();
    // A type without an entry in the map gives an empty list: every range is hidden and none gets
    // checked below.
    const QList<int> allowed = m_dataRangeMap.value(type);
    UX::CRadioButton* first = nullptr;
    for (auto it = m_rangeRadios.cbegin(); it != m_rangeRadios.cend(); ++it) {
        UX::CRadioButton* radio = it.value();
        const bool on = allowed.contains(it.key());
        radio->setEnabled(on);
        radio->setVisible(on);
        if (on && !first)
            first = radio;
        if (it.key() == DATE_RANGE_CUSTOM) {
            // isHidden() tells what setVisible() asked for on the radio button itself. isVisible()
            // would not do: it is false as long as the dialog is not on screen, as in the
            // constructor, and the date edits would be hidden for good by that first call.
            m_startDateEdit->setVisible(!radio->isHidden());
            m_endDateEdit->setVisible(!radio->isHidden());
        }
    }
    // The map runs in ascending key order, so this is the allowed range with the lowest value. If
    // 1 and 3 were allowed, 1 would be checked, whatever was chosen before.
    if (first)
        first->setChecked(true);

    const CSolutionTypeUi ui = solutionTypeUi(type);
    // The finance check boxes and the period controls exclude each other: a type shows one group
    // or the other.
    for (UX::CCheckBox* box : qAsConst(m_financeBoxes))
        box->setVisible(ui.financeBoxes);
    m_periodLabel->setVisible(!ui.financeBoxes);
    m_periodCombo->setVisible(!ui.financeBoxes);

    const ESolutionPicker shown = ui.picker;
    m_mainPicker->setVisible(shown == ESolutionPicker::Main);
    m_financePicker->setVisible(shown == ESolutionPicker::Finance);
    m_sectorPicker->setVisible(shown == ESolutionPicker::SectorMarket);
    m_fundWidget->setVisible(shown == ESolutionPicker::Fund);
    m_listPicker->setVisible(shown == ESolutionPicker::List);
    m_marginPicker->setVisible(shown == ESolutionPicker::Margin);
    // Showing and enabling are separate decisions: the main picker can be visible for a type and
    // still be locked.
    m_mainPicker->setEnabled(ui.mainPickerEnabled);
    m_financePicker->setEnabled(type == ADVANCED_DATA_FINANCE);
    m_marginPicker->setEnabled(type == ADVANCED_DATA_LIANGRONG);
    m_mainPicker->clearSelection();
    m_financePicker->clearSelection();
    m_selectButton->setEnabled(ui.selectButton);

    // Called directly so that the date edits match the checked range even if no toggle event has
    // arrived.
    updateDateEditState();

    // Finance does without the period combo box, so its items and enabled state stay as the
    // previous type left them.
    if (type == ADVANCED_DATA_FINANCE)
        return;
    m_periodCombo->setEnabled(ui.periodEnabled);
    // An empty list means that the type has no periods of its own and the present items stay.
    // Otherwise the old items must go first, or the new ones would be appended to them; the
    // earlier choice is lost with them.
    if (!ui.periods.isEmpty()) {
        m_periodCombo->clear();
        for (const auto& period : ui.periods)
            m_periodCombo->addItem(period.first, period.second);
    }
}

void CSetDataSolutionDialog::updateDateEditState()
{
    // value() gives null for a missing key, so this also holds when the custom radio button has
    // not been created.
    UX::CRadioButton* custom = m_rangeRadios.value(DATE_RANGE_CUSTOM);
    if (!m_startDateEdit || !m_endDateEdit || !custom)
        return;
    const bool on = custom->isChecked();
    m_startDateEdit->setEnabled(on);
    m_endDateEdit->setEnabled(on);
}

void CSetDataSolutionDialog::adjustDateTime(const QString& text, QString& result)
{
    // The DM:: qualifier is needed: without it the name would find this member, which takes two
    // arguments, and not the free function.
    result = DM::adjustDateTime(text);
}

// Collects the state of the widgets and leaves the decisions to composeSolutionRule. It is not a
// pure read: it can rewrite the two date edits. The returned build carries the rule together with
// the verdict on the dates, and the caller has to look at both.
CSolutionBuild CSetDataSolutionDialog::buildSolution()
{
    CSolutionChoices c;
    c.dataType = getDataType();
    c.dateRangeType = getDateRangeType();
    // Only the picker that belongs to the type is read, so checks left in a hidden picker do not
    // get into the rule.
    c.picker = readPicker(pickerOfType(c.dataType));
    if (c.dataType == ADVANCED_DATA_SECTOR_STOCK)
        c.sectorMarkets = getTreeCheckedKeys(m_sectorPicker);
    if (c.dataType == ADVANCED_DATA_STRUCTURED_FUND) {
        // Also sets c.fundRootChecked, which is passed along as an output.
        c.checkedFunds = checkedStructuredFundRows(*m_fundModel, c.fundRootChecked);
        c.funds = m_fundMap;
    }
    for (const UX::CCheckBox* box : qAsConst(m_financeBoxes))
        c.financeBoxes.push_back(box->isChecked());
    // Read for every type, even when the combo box is hidden; composeSolutionRule gets the type
    // along with it.
    c.periodSeconds = m_periodCombo->currentData().toLongLong();
    c.startText = m_startDateEdit->text();
    c.endText = m_endDateEdit->text();
    c.typedCode = m_codeEdit->text();

    CSolutionBuild build = composeSolutionRule(c);
    // Puts the texts that composeSolutionRule returned back into the edits, so the user sees the
    // dates the rule was built from.
    if (build.datesTouched) {
        m_startDateEdit->setText(build.startText);
        m_endDateEdit->setText(build.endText);
    }
    return build;
}

// Builds the rule anew from the widgets and not from a copy kept by confirm. It has to be called
// before the widgets are changed or cleared, and it returns the rule even when confirm would
// refuse it.
CAdvancedRequestParam CSetDataSolutionDialog::getSolutionData()
{
    return buildSolution().rule;
}

// The dates are tested first, so with both a bad date and an empty selection the user sees only
// the date message. Either failure returns without done(), which leaves the dialog open with its
// input intact.
void CSetDataSolutionDialog::confirm()
{
    const CSolutionBuild build = buildSolution();
    if (!build.datesValid) {
        UX::CMessageBox::information(this, QStringLiteral("提示"),
                                     QStringLiteral("请注意起始时间合法性"), QMessageBox::Ok);
        return;
    }
    if (!build.rule.isValid()) {
        // The sector type asks for a data source, as its rule is made from checked sector markets
        // and not from picked instruments.
        UX::CMessageBox::information(this, QStringLiteral("提示"),
                                     build.rule.dataType == ADVANCED_DATA_SECTOR_STOCK
                                         ? QStringLiteral("请选择数据源")
                                         : QStringLiteral("请选择品种"),
                                     QMessageBox::Ok);
        return;
    }
    done(kResultConfirmed);
}

// Qt calls this when Escape is pressed or the window is closed. The base version would end with
// QDialog::Rejected, which is 0, so the cancelled result is given explicitly.
void CSetDataSolutionDialog::reject()
{
    done(kResultCancelled);
}

void CSetDataSolutionDialog::setVisible(bool visible)
{
    // exec() starts from QDialog's 0, which the scheme widget reads as confirmed: until
    // "确认" accepts, the result is the cancelled one, however the dialog is left.
    if (visible && !isVisible())
        setResult(kResultCancelled);
    UX::CCommonDialog::setVisible(visible);
}

// Returning true marks an event as handled; what is not handled here goes on to the base dialog,
// including clicks of unknown buttons.
bool CSetDataSolutionDialog::handleEvent(int event, int sender, int value, QString text, void* data)
{
    switch (event) {
        case UX::EVENT_BUTTON_CLICKED:
            switch (sender) {
                case kIdSelectButton:
                    return true;
                case kIdConfirmButton:
                    confirm();
                    return true;
                case kIdCancelButton:
                    done(kResultCancelled);
                    return true;
                case kIdCheckAllButton:
                case kIdUncheckAllButton:
                    // Works on the hidden pickers as well, so their checks change too. This does
                    // not affect the rule being built, which reads only the picker of the current
                    // type, but it shows after a switch to another type.
                    for (CStockTreeWidget* picker : {m_mainPicker, m_financePicker, m_sectorPicker,
                                                     m_listPicker, m_marginPicker}) {
                        if (!picker)
                            continue;
                        if (sender == kIdCheckAllButton)
                            picker->checkAll();
                        else
                            picker->unCheckAll();
                    }
                    return true;
                default:
                    break;
            }
            break;
        case UX::EVENT_COMBOBOX_CHANGED:
            // Only the type combo box changes the layout. A change of the period combo box is
            // consumed without action, since buildSolution reads its value when needed.
            if (sender == kIdTypeCombo)
                updateUiByDataType();
            return true;
        case UX::EVENT_RADIO_TOGGLED:
            updateDateEditState();
            return true;
        case UX::EVENT_CONSUMED_98:
        case UX::EVENT_CONSUMED_3168:
            return true;
        default:
            break;
    }
    return UX::CCommonDialog::handleEvent(event, sender, value, text, data);
}

// Makes just the root row with the given check state; rows below it are added by slotSelectItems.
// The map and the list are replaced together with the model's contents, because
// appendStructuredFundRows works on the three of them jointly.
void CSetDataSolutionDialog::createFundTree(bool checked)
{
    QMap<QString, CStructuredFund> funds = loadStructuredFunds(structuredFundPath());
    m_fundModel->clear();
    m_fundModel->appendRow(newCheckableTreeItem(QStringLiteral("分级基金"), checked));
    m_fundMap = std::move(funds);
    m_fundList.clear();
}

// Takes in the chosen codes in the way the current type needs. The sector type ignores the list
// and resets its picker, structured funds get rows in their tree, and other types add the codes to
// their picker.
void CSetDataSolutionDialog::slotSelectItems(QVector<QString> stockList)
{
    const int type = getDataType();
    if (type == ADVANCED_DATA_SECTOR_STOCK) {
        resetSectorPicker(m_sectorPicker);
        return;
    }
    if (type == ADVANCED_DATA_STRUCTURED_FUND) {
        if (!m_fundModel)
            return;
        appendStructuredFundRows(*m_fundModel, m_fundMap, m_fundList, stockList);
        return;
    }
    if (CStockTreeWidget* picker = pickerOfType(type))
        addPickerCodes(*picker, stockList);
}

void CSetDataSolutionDialog::slotSelectIndexItem(QString code)
{
    // For other data types the index code is dropped silently. K-line rules take it into the main
    // picker as a list of one.
    if (getDataType() != ADVANCED_DATA_KLINE)
        return;
    addPickerCodes(*m_mainPicker, {code});
}

// itemChanged reports any change of an item's data, not only a click on its box, so this also runs
// for changes made by code.
void CSetDataSolutionDialog::slotItemChanged(QStandardItem* item)
{
    applyTriStateCheck(item);
}

}  // namespace DM
