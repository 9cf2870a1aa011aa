/*
 * Maps a data kind to the controls its panel shows, hides, enables, disables, clears or greys, and
 * answers the related questions about period captions and range radios. The panels are rows of bit
 * masks in one static table, which kindPanel searches by kind. The functions touch no widget: they
 * return masks, texts or a radio id for the caller to apply. A new kind needs a table row, and a
 * case in kindPeriodCaptions if it offers periods.
 */
#include "module/CSuppleDataDialog/KindPanels.h"

#include <algorithm>
#include <vector>

#include "module/core/SuppleMentField.h"

namespace DM {

namespace {

using C = CKindPanel;

constexpr unsigned kButtons = C::SELECT_ALL | C::CLEAR_ALL | C::PICK_BUTTON;
// The date edits are named by a conditional bit, so a row that enables the range does not by
// itself demand that the dates be editable.
constexpr unsigned kRange = C::RADIOS | C::DATES_IF_CUSTOM;

// Ties the kinds that look alike to one panel, so a change to the panel reaches all of them.
struct CPanelRow
{
    std::vector<int> kinds;
    CKindPanel panel;
};

// The masks are plain unsigned values told apart by position alone, so two swapped arguments still
// compile. `hidden` and `ownEnable` come last because few rows need them.
CKindPanel makePanel(char name, unsigned shown, unsigned enabled, unsigned disabled,
                     unsigned cleared, unsigned greyed, bool finish, unsigned hidden = 0,
                     bool ownEnable = false)
{
    CKindPanel p;
    p.name = name;
    p.shown = shown;
    p.hidden = hidden;
    p.enabled = enabled;
    p.disabled = disabled;
    p.cleared = cleared;
    p.greyed = greyed;
    p.ownEnable = ownEnable;
    p.finish = finish;
    return p;
}

// One row per panel; a kind with an extra of its own (the capital-flow boxes, the tick
// kind's missing end date) has a row of its own.
const std::vector<CPanelRow>& panelRows()
{
    // Built on the first call and never changed, so pointers into it stay valid. The name letter
    // does not identify a row: 'P' and 'R' each appear twice.
    static const std::vector<CPanelRow> rows = {
        {{SUPPLEMENT_FIELD_FINANCE},
         makePanel('F', C::SECOND_PICKER | kButtons,
                   C::SECOND_PICKER | C::INSTRUMENT_EDIT | kButtons | kRange, 0, C::SECOND_PICKER,
                   0, true)},
        // Lists downloaded whole: the picker only shows what the list holds. The ETF and
        // private-fund lists need no instruments either.
        {{SUPPLEMENT_FIELD_EX_RIGHTS, SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND,
          SUPPLEMENT_FIELD_SECTOR_STOCKS, SUPPLEMENT_FIELD_INDUSTRY_STOCKS,
          SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST, SUPPLEMENT_FIELD_MAIN_CONTRACTS,
          SUPPLEMENT_FIELD_ETF_LIST, SUPPLEMENT_FIELD_ALL_SECTORS,
          SUPPLEMENT_FIELD_PRIVATE_FUND_INFO},
         makePanel('W', C::MAIN_PICKER, 0, C::MAIN_PICKER | kButtons, C::MAIN_PICKER, kButtons,
                   false)},
        {{SUPPLEMENT_FIELD_MACRO}, makePanel('M', C::MACRO_TREE, 0, C::PICK_BUTTON, 0, 0, false)},
        {{SUPPLEMENT_FIELD_STRUCTURED_FUND},
         makePanel('U', C::FUND_TREE, kRange, C::PICK_BUTTON, 0, 0, false)},
        {{SUPPLEMENT_FIELD_ADVANCED},
         makePanel('V', C::MAIN_PICKER | C::PERIOD_LIST, kRange, C::MAIN_PICKER | kButtons,
                   C::MAIN_PICKER, kButtons, false)},
        {{SUPPLEMENT_FIELD_TURNOVER},
         makePanel('T', C::SECOND_PICKER | C::PICK_BUTTON,
                   C::SECOND_PICKER | C::INSTRUMENT_EDIT | C::PICK_BUTTON, 0, C::SECOND_PICKER, 0,
                   true)},
        {{SUPPLEMENT_FIELD_LONGHUBANG, SUPPLEMENT_FIELD_LIANGRONG},
         makePanel('R', C::SECOND_PICKER | kButtons,
                   C::SECOND_PICKER | C::INSTRUMENT_EDIT | kButtons | kRange, 0, C::SECOND_PICKER,
                   0, true)},
        {{SUPPLEMENT_FIELD_HSGT_CAPITAL},
         makePanel('R', C::SECOND_PICKER | kButtons | C::CAPITAL_BOXES,
                   C::SECOND_PICKER | C::INSTRUMENT_EDIT | kButtons | kRange, 0, C::SECOND_PICKER,
                   0, true)},
        // The main picker stays hidden; the finishing step enables it with the edit and the
        // pick button again.
        {{SUPPLEMENT_FIELD_BOND_INFO},
         makePanel('B', C::BOND_PICKER, 0, C::MAIN_PICKER | C::INSTRUMENT_EDIT | C::PICK_BUTTON,
                   C::MAIN_PICKER, 0, true)},
        {{SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE},
         makePanel('X', C::CONTRACT_PICKER | C::PERIOD_LABEL | C::PERIOD_LIST, 0, 0,
                   C::CONTRACT_PICKER, 0, true, 0, true)},
        {{SUPPLEMENT_FIELD_FACTOR},
         makePanel('G', C::SECOND_PICKER | C::FACTOR_BOXES, C::SECOND_PICKER, 0, C::SECOND_PICKER,
                   0, true)},
        {{SUPPLEMENT_FIELD_MIN1, SUPPLEMENT_FIELD_MIN5, SUPPLEMENT_FIELD_EXTENDED,
          SUPPLEMENT_FIELD_DAY, SUPPLEMENT_FIELD_ADVANCED_MIN1, SUPPLEMENT_FIELD_ADVANCED_MIN5,
          SUPPLEMENT_FIELD_ADVANCED_DAY, SUPPLEMENT_FIELD_ADVANCED_TICK, SUPPLEMENT_FIELD_KLINE},
         makePanel('P', C::MAIN_PICKER | C::PERIOD_LABEL | C::PERIOD_LIST,
                   C::INSTRUMENT_EDIT | kRange, 0, 0, 0, true)},
        // Ticks have no period to pick and end today.
        {{SUPPLEMENT_FIELD_TICK},
         makePanel('P', C::MAIN_PICKER, C::INSTRUMENT_EDIT | kRange, 0, 0, 0, true,
                   C::PERIOD_LABEL | C::PERIOD_LIST | C::END_DATE)},
    };
    return rows;
}

}  // namespace

// The first row that lists the kind wins, so a kind should stand in one row only. The result is
// null for a kind without a row, and the table keeps ownership of the panel.
const CKindPanel* kindPanel(int kind)
{
    for (const CPanelRow& row : panelRows()) {
        if (std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end())
            return &row.panel;
    }
    return nullptr;
}

// The captions serve as lookup keys too: customDayLimit compares the minute captions literally,
// and the advanced ones are keys of the range tables' periods. Changing a text here means changing
// it there.
QStringList kindPeriodCaptions(int kind)
{
    switch (kind) {
        case SUPPLEMENT_FIELD_KLINE:
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE:
            return {QStringLiteral("日线数据"), QStringLiteral("5分钟数据"),
                    QStringLiteral("1分钟数据")};
        case SUPPLEMENT_FIELD_ADVANCED:
            return {QStringLiteral("日线高级数据"), QStringLiteral("5分钟高级数据"),
                    QStringLiteral("1分钟高级数据"), QStringLiteral("分笔高级数据")};
        default:
            return {};
    }
}

// Derived from the captions, so the list cannot be enabled with nothing in it; ticks, for example,
// give false.
bool kindPeriodListEnabled(int kind)
{
    return !kindPeriodCaptions(kind).isEmpty();
}

// Picks the range radio to check after the presets changed. Preset ids double as zero-based
// positions: with two presets, a remembered third radio is no longer shown and the result is 1,
// the last visible one. The result is -1 without presets, even if the custom radio was remembered.
int presetRadioToCheck(int presetCount, int remembered)
{
    if (presetCount < 1)
        return -1;
    const int shown = std::min(presetCount, 3);
    switch (remembered) {
        // These two do not depend on the number of presets, so the remembered choice holds.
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
