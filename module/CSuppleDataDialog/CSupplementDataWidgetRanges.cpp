// Date ranges: the preset tables, the per-account day limits and the custom dates.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include "client/CStockTreeWidget.h"
#include "client/Clock.h"
#include "client/Singleton.h"
#include "client/TimeUtil.h"
#include "datasource/AuthCenter.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"

namespace DM {

namespace {

// Custom ranges ask for the account's limit at each check, while the preset tables keep the values
// from the time createDataRangeMap ran.
int maxLimit(const std::string& key)
{
    return utils::CSingletonT<rv::CAuthCenter>::instance()->getMaxLimit(key);
}

void showRangeTip(QWidget* anchor, ERangeCheck check)
{
    const QString tip = rangeCheckTip(check);
    if (anchor && !tip.isEmpty())
        CSupplementDataControls::showTip(anchor, tip);
}

// Midnight at the start of the day: 5 March 2024 goes on as 2024, 3, 5, 0, 0, 0. setRangeDatetime
// uses this for both custom bounds, the end date included.
qint64 dayStartMs(const QDate& d)
{
    return utils::timeToMilliseconds(d.year(), d.month(), d.day(), 0, 0, 0);
}

}  // namespace

// The four tables are built together from one set of limits. Until they hold the chosen period's
// caption, slotDataRangeChange returns without touching the radios.
void CSupplementDataWidget::createDataRangeMap()
{
    CDataRangeTables t =
        buildDataRangeTables(maxLimit(kNuMaxTicks), maxLimit(kNuMax1Min), maxLimit(kNuMax5Min));
    m_rangeLists = std::move(t.rangeLists);
    m_rangeDays = std::move(t.rangeDays);
    m_rangePeriods = std::move(t.rangePeriods);
    m_advancedKinds = std::move(t.advancedKinds);
}

bool CSupplementDataWidget::checkDate(QString text)
{
    // The DM:: prefix picks the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    return DM::checkDate(text);
}

void CSupplementDataWidget::adjustDateTime(const QString& text, QString& result)
{
    result = DM::adjustDateTime(text);
}

bool CSupplementDataWidget::setRangeDatetime(long long& start, long long& end)
{
    const int kind = currentKind();
    if (m_ui.custom->isChecked()) {
        CCustomRangeInput in;
        in.startText = m_ui.startDate->text();
        in.endText = m_ui.endDate->text();
        in.today = utils::now().date();
        in.kind = kind;
        in.periodText = m_ui.periodList->currentText();
        in.tickLimit = maxLimit(kNuMaxTicks);
        in.min1Limit = maxLimit(kNuMax1Min);
        in.min5Limit = maxLimit(kNuMax5Min);
        const CCustomRange r = checkCustomRange(in);
        switch (r.check) {
            case ERangeCheck::BadStartDate:
                showRangeTip(m_ui.startDate, r.check);
                return false;
            case ERangeCheck::BadEndDate:
                showRangeTip(m_ui.endDate, r.check);
                return false;
            default:
                break;
        }
        m_ui.startDate->setText(r.startText);
        m_ui.endDate->setText(r.endText);
        if (r.check != ERangeCheck::Ok) {
            showRangeTip(m_ui.startButton, r.check);
            return false;
        }
        start = dayStartMs(r.startDate);
        end = dayStartMs(r.endDate);
        return true;
    }

    CPresetRangeInput in;
    in.kind = kind;
    in.caption = m_ui.checkedPresetCaption();
    in.expiredChosen = kind == SUPPLEMENT_FIELD_KLINE && m_ui.mainTree->reqHistoryFutContracts();
    in.rangeDays = &m_rangeDays;
    if (m_rangeDays.value(in.caption, 0) >= 1)
        in.calendarMs = shTradeCalendarMs();
    in.nowMs = utils::nowMs();
    const CPresetRange r = computePresetRange(in);
    if (r.check != ERangeCheck::Ok) {
        showRangeTip(m_ui.startButton, r.check);
        return false;
    }
    start = r.start;
    end = r.end;
    return true;
}

void CSupplementDataWidget::slotDataRangeChange(int)
{
    const QString text = m_ui.periodList->currentText();
    const auto it = m_rangeLists.constFind(text);
    if (it == m_rangeLists.constEnd())
        return;
    m_ui.labelPresets(*it);
    if (m_advancedKinds.value(text, -1) == SUPPLEMENT_FIELD_ADVANCED_TICK) {
        // Advanced ticks come only as the last few days.
        m_ui.custom->setEnabled(false);
        m_ui.startDate->setEnabled(false);
        m_ui.endDate->setEnabled(false);
        m_ui.preset3->setChecked(true);
        return;
    }
    m_ui.custom->setEnabled(true);
    if (m_ui.custom->isChecked()) {
        m_ui.startDate->setEnabled(true);
        m_ui.endDate->setEnabled(true);
    }
}

void CSupplementDataWidget::slotRadioToggled(bool)
{
    const bool custom = m_ui.custom->isChecked();
    m_ui.startDate->setEnabled(custom);
    m_ui.endDate->setEnabled(custom);
}

}  // namespace DM
