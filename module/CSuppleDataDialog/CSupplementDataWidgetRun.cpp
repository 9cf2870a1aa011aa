// Download run: the start button, the request of each kind and the worker thread.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

namespace DM {

void CSupplementDataWidget::onRunSuppleData() {}

bool CSupplementDataWidget::checkDownloading(ESuppleMentField)
{
    return false;
}

void CSupplementDataWidget::dataDownload(ESuppleMentField) {}

void CSupplementDataWidget::downloadData(ESuppleMentField) {}

int CSupplementDataWidget::stopSupleData(ESuppleMentField)
{
    return 0;
}

bool CSupplementDataWidget::buildParam4KLineData()
{
    return false;
}

bool CSupplementDataWidget::buildParam4FinanceData()
{
    return false;
}

bool CSupplementDataWidget::buildParam4FundData()
{
    return false;
}

bool CSupplementDataWidget::buildParam4HSgtCapital()
{
    return false;
}

bool CSupplementDataWidget::buildParam4LonghubangAndLiangRongTrade()
{
    return false;
}

bool CSupplementDataWidget::buildParam4OutDateKLine()
{
    return false;
}

bool CSupplementDataWidget::buildParam4SpecialData()
{
    return false;
}

bool CSupplementDataWidget::buildParam4FactorData()
{
    return false;
}

// Kept for the host; the widget needs neither check.
bool CSupplementDataWidget::buildParam4SectorStock()
{
    return true;
}

bool CSupplementDataWidget::checkStockValid()
{
    return true;
}

}  // namespace DM
