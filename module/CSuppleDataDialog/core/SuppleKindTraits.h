#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "module/CSuppleDataDialog/core/SuppleEnableRule.h"
#include "module/CSuppleDataDialog/core/SuppleRunRules.h"

// Everything the data-centre widget does differently for one data kind, as one row of one
// table: its panel, its picker, its period list, whether a press starts it and how its request is
// built, what the start shows, which call its worker makes and how it is stopped, whether it can be
// paused, and what follows its completion. Every per-kind decision of the widget reads it.
namespace DM {

// What a press builds before the kind's worker starts.
enum class ESuppleBuild {
    None,          // nothing: the worker starts at once
    KLine,         // the main picker's instruments and the range
    SecondPicker,  // the second picker's instruments and the range
    OutDateKLine,  // the contract picker's instruments and the range
    Fund,          // the structured funds and the range
    Special,       // the second picker's instruments, one list
    Finance,       // the second picker's instruments, the tables and the range
    Factor,        // the second picker's instruments and the factors
    HSgtCapital,   // the second picker's instruments, the range and the first stage
    BondPicker,    // something chosen in the bond picker
    AllSectors,    // only when the kind is one of the list kinds
};

enum class ESupplePeriods {
    Keep,      // the kind leaves the period list as it is
    Bars,      // day, 5-minute and 1-minute bars
    Advanced,  // the advanced bars and ticks
};

struct CSuppleKindTraits
{
    const CKindPanel* panel = nullptr;  // null: the kind has no panel
    ESupplePeriods periods = ESupplePeriods::Keep;
    // The picker that select-all, clear-all and the pick dialog act on.
    unsigned picker = CKindPanel::MAIN_PICKER;
    int acceptOrder = -1;  // position among the accepted kinds; -1: a press starts nothing
    int listValue = -1;    // value among the list kinds; -1: not one of them
    ESuppleBuild build = ESuppleBuild::None;
    bool request = false;       // the history request is built from what was gathered
    bool refusalIdles = false;  // a refused build puts the controls back to idle
    bool startingText = false;  // "正在下载%1 ..." goes to the status line
    bool zeroBar = false;       // the bar starts at 0
    bool hasRange = false;      // the request has a start and an end of its own
    ESuppleCall call = ESuppleCall::None;
    CSuppleStopRule stop{ESuppleStopCall::Downloader, QString(), 1};
    bool staysIdle = false;  // the worker runs while the widget stays idle
    ESuppleFollowUp followUp = ESuppleFollowUp::NotifyHost;
    CSuppleEnableRule enable{CSuppleEnableRule::PERIOD_LIST | CSuppleEnableRule::SECOND_PICKER, 0,
                             true};
};

// The row of a kind (a DM::ESuppleMentField value); a value outside the enumeration gets
// the default row, which has no panel and starts nothing.
const CSuppleKindTraits& suppleKindTraits(int kind);

// The accepted kinds in the order a press looks them up, and the list kinds with their values.
std::vector<int> suppleAcceptedKinds();
std::map<int, int> suppleListKinds();

}  // namespace DM
