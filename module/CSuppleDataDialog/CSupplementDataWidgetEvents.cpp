// Events: the controls' framework events and the missing-data report.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include "bson/bson.h"
#include "client/Clock.h"
#include "ux/CComboBox.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/EventId.h"

namespace DM {

bool CSupplementDataWidget::handleEvent(int event, int sender, int value, QString text, void* data)
{
    switch (event) {
        case UX::EVENT_COMBOBOX_CHANGED:
        case UX::EVENT_COMBOBOX_CHANGED_ALT:
            if (sender == 10) {
                slotDataTypeChange(value);
                return true;
            }
            if (sender == 11) {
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

void CSupplementDataWidget::onRangeRadioToggled(int radioId)
{
    if (!m_startDateEdit || !m_endDateEdit)
        return;
    if (m_radioCustom && m_radioCustom->isChecked()) {
        m_startDateEdit->setEnabled(true);
        // Ticks always end today.
        m_endDateEdit->setEnabled(currentKind() != SUPPLEMENT_FIELD_TICK);
    } else {
        m_startDateEdit->setEnabled(false);
        m_endDateEdit->setEnabled(false);
    }
    if (m_dataTypeCombo)
        m_radioMemory.insert(m_dataTypeCombo->currentIndex(), radioId);
}

// Kept for the host; the widget has no use for the document.
void CSupplementDataWidget::handleSuppleData(bson::BSONObj) {}

qint64 CSupplementDataWidget::getMarketsLatestTradingDay(QVector<QString>)
{
    return static_cast<qint64>(utils::now().toTime_t()) * 1000000;
}

// The page that would show the missing-data report is not part of the module.
void CSupplementDataWidget::slotloadDataFinish(bool) {}

void CSupplementDataWidget::sloturlChanged(QUrl) {}

}  // namespace DM
