/*
 * Maps a report by three tests in order: failure, empty download, finished step.
 */
#include "module/core/SupplementStepReport.h"

namespace DM {

bool toStepReport(int total, int done, int& first, int& second)
{
    if (total < 0) {
        first = -1;
        second = 0;
        return true;
    }
    if (total == 0 && done == 0) {
        first = 0;
        second = 1;
        return true;
    }
    if (done <= 0)
        return false;
    // Step 3 of 10 becomes (2, 10).
    first = done - 1;
    second = total;
    return true;
}

}  // namespace DM
