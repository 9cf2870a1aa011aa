// Data kinds: what the panel shows for the kind the user picks.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include <utility>
#include <vector>

#include "client/CStockTreeWidget.h"
#include "module/CSuppleDataDialog/PresetRadioLabels.h"
#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "ux/CButtonColor.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"

namespace DM {

namespace {

// Greyed buttons look disabled in every state.
const UX::CButtonColor kGreyColors(QStringLiteral("clr_btn_background_color"),
                                   QStringLiteral("clr_btn_background_color"),
                                   QStringLiteral("clr_btn_background_color"),
                                   QStringLiteral("clr_disable_color"));

}  // namespace

std::vector<QWidget*> CSupplementDataWidget::panelControls(unsigned control) const
{
    switch (control) {
        case CKindPanel::MAIN_PICKER:
            return {m_mainTree};
        case CKindPanel::SECOND_PICKER:
            return {m_secondTree};
        case CKindPanel::BOND_PICKER:
            return {m_bondTree};
        case CKindPanel::CONTRACT_PICKER:
            return {m_contractTree};
        case CKindPanel::MACRO_TREE:
            return {m_macroWidget};
        case CKindPanel::FUND_TREE:
            return {m_fundWidget};
        case CKindPanel::SELECT_ALL:
            return {m_selectAllBtn};
        case CKindPanel::CLEAR_ALL:
            return {m_clearAllBtn};
        case CKindPanel::PICK_BUTTON:
            return {m_pickBtn};
        case CKindPanel::INSTRUMENT_EDIT:
            return {m_stockEdit};
        case CKindPanel::RADIOS:
            return {m_radioPreset1, m_radioPreset2, m_radioPreset3, m_radioCustom};
        case CKindPanel::DATES_IF_CUSTOM:
            if (m_radioCustom->isChecked())
                return {m_startDateEdit, m_endDateEdit};
            return {};
        case CKindPanel::PERIOD_LABEL:
            return {m_periodLabel};
        case CKindPanel::PERIOD_LIST:
            return {m_periodCombo};
        case CKindPanel::CAPITAL_BOXES:
            return {m_capitalBoxes.begin(), m_capitalBoxes.end()};
        case CKindPanel::FACTOR_BOXES:
            return {m_factorBoxes.begin(), m_factorBoxes.end()};
        case CKindPanel::END_DATE:
            return {m_endDateEdit};
        case CKindPanel::START_DATE:
            return {m_startDateEdit};
        default:
            return {};
    }
}

void CSupplementDataWidget::forEachPanelControl(unsigned set,
                                                const std::function<void(QWidget*)>& f) const
{
    for (unsigned bit = 1; bit != 0 && bit <= set; bit <<= 1) {
        if ((set & bit) == 0)
            continue;
        for (QWidget* w : panelControls(bit))
            f(w);
    }
}

void CSupplementDataWidget::resetPanel()
{
    for (QWidget* w : {static_cast<QWidget*>(m_mainTree), static_cast<QWidget*>(m_secondTree),
                       static_cast<QWidget*>(m_bondTree), static_cast<QWidget*>(m_contractTree),
                       static_cast<QWidget*>(m_macroWidget), static_cast<QWidget*>(m_fundWidget)})
        w->setVisible(false);
    for (UX::CMediumNormalButton* b : {m_selectAllBtn, m_clearAllBtn}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    // A kind before may have greyed them.
    for (UX::CMediumNormalButton* b : {m_selectAllBtn, m_clearAllBtn, m_pickBtn})
        b->setButtonColor(UX::CButtonColor::defaultColors());
    m_stockEdit->setEnabled(false);
    m_periodLabel->setVisible(false);
    m_periodCombo->setVisible(false);
    m_endDateEdit->setVisible(true);
    for (UX::CCheckBox* box : m_financeBoxes)
        box->setVisible(false);
    for (UX::CCheckBox* box : m_factorBoxes)
        box->setVisible(false);
    for (UX::CCheckBox* box : m_capitalBoxes)
        box->setVisible(false);
}

void CSupplementDataWidget::applyPanel(const CKindPanel& panel)
{
    for (CStockTreeWidget* tree : {m_mainTree, m_secondTree, m_bondTree, m_contractTree}) {
        if (panel.cleared & pickerControl(tree))
            tree->clearSelection();
    }
    forEachPanelControl(panel.shown, [](QWidget* w) { w->setVisible(true); });
    forEachPanelControl(panel.hidden, [](QWidget* w) { w->setVisible(false); });
    forEachPanelControl(panel.enabled, [](QWidget* w) { w->setEnabled(true); });
    forEachPanelControl(panel.disabled, [](QWidget* w) { w->setEnabled(false); });
    forEachPanelControl(panel.greyed, [](QWidget* w) {
        if (auto* b = qobject_cast<UX::CPushButton*>(w))
            b->setButtonColor(kGreyColors);
    });
    if (panel.ownEnable && m_contractTree)
        m_contractTree->setEnable(true);
}

unsigned CSupplementDataWidget::pickerControl(const CStockTreeWidget* tree) const
{
    if (tree == m_mainTree)
        return CKindPanel::MAIN_PICKER;
    if (tree == m_secondTree)
        return CKindPanel::SECOND_PICKER;
    if (tree == m_bondTree)
        return CKindPanel::BOND_PICKER;
    if (tree == m_contractTree)
        return CKindPanel::CONTRACT_PICKER;
    return 0;
}

void CSupplementDataWidget::slotDataTypeChange(int index)
{
    const int remembered = m_radioMemory.value(index, -1);
    const QString caption = m_dataTypeCombo->currentText();
    const int kind = m_kindByCaption.value(caption, 0);

    if (kind == SUPPLEMENT_FIELD_ADVANCED)
        m_mainTree->setEnabled(false);
    const QStringList periods = kindPeriodCaptions(kind);
    if (!periods.isEmpty()) {
        m_periodCombo->clear();
        m_periodCombo->addItems(periods);
    }
    m_periodCombo->setEnabled(kindPeriodListEnabled(kind));

    // A kind without presets (the ETF and private-fund lists, the tick advanced caption)
    // still gets its own panel, so the one of the kind before does not linger.
    const QStringList presets = m_rangeLists.value(caption);
    const std::array<UX::CRadioButton*, 3> radios = {m_radioPreset1, m_radioPreset2,
                                                     m_radioPreset3};
    for (int i = 0; i < std::min(presets.size(), 3); ++i)
        radios[static_cast<size_t>(i)]->setText(presets.at(i));
    const int check = presetRadioToCheck(presets.size(), remembered);
    for (UX::CRadioButton* radio :
         {m_radioPreset1, m_radioPreset2, m_radioPreset3, m_radioCustom, m_radioIncremental}) {
        if (radio->id() == check)
            radio->setChecked(true);
    }

    resetPanel();
    if (const CKindPanel* panel = kindPanel(kind)) {
        applyPanel(*panel);
        if (!panel->finish)
            return;
    }

    const CKindPanel finish = kindFinishPanel(kind, presets.size(), m_radioCustom->isChecked());
    applyPanel(finish);
    if (finish.finish)
        applyPresetLabels(radios, presets);
    m_statusText->setText(QString(), 100000);
}

}  // namespace DM
