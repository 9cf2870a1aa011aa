/*
 * Works out which range radio to check and which controls to enable once a kind's presets are
 * known. kindFinishPanel builds the general panel and takes the date edits from customDatesPanel,
 * so a tick's end date follows one rule in both places. The functions keep no state.
 */
#include "module/CSuppleDataDialog/core/KindPanels.h"

#include <algorithm>

#include "module/core/SuppleMentField.h"

namespace DM {

int presetRadioToCheck(int presetCount, int remembered)
{
    // Tested before the remembered radio, so a kind without presets checks nothing, even if custom
    // was remembered.
    if (presetCount < 1)
        return -1;
    const int shown = std::min(presetCount, 3);
    switch (remembered) {
        case kRadioCustom:
        case kRadioIncremental:
            return remembered;
        case kRadioPreset1:
        case kRadioPreset2:
        case kRadioPreset3:
            // With 2 presets a remembered third one (2) fails 2 < 2 and falls to the last shown,
            // 1; with 5 presets shown is capped at 3 and 2 is kept.
            if (remembered < shown)
                return remembered;
            break;
        default:
            break;
    }
    return shown - 1;
}

CKindPanel customDatesPanel(int kind, bool custom)
{
    constexpr unsigned dates = CKindPanel::START_DATE | CKindPanel::END_DATE;
    CKindPanel p;
    if (!custom) {
        p.disabled = dates;
    } else if (kind == SUPPLEMENT_FIELD_TICK) {
        p.enabled = CKindPanel::START_DATE;
        p.disabled = CKindPanel::END_DATE;
    } else {
        p.enabled = dates;
    }
    return p;
}

CKindPanel kindFinishPanel(int kind, int presetCount, bool customChecked)
{
    const unsigned pickers = CKindPanel::MAIN_PICKER | CKindPanel::CLEAR_ALL |
                             CKindPanel::SELECT_ALL | CKindPanel::PICK_BUTTON |
                             CKindPanel::INSTRUMENT_EDIT;
    CKindPanel p;
    p.enabled = pickers;
    if (presetCount < 1 || presetCount > 3 || kind == SUPPLEMENT_FIELD_EXTENDED ||
        kind == SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE)
        return p;
    p.finish = true;
    p.enabled |= CKindPanel::RADIOS;
    if (kind == SUPPLEMENT_FIELD_TICK)
        p.hidden = CKindPanel::PERIOD_LABEL | CKindPanel::PERIOD_LIST;
    // Advanced ticks come only as the last few days.
    if (kind != SUPPLEMENT_FIELD_ADVANCED_TICK && customChecked) {
        const CKindPanel dates = customDatesPanel(kind, true);
        p.enabled |= dates.enabled;
        p.disabled |= dates.disabled;
    }
    return p;
}

}  // namespace DM
