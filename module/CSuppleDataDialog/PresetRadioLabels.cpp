/*
 * Puts preset captions on three radios, with presetLabels deciding which of them are visible.
 */
#include "module/CSuppleDataDialog/PresetRadioLabels.h"

#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "ux/CRadioButton.h"

namespace DM {

void applyPresetLabels(const std::array<UX::CRadioButton*, 3>& radios, const QStringList& presets)
{
    const std::optional<CPresetLabels> labels = presetLabels(presets);
    if (!labels)
        return;
    for (int i = 0; i < 3; ++i) {
        UX::CRadioButton* radio = radios[static_cast<size_t>(i)];
        // A null entry is skipped, so a caller may leave out a radio.
        if (!radio)
            continue;
        if (labels->visible[i]) {
            radio->setText(labels->captions[i]);
            // isHidden tests the radio's own flag, so one inside a hidden dialog is not shown
            // again needlessly.
            if (radio->isHidden())
                radio->show();
        } else {
            radio->hide();
        }
    }
}

}  // namespace DM
