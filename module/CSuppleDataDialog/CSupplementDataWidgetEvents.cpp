// Events: the controls' framework events and the missing-data report.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include "bson/bson.h"
#include "client/Clock.h"

namespace DM {

bool CSupplementDataWidget::handleEvent(int event, int sender, int value, QString text, void* data)
{
    return UX::CBaseWidget::handleEvent(event, sender, value, text, data);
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
