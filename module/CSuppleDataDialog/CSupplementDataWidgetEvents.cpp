// Events: the controls' framework events and the missing-data report.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include "bson/bson.h"
#include "client/CStockTreeWidget.h"
#include "client/Clock.h"
#include "client/TimeUtil.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/SupplementDataControlIds.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "module/CSuppleDataDialog/core/MacroIndicators.h"
#include "module/CSuppleDataDialog/core/MissingDataReport.h"
#include "module/core/StringUtil.h"
#include "ux/CComboBox.h"
#include "ux/CProgressBar.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/EventId.h"

namespace DM {

// Routes the events of the panel's controls to the handlers that act on them, and holds the
// handlers for cancel, select or clear all, range radios and the missing-data report. The sender
// id picks the handler; combo events from other senders, and events not named here, go on to the
// base class. Most handlers start from the kind list's current text and then change controls
// through m_ui. The report takes its period, range and instruments from the controls and leaves
// its result in m_reportText.
bool CSupplementDataWidget::handleEvent(int event, int sender, int value, QString text, void* data)
{
    switch (event) {
        case UX::EVENT_BUTTON_CLICKED:
            // Clicks count as not handled here, all but the report's.
            switch (sender) {
                case kSuppleStartButton:
                    onRunSuppleData();
                    break;
                case kSuppleCancelButton:
                    cancelDownload();
                    break;
                case kSuppleMissingDataButton:
                    showMissingDataReport();
                    return true;
                case kSuppleSelectAllButton:
                    checkAllOfKind(true);
                    break;
                case kSuppleClearAllButton:
                    checkAllOfKind(false);
                    break;
                default:
                    break;
            }
            return false;
        case UX::EVENT_CONSUMED_3168:
            return true;
        case UX::EVENT_COMBOBOX_CHANGED:
        case UX::EVENT_COMBOBOX_CHANGED_ALT:
            if (sender == kSuppleKindCombo) {
                slotDataTypeChange(value);
                return true;
            }
            if (sender == kSupplePeriodCombo) {
                slotDataRangeChange(value);
                return true;
            }
            break;
        case UX::EVENT_RADIO_TOGGLED:
            onRangeRadioToggled(sender);
            return true;
        default:
            break;
    }
    return UX::CBaseWidget::handleEvent(event, sender, value, text, data);
}

// The radio is remembered under the list position, which slotDataTypeChange looks up when the user
// returns to that kind. The date edits follow the custom radio's state and not the id passed in,
// so a toggle of any range radio brings them up to date.
void CSupplementDataWidget::onRangeRadioToggled(int radioId)
{
    m_ui.applyPanel(customDatesPanel(currentKind(), m_ui.custom->isChecked()));
    m_radioMemory.insert(m_ui.kindList->currentIndex(), radioId);
}

// Also works when nothing runs: kindToStop may then give no kind, and the rest still puts the
// panel back to idle. It has to be asked before enable(true), which clears m_downloading. endRun
// comes before the controls are reset, so a late report does not write over the idle state.
void CSupplementDataWidget::cancelDownload()
{
    if (const std::optional<int> kind = m_run.kindToStop(m_downloading, currentKind()))
        stopSupleData(static_cast<ESuppleMentField>(*kind));
    endRun();
    m_run.stopped();
    enable(true);
    m_ui.statusLine->hide();
    m_ui.progressBar->reset();
}

void CSupplementDataWidget::checkAllOfKind(bool on)
{
    const int kind = currentKind();
    if (kind == SUPPLEMENT_FIELD_MACRO) {
        createMacroTree(on);
        // Emptied first, so pressing select all twice does not list a name twice, and clear all
        // leaves none.
        m_macroNames.clear();
        if (on) {
            for (const QString& name : macroIndicatorNames())
                m_macroNames.push_back(qsToS(name));
        }
        // Rows built anew come up collapsed in a Qt tree view, and the view is still null until
        // its container has been shown.
        if (m_ui.macroView)  // built when first shown
            m_ui.macroView->expandAll();
        return;
    }
    if (kind == SUPPLEMENT_FIELD_STRUCTURED_FUND) {
        createFundTree(on);
        return;
    }
    // A kind without a picker gives null, and the press then does nothing.
    if (CStockTreeWidget* tree = pickerOfKind(kind)) {
        if (on)
            tree->checkAll();
        else
            tree->unCheckAll();
    }
}

// Leaves the previous report in place when the period caption is unknown.
void CSupplementDataWidget::showMissingDataReport()
{
    const QString period = m_ui.periodList->currentText();
    if (!m_rangePeriods.contains(period))
        return;
    // Widened before multiplying: in 32 bits the product would overflow from 2147484 seconds,
    // about 25 days. A period of 300 seconds gives 300000.
    const qint64 periodMs = static_cast<qint64>(m_rangePeriods.value(period)) * 1000;

    const QString caption = m_ui.checkedPresetCaption();
    CMissingDataRangeInput in;
    // No caption means the custom range, so the bounds come from the date edits.
    if (caption.isEmpty()) {
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        in.custom = true;
        in.customStart = utils::timeToMilliseconds(m_ui.startDate->dateTime().toString(format));
        in.customEnd = utils::timeToMilliseconds(m_ui.endDate->dateTime().toString(format));
    }
    // A caption missing from the table counts as 0 days, and the trade calendar is then not
    // fetched.
    in.days = m_rangeDays.value(caption, 0);
    if (in.days >= 1)
        in.calendarMs = shTradeCalendarMs();
    in.nowMs = utils::nowMs();

    // The added instruments, else the typed one ("SH_600000").
    std::vector<std::pair<std::string, std::string>> instruments;
    const auto added = m_ui.mainTree->getAddStockDetailList();
    for (const auto& inst : added) {
        if (inst)
            instruments.emplace_back(inst->market(), inst->code());
    }
    // Tests the picker's list, not the pairs gathered from it. "SH_600000" splits into "SH" and
    // "600000"; a text without an underscore gives the same string as market and as code.
    if (added.isEmpty()) {
        const QStringList parts = m_ui.stockEdit->text().split(QLatin1Char('_'));
        instruments.emplace_back(qsToS(parts.first()), qsToS(parts.last()));
    }
    m_reportText = queryMissingDataReport(instruments, periodMs, missingDataRange(in));
}

// Kept for the host; the widget has no use for the document.
void CSupplementDataWidget::handleSuppleData(bson::BSONObj) {}

// The markets play no part: the result is the current time cut to the second and scaled to
// microseconds. The division comes first on purpose, so 1700000000123 ms gives 1700000000000000.
qint64 CSupplementDataWidget::getMarketsLatestTradingDay(QVector<QString>)
{
    // Whole seconds in 64 bits: a 32-bit second count ends in 2106.
    return utils::nowMs() / 1000 * 1000000;
}

// The page that would show the missing-data report is not part of the module.
void CSupplementDataWidget::slotloadDataFinish(bool) {}

void CSupplementDataWidget::sloturlChanged(QUrl) {}

}  // namespace DM
