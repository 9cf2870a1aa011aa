// Selection: the chosen markets and instruments as request lists.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include <QStandardItemModel>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/core/HistoryContracts.h"
#include "module/PickerMarkets.h"
#include "module/StructuredFundRows.h"
#include "module/core/SelectionWalk.h"
#include "module/core/StructuredFundFile.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"

namespace DM {

namespace {

const QString kNothingChosenTip = QStringLiteral("请选择将要补充的股票");

}  // namespace

// Gathers the tree's choices, the added instruments and the typed text into one input, and lets
// walkSelection turn them into lists. The results are appended to the arguments, which stay
// untouched when the method returns false, so a caller may collect several selections in the same
// vectors.
bool CSupplementDataWidget::setRangeStockMarket(CStockTreeWidget* tree, QVector<QString>& markets,
                                                QVector<QVector<QString>>& codes)
{
    if (!tree)
        return false;
    CSelectionInput in;
    in.kind = currentKind();
    // The advanced kind leaves the markets empty: its panel disables the picker, so ticks there
    // are not a choice.
    if (in.kind != SUPPLEMENT_FIELD_ADVANCED)
        in.markets = readPickerMarkets(*tree);
    for (const auto& p : tree->getAddStockDetailList())
        in.added.push_back(p);
    in.typedText = m_ui.stockEdit->text();
    const CSelectionLists lists = walkSelection(in);

    // Expired contracts are chosen in the main picker and belong to its requests only.
    if (tree == m_ui.mainTree && m_ui.mainTree->reqHistoryFutContracts()) {
        for (CHistoryContractSection& s : readHistoryContracts()) {
            m_request.markets.push_back(s.market);
            m_request.codes.push_back(std::move(s.codes));
        }
    }

    if (lists.empty()) {
        m_ui.showTip(m_ui.startButton, kNothingChosenTip);
        return false;
    }
    // Markets and codes are parallel: entry i of one belongs to entry i of the other, so both must
    // grow together.
    markets += lists.markets;
    codes += lists.codes;
    return true;
}

// Works on local lists first, so the caller's vectors change only on success. The tip for an empty
// selection has already been shown by setRangeStockMarket.
bool CSupplementDataWidget::setRangeStockMarket1(CStockTreeWidget* tree,
                                                 std::vector<std::string>& markets,
                                                 std::vector<std::vector<std::string>>& codes)
{
    if (!tree)
        return false;
    CSelectionLists lists;
    if (!setRangeStockMarket(tree, lists.markets, lists.codes))
        return false;
    appendRecordForm(lists, markets, codes);
    return true;
}

bool CSupplementDataWidget::setRangeStockMarket2(CStockTreeWidget* tree,
                                                 std::vector<std::string>& markets,
                                                 std::vector<std::string>& codes)
{
    if (!tree)
        return false;
    CSelectionLists lists;
    if (!setRangeStockMarket(tree, lists.markets, lists.codes))
        return false;
    appendFlatForm(lists, markets, codes);
    return true;
}

// Returns the checked keys as they stand, without added or typed instruments; a null tree or no
// tick gives an empty list and no tip.
std::vector<std::string> CSupplementDataWidget::getSelectedMarketData(CStockTreeWidget* tree)
{
    std::vector<std::string> markets;
    if (tree) {
        for (const QString& key : checkedPickerKeys(*tree))
            markets.push_back(key.toStdString());
    }
    return markets;
}

bool CSupplementDataWidget::getStockCode4Fund(std::vector<std::string>& markets,
                                              std::vector<std::vector<std::string>>& codes)
{
    bool all = false;
    // This call also sets `all`, which structuredFundCodes needs below, so it has to come first.
    const QStringList keys = checkedStructuredFundRows(*m_ui.fundModel, all);
    bool any = false;
    for (auto& entry : structuredFundCodes(m_fundMap, all, keys)) {
        markets.push_back(entry.first);
        codes.push_back(std::move(entry.second));
        any = true;
    }
    if (any)
        return true;
    // Unlike setRangeStockMarket, this method also puts the widget back to idle, so the caller has
    // no state to undo.
    m_ui.showTip(m_ui.startButton, kNothingChosenTip);
    showIdle(QString());
    return false;
}

}  // namespace DM
