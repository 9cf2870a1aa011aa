#include "module/CSuppleDataDialog/core/KindPanels.h"

#include <algorithm>

namespace DM {

int presetRadioToCheck(int presetCount, int remembered)
{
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
            if (remembered < shown)
                return remembered;
            break;
        default:
            break;
    }
    return shown - 1;
}

}  // namespace DM
