#pragma once

#include "module/CSuppleDataDialog/core/KindPanels.h"

namespace DM {

// Sender ids of the data-centre widget's controls. Ids repeat across control types (the
// first preset radio, the progress bar and the first check box of each group are all 0): a
// sender is told apart by its event. The range radios' ids are the kind panels' own.
enum ESupplementDataControlId : int {
    kSupplePreset1Radio = kRadioPreset1,
    kSupplePreset2Radio = kRadioPreset2,
    kSupplePreset3Radio = kRadioPreset3,
    kSuppleCustomRadio = kRadioCustom,
    kSuppleIncrementalRadio = kRadioIncremental,
    kSuppleProgressBar = 0,
    kSuppleStockEdit = 1,
    kSuppleStartDateEdit = 1,
    kSuppleEndDateEdit = 2,
    kSupplePickButton = 4,
    kSuppleStartButton = 5,
    kSuppleCancelButton = 6,
    kSuppleMissingDataButton = 7,
    kSuppleSelectAllButton = 8,
    kSuppleClearAllButton = 9,
    kSuppleKindCombo = 10,
    kSupplePeriodCombo = 11,
};

}  // namespace DM
