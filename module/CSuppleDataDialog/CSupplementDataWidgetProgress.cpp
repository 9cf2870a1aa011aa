// Progress: the data-source reports, completion and the service's messages.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

namespace DM {

void CSupplementDataWidget::transferSuppleDataCallBack(
    int, int, std::string, std::string, boost::function<void(int, int, QString, QString)>)
{}

void CSupplementDataWidget::suppleProgress(int, int, QString, QString) {}

void CSupplementDataWidget::suppleSectorProgress(int, int, std::string, std::string) {}

void CSupplementDataWidget::suppleFinanceDataProgress(int, int, std::string, std::string) {}

void CSupplementDataWidget::suppleSpecialDataProgress(int, int, std::string) {}

void CSupplementDataWidget::suppleBondDataProgress(int, int, std::string) {}

void CSupplementDataWidget::addHistoryListToSector() {}

void CSupplementDataWidget::customEvent(QEvent* event)
{
    UX::CBaseWidget::customEvent(event);
}

void CSupplementDataWidget::onReceiveMsg(int, std::string) {}

void CSupplementDataWidget::slotUpdateProgress(int, int, QString, QString) {}

void CSupplementDataWidget::slotUpdateSuppleBtnAndState() {}

}  // namespace DM
