#pragma once

#include <QString>
#include <QStringList>

// What the data-centre widget shows for each data kind, as a table: which trees, buttons,
// radios, date edits, period controls and check boxes a kind's panel shows, enables,
// disables or greys. The widget applies a row; nothing here needs a widget.
namespace DM {

struct CKindPanel
{
    // The controls a panel names.
    enum Control : unsigned {
        MAIN_PICKER = 1u << 0,
        SECOND_PICKER = 1u << 1,
        BOND_PICKER = 1u << 2,
        CONTRACT_PICKER = 1u << 3,
        MACRO_TREE = 1u << 4,
        FUND_TREE = 1u << 5,
        SELECT_ALL = 1u << 6,
        CLEAR_ALL = 1u << 7,
        PICK_BUTTON = 1u << 8,
        INSTRUMENT_EDIT = 1u << 9,
        RADIOS = 1u << 10,           // the three presets and the custom radio
        DATES_IF_CUSTOM = 1u << 11,  // both date edits, when the custom radio is checked
        PERIOD_LABEL = 1u << 12,
        PERIOD_LIST = 1u << 13,
        CAPITAL_BOXES = 1u << 14,
        FACTOR_BOXES = 1u << 15,
        END_DATE = 1u << 16,
        START_DATE = 1u << 17,
    };

    char name = 0;        // the panel's letter, for logs and tests
    unsigned shown = 0;   // made visible
    unsigned hidden = 0;  // made invisible
    unsigned enabled = 0;
    unsigned disabled = 0;
    unsigned cleared = 0;    // pickers whose selection is cleared
    unsigned greyed = 0;     // buttons given the grey colours
    bool ownEnable = false;  // the contract picker's own setEnable(true)
    bool finish = false;     // go on to labelling the presets (else done)

    bool has(unsigned set, Control c) const { return (set & c) != 0; }
};

// The panel of a kind (its row of the kind traits), or null for a kind without one.
const CKindPanel* kindPanel(int kind);

// The period list's items when the kind rebuilds it; empty when the kind keeps the list.
QStringList kindPeriodCaptions(int kind);
// Whether the period list can be used with the kind.
bool kindPeriodListEnabled(int kind);

// Range radio ids, as the framework reports them.
constexpr int kRadioPreset1 = 0;
constexpr int kRadioPreset2 = 1;
constexpr int kRadioPreset3 = 2;
constexpr int kRadioCustom = 3;
constexpr int kRadioIncremental = 12;

// The radio to check when a kind with presetCount presets becomes current, given the radio
// remembered for its list position (-1 for none); -1 when no radio is checked. A remembered
// preset that the kind does not show falls back to the default.
int presetRadioToCheck(int presetCount, int remembered);

// The date edits when the range radios change: both on with the custom radio, but a tick's
// end date stays off (ticks end today); both off otherwise.
CKindPanel customDatesPanel(int kind, bool custom);

// What a kind that goes on past its panel (or has none) enables once its presets are known:
// the pickers always; with one to three presets (and not the extended or expired-contract
// kinds) also the radios, and the dates when the custom radio is checked (a tick's end
// date is disabled: ticks end today). `finish` is set when the presets are to be labelled.
CKindPanel kindFinishPanel(int kind, int presetCount, bool customChecked);

}  // namespace DM
