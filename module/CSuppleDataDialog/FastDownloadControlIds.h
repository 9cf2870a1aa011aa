#pragma once

namespace DM {

// Sender ids of the fast-download widget's controls. Check boxes and buttons share numbers
// (the start button and the non-date box are both 5): a sender is told apart by its event.
enum EFastDownloadControlId : int {
    kFastTickBox = 0,
    kFastProgressBar = 0,
    kFastMinuteSpin = 0,
    kFastMin1Box = 1,
    kFastKeyEdit = 1,
    kFastMin5Box = 2,
    kFastDayBox = 3,
    kFastPickButton = 4,
    kFastStartButton = 5,
    kFastNonDateBox = 5,
    kFastRepeatBox = 6,
    kFastSelectAllButton = 7,
    kFastTimedBox = 7,
    kFastClearAllButton = 8,
    kFastConvertBox = 8,
    kFastDataTypeCombo = 9,
    kFastIncrementalBox = 10,
};

}  // namespace DM
