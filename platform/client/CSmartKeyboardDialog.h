#pragma once

namespace DM {

// The client's smart keyboard (code look-up by typing). Only its refresh is used here:
// init() makes it re-read the instrument codes. This stand-in counts the refreshes.
class CSmartKeyboardDialog final
{
public:
    CSmartKeyboardDialog() = default;
    CSmartKeyboardDialog(const CSmartKeyboardDialog&) = delete;
    CSmartKeyboardDialog& operator=(const CSmartKeyboardDialog&) = delete;

    // Callable as CSmartKeyboardDialog::init() or through
    // utils::CSingletonT<DM::CSmartKeyboardDialog>::instance()->init(). Thread-safe.
    static void init();
    static int initCount();
    static void resetInitCountForTest();
};

}  // namespace DM
