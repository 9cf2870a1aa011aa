#pragma once

#include <QString>

namespace DM {

// What enable(bool) does beyond the controls every kind shares: which controls follow the
// idle/running switch for a kind, which are forced off, and whether a running download of
// the kind can be paused (start button "暂停") or only stopped ("停止").
struct CSuppleEnableRule
{
    enum Control : unsigned {
        PERIOD_LIST = 1u << 0,
        MAIN_PICKER = 1u << 1,
        SECOND_PICKER = 1u << 2,
        CUSTOM_RADIO = 1u << 3,
        START_DATE = 1u << 4,
        END_DATE = 1u << 5,
        SELECT_ALL = 1u << 6,
        CLEAR_ALL = 1u << 7,
    };

    unsigned follow = 0;    // enabled when idle, disabled when running
    unsigned disabled = 0;  // disabled either way
    bool pausable = true;

    bool follows(Control c) const { return (follow & c) != 0; }
    bool isDisabled(Control c) const { return (disabled & c) != 0; }
};

// The rule of a data kind (DM::ESuppleMentField value); kinds without a row of their own
// share the default row.
CSuppleEnableRule suppleEnableRule(int kind);

// The start button's text: "开始" when idle, "暂停" or "停止" while running.
QString suppleStartButtonText(bool idle, bool pausable);

}  // namespace DM
