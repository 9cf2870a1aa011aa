/*
 * Counts the calls to init() in one process-wide atomic, so that concurrent calls are not lost.
 */
#include "client/CSmartKeyboardDialog.h"

#include <atomic>

namespace DM {

namespace {
std::atomic<int> g_initCount{0};
}

void CSmartKeyboardDialog::init()
{
    ++g_initCount;
}

int CSmartKeyboardDialog::initCount()
{
    return g_initCount.load();
}

void CSmartKeyboardDialog::resetInitCountForTest()
{
    g_initCount = 0;
}

}  // namespace DM
