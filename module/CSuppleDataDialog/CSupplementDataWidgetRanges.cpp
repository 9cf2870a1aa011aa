// Date ranges: the preset tables, the per-account day limits and the custom dates.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

namespace DM {

void CSupplementDataWidget::createDataRangeMap() {}

bool CSupplementDataWidget::setRangeDatetime(long long&, long long&)
{
    return false;
}

bool CSupplementDataWidget::checkDate(QString)
{
    return false;
}

void CSupplementDataWidget::adjustDateTime(const QString& text, QString& result)
{
    result = text;
}

void CSupplementDataWidget::slotDataRangeChange(int) {}

void CSupplementDataWidget::slotRadioToggled(bool) {}

}  // namespace DM
