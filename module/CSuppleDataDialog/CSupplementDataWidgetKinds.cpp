// Data kinds: what the panel shows for the kind the user picks.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include "client/CStockTreeWidget.h"
#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "ux/CComboBox.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"

namespace DM {

void CSupplementDataWidget::slotDataTypeChange(int index)
{
    const int remembered = m_radioMemory.value(index, -1);
    const QString caption = m_ui.kindList->currentText();
    const int kind = m_kindByCaption.value(caption, 0);

    if (kind == SUPPLEMENT_FIELD_ADVANCED)
        m_ui.mainTree->setEnabled(false);
    const QStringList periods = kindPeriodCaptions(kind);
    if (!periods.isEmpty()) {
        m_ui.periodList->clear();
        m_ui.periodList->addItems(periods);
    }
    m_ui.periodList->setEnabled(kindPeriodListEnabled(kind));

    // A kind without presets (the ETF and private-fund lists, the tick advanced caption)
    // still gets its own panel, so the one of the kind before does not linger.
    const QStringList presets = m_rangeLists.value(caption);
    const std::array<UX::CRadioButton*, 3> radios = m_ui.presetRadios();
    for (int i = 0; i < std::min(presets.size(), 3); ++i)
        radios[static_cast<size_t>(i)]->setText(presets.at(i));
    m_ui.checkRadio(presetRadioToCheck(presets.size(), remembered));

    m_ui.resetPanel();
    if (const CKindPanel* panel = kindPanel(kind)) {
        m_ui.applyPanel(*panel);
        if (!panel->finish)
            return;
    }

    const CKindPanel finish = kindFinishPanel(kind, presets.size(), m_ui.custom->isChecked());
    m_ui.applyPanel(finish);
    if (finish.finish)
        m_ui.labelPresets(presets);
    m_ui.statusLine->setText(QString(), 100000);
}

}  // namespace DM
