/*
 * Lets the user pick, edit and run download schemes and set the daily download, all over one
 * shared engine. Events from the controls built in createUi arrive in handleEvent, whose handlers
 * change the engine's m_solutions and m_timeDownloadSettings in place and bring the combo box or
 * table up to date. Changes to the scheme, the time or the timed flag are followed by
 * autoTimerDownloadData. Engine messages return through slotSupplementMsg, become a reaction and
 * end in applyReaction. Edits stay in memory here; the surrounding dialog has the engine write
 * them when it closes or hides.
 */
#include "module/CAdvancedDataSupplementWidget.h"

#include <QSignalBlocker>
#include <QTimeEdit>
#include <memory>

#include "client/CInputFormulaNameDialog.h"
#include "module/CAdvancedSolutionData.h"
#include "module/CAdvancedSolutionTable.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/CSetDataSolutionDialog.h"
#include "module/core/SelectionExpansion.h"
#include "module/SolutionTableRows.h"
#include "module/core/RuleMerge.h"
#include "module/core/SchemeMessages.h"
#include "module/core/SchemeNames.h"
#include "module/core/SchemeRowDeletion.h"
#include "module/core/SchemeRunReaction.h"
#include "module/core/TimeDownloadSettings.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CMessageBox.h"
#include "ux/CProgressBar.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"
#include "ux/CWidgetList.h"
#include "ux/EWidgetAnchor.h"
#include "ux/EventId.h"
#include "ux/WidgetUtil.h"

namespace DM {

namespace {

const char kFixFont[] = "fnt_default_normal_fix";
constexpr int kLabelLength = 100000;
// Table flags the scheme table goes without.
constexpr int kClearedTableFlags = 42;

QString idleText()
{
    return QStringLiteral("下载信息");
}

// The id is what ties a button to its action: handleEvent receives it as the sender of the click.
UX::CMediumNormalButton* makeButton(int id, const QString& text, QWidget* parent)
{
    auto* button = new UX::CMediumNormalButton(id, true, parent);
    button->setText(text);
    button->setFixedSize(80, 24);
    return button;
}

// What a table row stands for, from what the row keeps for its deletion.
CSchemeRowTarget schemeRowTarget(const CAdvancedSolutionData& row)
{
    CSchemeRowTarget target;
    target.ruleKey = row.ruleKey;
    target.market = row.market;
    target.entry = row.entry;
    // The order of the tests matters. Level 0 is a rule whatever its kind says, and the sector and
    // whole-market kinds are settled before the entry is looked at. Only then does an empty entry
    // mean a market: a level 1 row of another kind with no entry becomes Market, and the same row
    // with an entry becomes Code.
    if (row.level() == 0)
        target.kind = CSchemeRowTarget::Rule;
    else if (row.kind == SOLUTION_ROW_SECTOR)
        target.kind = CSchemeRowTarget::Sector;
    else if (row.kind == SOLUTION_ROW_WHOLE_MARKET)
        target.kind = CSchemeRowTarget::WholeMarket;
    else if (row.entry.isEmpty())
        target.kind = CSchemeRowTarget::Market;
    else
        target.kind = CSchemeRowTarget::Code;
    return target;
}

}  // namespace

// Builds the controls first, since the theme, the scheme list and the time settings are all
// applied to them. The stored scheme name is read before the first full refresh, because that
// refresh writes the selected name over it.
CAdvancedDataSupplementWidget::CAdvancedDataSupplementWidget(QWidget* parent)
    : UX::CBaseWidget(QStringLiteral("CAdvancedDataSupplementWidget"), false, parent)
{
    createUi();
    connect(engine(), &CAdvancedSupplementManager::sigSendSupplementMsg, this,
            &CAdvancedDataSupplementWidget::slotSupplementMsg);
    updateThemeStyle();
    // The stored scheme stays selected: it is the one the daily run downloads.
    const CAdvancedSupplementManager* e = engine();
    const QString stored = e->m_timeDownloadSettings.value(kSolutionNameSetting);
    // A stored name that no longer exists is passed as an empty one, which keeps the current
    // selection, here the first scheme. The refresh then records that scheme as the one for the
    // daily run.
    updateSolutionCombox(e->m_solutions.contains(stored) ? stored : QString());
    updateTimeDownloadData();
}

CAdvancedDataSupplementWidget::~CAdvancedDataSupplementWidget()
{
    disconnect();
}

// The engine is shared, so the references taken from its maps are the live schemes and settings,
// not copies private to this widget.
CAdvancedSupplementManager* CAdvancedDataSupplementWidget::engine()
{
    return utils::CSingletonT<CAdvancedSupplementManager>::instance();
}

// Builds the rows from top to bottom and leaves the controls at neutral defaults. Stored settings
// are put in later by updateTimeDownloadData.
void CAdvancedDataSupplementWidget::createUi()
{
    auto* outer = new UX::CWidgetList(Qt::Vertical, this);
    outer->setSpacing(0);
    outer->setMargin(10, 5, 5, 5);

    // Scheme row.
    auto* schemeRow = new UX::CWidgetList(Qt::Horizontal, outer);
    schemeRow->setSpacing(0);
    schemeRow->setMargin(0, 0, 0, 0);
    auto* schemeLabel = new UX::CSimpleTextWidget(QStringLiteral("方案设置"), schemeRow);
    schemeLabel->setFont(UX::CUiResource::getFont(QLatin1String(kFixFont)));
    schemeLabel->setFixedHeight(24);
    schemeRow->addFixedWidget(schemeLabel, UX::ANCHOR_CENTER, false);
    m_solutionCombo = new UX::CComboBox(kSchemeComboId, schemeRow);
    m_solutionCombo->setFixedSize(160, 24);
    schemeRow->addFixedWidget(m_solutionCombo, UX::ANCHOR_CENTER, false);
    schemeRow->addFixedSpace(20);
    schemeRow->addFixedWidget(
        makeButton(kAddSchemeButtonId, QStringLiteral("新增方案"), schemeRow), UX::ANCHOR_CENTER,
        false);
    schemeRow->addFixedSpace(20);
    schemeRow->addFixedWidget(
        makeButton(kRemoveSchemeButtonId, QStringLiteral("删除方案"), schemeRow),
        UX::ANCHOR_CENTER, false);
    // Fixed items keep to the start of their list: the spaces between them stay as given.
    schemeRow->addStretchSpace(1);
    outer->addFixedWidget(schemeRow, UX::ANCHOR_FILL, false);
    // Only fills the list. The table is created further down, so the refresh stops at its table
    // check and cannot replace the stored scheme name before the constructor has read it.
    updateSolutionCombox(QString());

    // Table row.
    auto* tableRow = new UX::CWidgetList(Qt::Horizontal, outer);
    tableRow->setSpacing(0);
    tableRow->setMargin(0, 5, 0, 0);
    m_solutionTable = new CAdvancedSolutionTable(kSchemeTableId, tableRow);
    // Clears bits and keeps all others: 42 is 32 + 8 + 2, so three flags go and the rest of the
    // table's own flags stay.
    m_solutionTable->setTableFlags(m_solutionTable->tableFlags() & ~kClearedTableFlags);
    m_solutionTable->setColumnWidth(1, 300);
    tableRow->addStretchWidget(m_solutionTable, 1, UX::ANCHOR_FILL, false);
    auto* ruleButtons = new UX::CWidgetList(Qt::Vertical, tableRow);
    ruleButtons->setSpacing(0);
    ruleButtons->setMargin(5, 10, 5, 10);
    const std::pair<int, QString> rules[] = {{kAddRuleButtonId, QStringLiteral("增加")},
                                             {kRemoveRowButtonId, QStringLiteral("删除")},
                                             {kClearSchemeButtonId, QStringLiteral("清空")}};
    for (const auto& [id, text] : rules) {
        ruleButtons->addFixedSpace(20);
        ruleButtons->addFixedWidget(makeButton(id, text, ruleButtons), UX::ANCHOR_CENTER, false);
    }
    ruleButtons->addStretchSpace(1);
    tableRow->addFixedWidget(ruleButtons, UX::ANCHOR_FILL, false);
    outer->addStretchWidget(tableRow, 1, UX::ANCHOR_FILL, false);

    // Status and progress.
    outer->addFixedSpace(10);
    m_statusLabel = new UX::CSimpleTextWidget(idleText(), outer);
    m_statusLabel->setFont(UX::CUiResource::getFont(QLatin1String(kFixFont)));
    m_statusLabel->setFixedHeight(22);
    outer->addFixedWidget(m_statusLabel, UX::ANCHOR_BEGIN, false);
    m_progressBar = new UX::CProgressBar(kSchemeProgressId, outer);
    m_progressBar->setFixedHeight(22);
    m_progressBar->setRange(0, 100);
    outer->addFixedWidget(m_progressBar, UX::ANCHOR_FILL, false);

    // Run row.
    auto* runRow = new UX::CWidgetList(Qt::Horizontal, outer);
    runRow->setSpacing(0);
    runRow->setMargin(0, 0, 0, 0);
    m_timedDownloadBox =
        new UX::CCheckBox(kTimedDownloadBoxId, QStringLiteral("定时下载"), runRow);
    m_timedDownloadBox->setChecked(false);
    runRow->addFixedWidget(m_timedDownloadBox, UX::ANCHOR_CENTER, false);
    runRow->addFixedSpace(5);
    m_timeEdit = new QTimeEdit(runRow);
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm"));
    m_timeEdit->setFixedWidth(50);
    m_timeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);  // 50 px hold the time only
    // Matches the unchecked box above. From here on the edit is enabled only in step with that
    // box.
    m_timeEdit->setEnabled(false);
    m_timeEdit->setTime(QTime(15, 5));
    m_timeEdit->setFont(UX::CUiResource::getFont(QLatin1String(kFixFont)));
    // Connected after the time is set, so the built-in 15:05 is never written as a setting.
    connect(m_timeEdit, &QTimeEdit::timeChanged, this,
            &CAdvancedDataSupplementWidget::slotTimeChanged);
    runRow->addFixedWidget(m_timeEdit, UX::ANCHOR_CENTER, false);
    runRow->addFixedSpace(10);
    m_autoClosingBox =
        new UX::CCheckBox(kAutoClosingBoxId, QStringLiteral("下载完成后自动执行收盘"), runRow);
    m_autoClosingBox->setChecked(false);
    runRow->addFixedWidget(m_autoClosingBox, UX::ANCHOR_CENTER, false);
    runRow->addStretchSpace(1);
    m_startButton = makeButton(kStartButtonId, QStringLiteral("开始"), runRow);
    runRow->addFixedWidget(m_startButton, UX::ANCHOR_CENTER, false);
    runRow->addFixedSpace(20);
    runRow->addFixedWidget(makeButton(kStopButtonId, QStringLiteral("停止"), runRow),
                           UX::ANCHOR_CENTER, false);
    runRow->addFixedSpace(30);
    outer->addFixedWidget(runRow, UX::ANCHOR_FILL, false);

    setInnerStretchWidget(outer, 0, 0, 0, 0);
}

// An empty result means that no scheme is selected; callers test for it before they index
// m_solutions, where [] would insert an entry under the empty name.
QString CAdvancedDataSupplementWidget::getCurrSolution()
{
    return m_solutionCombo ? m_solutionCombo->currentText() : QString();
}

// Rebuilds the list from the engine's schemes and selects `name`, or keeps the present selection
// when `name` is empty. With schemes A, B and C and B just removed, an empty name still looks for
// B, fails to find it and falls back to A.
void CAdvancedDataSupplementWidget::updateSolutionCombox(QString name)
{
    if (!m_solutionCombo) {
        updateTableShowBySolution();
        return;
    }
    // Read before clear(), which would lose the current text.
    const QString target = name.isEmpty() ? m_solutionCombo->currentText() : name;
    {
        // No refresh while the list is rebuilt: each would write its passing scheme as
        // the one the daily run downloads.
        const QSignalBlocker quiet(m_solutionCombo);
        m_solutionCombo->clear();
        m_solutionCombo->addItems(engine()->m_solutions.keys());
        // The match is whole and case-sensitive, so a scheme "abc" is not taken for "ABC" or
        // "abcd".
        const int found =
            m_solutionCombo->findText(target, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_solutionCombo->setCurrentIndex(found < 0 ? 0 : found);
    }
    // The blocked combo box reports no change, so the table has to be refreshed explicitly.
    updateTableShowBySolution();
}

// Redraws the table from the selected scheme. It is more than a redraw: it also makes that scheme
// the one for the daily run and lets the engine set its timer again.
void CAdvancedDataSupplementWidget::updateTableShowBySolution()
{
    if (!m_solutionTable)
        return;
    m_solutionTable->clear();
    const QString name = getCurrSolution();
    // Leaves with an empty table but without touching the stored scheme name or the timer.
    if (name.isEmpty())
        return;
    CAdvancedSupplementManager* e = engine();
    e->m_timeDownloadSettings[kSolutionNameSetting] = name;
    // Iterates by reference, so the rows are built from the engine's own rules.
    for (CAdvancedRequestParam& rule : e->m_solutions[name])
        updateTableData(rule);
    e->autoTimerDownloadData();
}

void CAdvancedDataSupplementWidget::updateTableData(CAdvancedRequestParam& rule)
{
    addSolutionRows(m_solutionTable, rule);
}

// Copies the stored settings into the controls. A setting that is absent leaves its control as
// createUi made it, which is why each value is tested before use.
void CAdvancedDataSupplementWidget::updateTimeDownloadData()
{
    // A copy, because setTime below can fire slotTimeChanged, which writes to the engine's map
    // while this method is still running.
    const QMap<QString, QString> settings = engine()->m_timeDownloadSettings;
    if (settings.isEmpty())
        return;
    const CTimeDownloadControls controls = timeDownloadControls(settings);
    if (controls.timeDownload && m_timedDownloadBox)
        m_timedDownloadBox->setChecked(*controls.timeDownload);
    if (controls.hasTime && m_timeEdit) {
        // A stored time that cannot be used leaves the edit's time alone, but the edit is still
        // enabled or disabled below. The check box is restored first because that step reads it.
        if (controls.time)
            m_timeEdit->setTime(*controls.time);
        if (m_timedDownloadBox)
            m_timeEdit->setEnabled(m_timedDownloadBox->isChecked());
    }
    if (controls.autoClosing && m_autoClosingBox)
        m_autoClosingBox->setChecked(*controls.autoClosing);
}

// Takes the time from the edit instead of the argument. It also runs when updateTimeDownloadData
// restores a time other than 15:05; that only stores the restored time again and renews the timer.
void CAdvancedDataSupplementWidget::slotTimeChanged(QTime)
{
    if (!m_timeEdit)
        return;
    CAdvancedSupplementManager* e = engine();
    e->m_timeDownloadSettings[kTimeSetting] = timeSettingText(m_timeEdit->time());
    e->autoTimerDownloadData();
}

void CAdvancedDataSupplementWidget::updateThemeStyle()
{
    const QString sheet = UX::CStyleSheetCenter::getStyle(UX::STYLE_TIME_EDIT);
    // Without a sheet for the time edit, its present style is kept.
    if (!sheet.isEmpty())
        m_timeEdit->setStyleSheet(sheet);
    update();
}

// Switches between the idle and running looks. Only the start button is disabled, so stopping and
// editing remain possible during a run.
void CAdvancedDataSupplementWidget::enableUi(bool enabled)
{
    m_startButton->setEnabled(enabled);
    m_progressBar->reset();
    // A run may have set another maximum through applyReaction; this brings the bar back to 0 to
    // 100 in either direction.
    m_progressBar->setRange(0, 100);
    m_statusLabel->setText(enabled ? idleText() : QStringLiteral("下载中..."), kLabelLength);
}

// Sorts by kind of event, then by sender id. Button and check box events count as handled even
// when the id is unknown here; other kinds go on to the base class.
bool CAdvancedDataSupplementWidget::handleEvent(int event, int sender, int value, QString text,
                                                void* data)
{
    switch (event) {
        case UX::EVENT_BUTTON_CLICKED:
            switch (sender) {
                case kAddSchemeButtonId:
                    addSolution();
                    break;
                case kRemoveSchemeButtonId:
                    removeSolution();
                    break;
                case kAddRuleButtonId:
                    addSolutionData();
                    break;
                case kRemoveRowButtonId:
                    removeSolutionData();
                    break;
                case kClearSchemeButtonId:
                    cleanSolutionData();
                    break;
                case kStartButtonId:
                    startRun();
                    break;
                case kStopButtonId:
                    // The flag is cleared before the engine is told to stop, so a message handled
                    // from then on is judged as belonging to no started run.
                    engine()->setStarted(false);
                    stopSupplement();
                    break;
                default:
                    break;
            }
            return true;
        case UX::EVENT_CHECKBOX_TOGGLED:
            if (sender == kTimedDownloadBoxId && m_timedDownloadBox && m_timeEdit) {
                const bool on = m_timedDownloadBox->isChecked();
                m_timeEdit->setEnabled(on);
                CAdvancedSupplementManager* e = engine();
                e->m_timeDownloadSettings[kTimeDownloadSetting] = flagSettingText(on);
                // The daily run depends on this flag, so the timer is renewed at once. The
                // auto-closing flag below needs no such call: it does not decide when a run
                // begins.
                e->autoTimerDownloadData();
            } else if (sender == kAutoClosingBoxId && m_autoClosingBox) {
                engine()->m_timeDownloadSettings[kAutoClosingSetting] =
                    flagSettingText(m_autoClosingBox->isChecked());
            }
            return true;
        case UX::EVENT_COMBOBOX_CHANGED:
            // Choosing a scheme in the list thereby also chooses the one for the daily run.
            updateTableShowBySolution();
            return true;
        default:
            return UX::CBaseWidget::handleEvent(event, sender, value, text, data);
    }
}

// Shows the box for a message and returns the button pressed. Only a question can give Yes or No;
// the other kinds offer Ok alone, so their callers ignore the result.
int CAdvancedDataSupplementWidget::showMessage(ESchemeMessage message, const QString& errorText)
{
    const CSchemeMessageBox box = schemeMessageBox(message, errorText);
    switch (box.kind) {
        case CSchemeMessageBox::Question:
            return UX::CMessageBox::question(this, box.title, box.text,
                                             QMessageBox::Yes | QMessageBox::No);
        case CSchemeMessageBox::Warning:
            return UX::CMessageBox::warning(this, box.title, box.text, QMessageBox::Ok);
        case CSchemeMessageBox::Information:
            break;
    }
    return UX::CMessageBox::information(this, box.title, box.text, QMessageBox::Ok);
}

// --- editing -----------------------------------------------------------------------------

void CAdvancedDataSupplementWidget::addSolution()
{
    // Asks for a name, starting from a proposed one, and selects that scheme. The dialog's result
    // and text are both taken before it is destroyed.
    CAdvancedSupplementManager* e = engine();
    auto dialog = std::make_unique<CInputFormulaNameDialog>(
        QStringLiteral("请输入方案名"), proposeSchemeName(e->m_solutions), this);
    UX::widgetCenterScreen(this, dialog.get());
    const int result = dialog->exec();
    const QString name = schemeNameFromInput(dialog->getText());
    dialog.reset();
    // Cancelling, or a name that comes out empty after schemeNameFromInput, changes nothing.
    if (result != 1 || name.isEmpty())
        return;
    // An existing name is not an error: its rules are kept and the scheme is merely selected.
    // Inserting without this test would replace them with an empty scheme.
    if (!e->m_solutions.contains(name))
        e->m_solutions.insert(name, AdvancedSolution());
    updateSolutionCombox(name);
}

void CAdvancedDataSupplementWidget::removeSolution()
{
    const QString name = getCurrSolution();
    if (name.isEmpty()) {
        showMessage(ESchemeMessage::ChooseScheme);
        return;
    }
    engine()->removeSolution(name);
    // The combo box still shows the removed name here. It is no longer among the engine's schemes,
    // so the selection moves to the first one left.
    updateSolutionCombox(QString());
}

void CAdvancedDataSupplementWidget::addSolutionData()
{
    if (getCurrSolution().isEmpty()) {
        showMessage(ESchemeMessage::ChooseScheme);
        return;
    }
    // Built at the first use and kept for later ones, hence the clear() below: without it the last
    // rule would still be in the editor.
    if (!m_ruleEditor)
        m_ruleEditor = new CSetDataSolutionDialog(this);
    m_ruleEditor->clear();
    // Here 0 goes on and any other result gives up, the reverse of addSolution, which goes on with
    // 1.
    if (m_ruleEditor->exec() != 0)
        return;
    const CAdvancedRequestParam rule = m_ruleEditor->getSolutionData();
    // Looked up after the editor: its event loop may have run anything.
    const QString name = getCurrSolution();
    if (name.isEmpty())
        return;
    // The scheme may take the rule as a new one or merge it into a rule of the same kind. When
    // nothing new comes of it, the user is told and the table, still correct, is not redrawn.
    if (addRuleToScheme(engine()->m_solutions[name], rule) == ERuleAddResult::NothingAdded) {
        showMessage(ESchemeMessage::SameKindExists);
        return;
    }
    updateTableShowBySolution();
}

void CAdvancedDataSupplementWidget::removeSolutionData()
{
    if (!m_solutionTable)
        return;
    const int row = m_solutionTable->selectedRow();
    if (row < 0)
        return;
    // Null when the row holds no data of this type; the check below then leaves both the scheme
    // and the table as they are.
    const auto data =
        boost::dynamic_pointer_cast<CAdvancedSolutionData>(m_solutionTable->getData(row));
    const QString name = getCurrSolution();
    if (!data || name.isEmpty())
        return;
    // Uses find() where [] would create a scheme that is not there.
    auto scheme = engine()->m_solutions.find(name);
    if (scheme != engine()->m_solutions.end())
        removeSchemeRow(*scheme, schemeRowTarget(*data));
    // The table is not rebuilt: a rule that went with its last entry keeps its row until
    // the next refresh.
    m_solutionTable->removeDataByKey(data->getKey(), true);
}

void CAdvancedDataSupplementWidget::cleanSolutionData()
{
    if (!m_solutionTable)
        return;
    // Empties the table and the scheme's rules, but the scheme itself stays in the list under its
    // name, ready for new rules.
    m_solutionTable->clear();
    const QString name = getCurrSolution();
    auto scheme = engine()->m_solutions.find(name);
    if (!name.isEmpty() && scheme != engine()->m_solutions.end())
        scheme->clear();
}

// --- running -------------------------------------------------------------------------------

void CAdvancedDataSupplementWidget::startRun()
{
    // A start-up download still in progress has to end before this run begins. The user is asked
    // first, and any answer but Yes leaves that download running.
    CAdvancedSupplementManager* e = engine();
    if (routeStart(e->isStartUpDownloaded()) == EStartRoute::AskToStopStartUpRun) {
        if (showMessage(ESchemeMessage::StopStartUpRun) != QMessageBox::Yes)
            return;
        e->setStarted(false);
        stopSupplement();
    }
    // Set before the engine starts, because slotSupplementMsg passes this flag on when it judges
    // each message. Where no scheme is selected, startSupplement takes it back.
    e->setStarted(true);
    startSupplement();
}

void CAdvancedDataSupplementWidget::startSupplement()
{
    CAdvancedSupplementManager* e = engine();
    const QString name = getCurrSolution();
    if (name.isEmpty()) {
        showMessage(ESchemeMessage::ChooseDownloadScheme);
        e->setStarted(false);
        return;
    }
    // Comes before the engine call, so that progress reported during the call is not wiped by the
    // reset of the bar.
    enableUi(false);
    // Category words stand for today's instruments; the codes are not saved.
    expandSchemeSelection(e->m_solutions[name]);
    e->supplementSolution(name);
}

// Leaves the started flag alone; both callers in this class clear it beforehand.
void CAdvancedDataSupplementWidget::stopSupplement()
{
    enableUi(true);
    engine()->stopSupplement();
}

// Carries out what a message was judged to mean: nothing, a step of progress, or the return to
// idle. A message box may follow the last two.
void CAdvancedDataSupplementWidget::applyReaction(const CSchemeRunReaction& reaction)
{
    switch (reaction.action) {
        case CSchemeRunReaction::Ignore:
            return;
        case CSchemeRunReaction::Progress:
            // The range is touched only when the maximum changes. With a maximum of 250, a value
            // of 50 shows as 20 percent.
            if (m_progressBar->maximum() != reaction.maximum)
                m_progressBar->setRange(0, reaction.maximum);
            m_progressBar->setValue(reaction.value);
            // An empty status keeps the text already shown.
            if (!reaction.status.isEmpty())
                m_statusLabel->setText(reaction.status, kLabelLength);
            break;
        case CSchemeRunReaction::Idle: {
            enableUi(true);
            CAdvancedSupplementManager* e = engine();
            e->setStarted(false);
            // Not every return to idle needs the engine stopped, so the reaction says when it
            // does.
            if (reaction.stopEngine)
                e->stopSupplement();
            break;
        }
    }
    // Shown last, since the box waits for the user: by then the controls and the started flag are
    // already up to date.
    if (reaction.box)
        showMessage(*reaction.box, reaction.boxText);
}

void CAdvancedDataSupplementWidget::slotSupplementMsg(int type, int a, int b, QString text1,
                                                      QString text2)
{
    // Read from the box for each message, so a change made during a run counts for that run.
    const bool autoClosing = m_autoClosingBox && m_autoClosingBox->isChecked();
    applyReaction(
        reactToSupplementMsg(type, a, b, text1, text2, engine()->isStarted(), autoClosing));
}

// Shares applyReaction with the download messages, but its reaction is worked out without the
// started flag or the auto-closing box.
void CAdvancedDataSupplementWidget::slotShowUpdateMsg(int type, int a, int b, QString text1,
                                                      QString text2)
{
    applyReaction(reactToUpdateMsg(a, b, text1, text2));
}

}  // namespace DM
