// The picker a kind's select-all, clear-all and pick dialog act on: the second picker for
// the instrument-list kinds, the bond and contract pickers for theirs, the main one else.
#include <gtest/gtest.h>

#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/core/SuppleMentField.h"

namespace {

using DM::CKindPanel;

constexpr unsigned kPickers = CKindPanel::MAIN_PICKER | CKindPanel::SECOND_PICKER |
                              CKindPanel::BOND_PICKER | CKindPanel::CONTRACT_PICKER;

TEST(KindPickerTest, EachKindActsOnItsOwnPicker)
{
    const std::pair<DM::ESuppleMentField, unsigned> cases[] = {
        {DM::SUPPLEMENT_FIELD_KLINE, CKindPanel::MAIN_PICKER},
        {DM::SUPPLEMENT_FIELD_TICK, CKindPanel::MAIN_PICKER},
        {DM::SUPPLEMENT_FIELD_MACRO, CKindPanel::MAIN_PICKER},
        {DM::SUPPLEMENT_FIELD_FINANCE, CKindPanel::SECOND_PICKER},
        {DM::SUPPLEMENT_FIELD_TURNOVER, CKindPanel::SECOND_PICKER},
        {DM::SUPPLEMENT_FIELD_LONGHUBANG, CKindPanel::SECOND_PICKER},
        {DM::SUPPLEMENT_FIELD_FACTOR, CKindPanel::SECOND_PICKER},
        {DM::SUPPLEMENT_FIELD_HSGT_CAPITAL, CKindPanel::SECOND_PICKER},
        {DM::SUPPLEMENT_FIELD_LIANGRONG, CKindPanel::SECOND_PICKER},
        {DM::SUPPLEMENT_FIELD_BOND_INFO, CKindPanel::BOND_PICKER},
        {DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE, CKindPanel::CONTRACT_PICKER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(DM::suppleKindTraits(c.first).picker, c.second);
    }
    // A value outside the enumeration falls back to the main picker.
    EXPECT_EQ(DM::suppleKindTraits(DM::kSuppleMentFieldCount).picker, CKindPanel::MAIN_PICKER);
}

TEST(KindPickerTest, APanelThatShowsPickersShowsTheOneTheKindActsOn)
{
    for (int kind = 0; kind < DM::kSuppleMentFieldCount; ++kind) {
        SCOPED_TRACE(kind);
        const DM::CSuppleKindTraits& t = DM::suppleKindTraits(kind);
        const unsigned picker = t.picker;
        // Exactly one picker.
        EXPECT_NE(picker & kPickers, 0u);
        EXPECT_EQ(picker & (picker - 1), 0u);
        if (t.panel && (t.panel->shown & kPickers) != 0) {
            EXPECT_NE(t.panel->shown & picker, 0u);
        }
    }
}

}  // namespace
