// Selection: the chosen markets and instruments as request lists.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

namespace DM {

bool CSupplementDataWidget::setRangeStockMarket(CStockTreeWidget*, QVector<QString>&,
                                                QVector<QVector<QString>>&)
{
    return false;
}

bool CSupplementDataWidget::setRangeStockMarket1(CStockTreeWidget*, std::vector<std::string>&,
                                                 std::vector<std::vector<std::string>>&)
{
    return false;
}

bool CSupplementDataWidget::setRangeStockMarket2(CStockTreeWidget*, std::vector<std::string>&,
                                                 std::vector<std::string>&)
{
    return false;
}

std::vector<std::string> CSupplementDataWidget::getSelectedMarketData(CStockTreeWidget*)
{
    return {};
}

bool CSupplementDataWidget::getStockCode4Fund(std::vector<std::string>&,
                                              std::vector<std::vector<std::string>>&)
{
    return false;
}

}  // namespace DM
