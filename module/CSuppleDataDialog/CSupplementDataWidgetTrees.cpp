// Instrument trees: the four pickers and the macro and structured-fund trees.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include "client/CStockTreeWidget.h"

namespace DM {

void CSupplementDataWidget::createTree()
{
    if (m_mainTree)
        m_mainTree->reload();
    if (m_secondTree) {
        m_secondTree->setFilterID(1);
        m_secondTree->reload();
    }
    if (m_bondTree) {
        m_bondTree->setFilterID(0);
        m_bondTree->clear();
        m_bondTree->setCustomMarkets({"SH", "SZ", "IB"});
    }
    if (m_contractTree) {
        m_contractTree->setFilterID(0);
        m_contractTree->clear();
        m_contractTree->setCustomMarkets(
            {"DCE", "CFFEX", "SHFE", "SH", "SHO", "SZ", "SZO", "CZCE"});
    }
}

void CSupplementDataWidget::createFundTree(bool) {}

void CSupplementDataWidget::createMacroTree(bool) {}

void CSupplementDataWidget::createMacroTree(std::vector<std::string>&) {}

void CSupplementDataWidget::slotItemChange(QStandardItem*) {}

void CSupplementDataWidget::slotSelectItems(QVector<QString>) {}

void CSupplementDataWidget::slotSelectIndexItem(QString) {}

}  // namespace DM
