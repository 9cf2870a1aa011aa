// Instrument trees: the four pickers and the macro and structured-fund trees.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include <QStandardItemModel>
#include <algorithm>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/core/MacroIndicators.h"
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/PickerMarkets.h"
#include "module/StructuredFundRows.h"
#include "module/core/StructuredFundFile.h"

namespace DM {

void CSupplementDataWidget::createTree()
{
    m_ui.loadPickers();
}

// Rereads the fund file and resets the tree. The map and the row list are replaced together,
// because slotSelectItems uses both to append rows.
void CSupplementDataWidget::createFundTree(bool checked)
{
    QMap<QString, CStructuredFund> funds = loadStructuredFunds(structuredFundPath());
    m_ui.resetFundTree(checked);
    m_fundMap = std::move(funds);
    m_fundList.clear();
}

void CSupplementDataWidget::createMacroTree(bool checked)
{
    m_ui.fillMacroTree(checked, macroIndicatorNames(),
                       [checked](const QString&) { return checked; });
}

// Fills the tree with the given names and ticks those found in m_macroNames, so earlier choices
// survive a refill.
void CSupplementDataWidget::createMacroTree(std::vector<std::string>& names)
{
    QStringList texts;
    for (const std::string& name : names)
        texts.append(QString::fromStdString(name));
    m_ui.fillMacroTree(false, texts, [this](const QString& name) {
        return std::find(m_macroNames.begin(), m_macroNames.end(), name.toStdString()) !=
               m_macroNames.end();
    });
}

// Keeps parents and children consistent and records the ticked indicators. Unticking one of three
// ticked children makes the parent partial; the parent's own change then re-enters here and stops
// short of the children.
void CSupplementDataWidget::slotItemChange(QStandardItem* pItem)
{
    CSuppleDialogTreeItem* item = asSuppleItem(pItem);
    if (!item)
        return;
    const Qt::CheckState state = item->checkState();
    // A partial state only sums up the children; passing it down would overwrite their ticks.
    if (state != Qt::PartiallyChecked) {
        // A copy: each change comes back here before the loop goes on.
        const QList<CSuppleDialogTreeItem*> children = item->childList();
        for (CSuppleDialogTreeItem* child : children)
            child->setCheckState(state);
    }
    CSuppleDialogTreeItem* parent = item->logicalParent();
    // When a ticked parent passes its state down, each child finds the parent already equal and
    // skips this step, which keeps the two directions from chasing each other.
    if (parent && parent->checkState() != state) {
        const QList<CSuppleDialogTreeItem*>& siblings = parent->childList();
        const bool all = std::all_of(siblings.begin(), siblings.end(),
                                     [state](auto* c) { return c->checkState() == state; });
        parent->setCheckState(all ? state : Qt::PartiallyChecked);
    }
    // Groups end here; only leaves carry a name worth recording.
    if (!item->childList().isEmpty())
        return;
    // Only indicators are macro names; the fund tree's items never are.
    if (item->model() != m_ui.macroModel)
        return;
    const std::string text = item->text().toStdString();
    if (state == Qt::Unchecked) {
        const auto it = std::find(m_macroNames.begin(), m_macroNames.end(), text);
        if (it != m_macroNames.end())
            m_macroNames.erase(it);
    } else {
        m_macroNames.push_back(text);
    }
}

CStockTreeWidget* CSupplementDataWidget::pickerOfKind(int kind) const
{
    return m_ui.pickerOf(suppleKindTraits(kind).picker);
}

// Structured funds become rows of their own model, looked up in m_fundMap; for other kinds the
// codes go to the kind's picker, and a kind without one ignores them.
void CSupplementDataWidget::slotSelectItems(QVector<QString> items)
{
    const int kind = currentKind();
    if (kind == SUPPLEMENT_FIELD_STRUCTURED_FUND) {
        if (items.isEmpty())
            return;
        appendStructuredFundRows(*m_ui.fundModel, m_fundMap, m_fundList, items);
        return;
    }
    if (CStockTreeWidget* tree = pickerOfKind(kind))
        addPickerCodes(*tree, items);
}

// Index codes are accepted for the K-line kind alone and go straight to the main picker.
void CSupplementDataWidget::slotSelectIndexItem(QString code)
{
    if (currentKind() != SUPPLEMENT_FIELD_KLINE)
        return;
    addPickerCodes(*m_ui.mainTree, {code});
}

}  // namespace DM
