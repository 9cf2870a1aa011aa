// What a kind enables once its presets are known: the pickers always; the radios and dates
// only for one to three presets, the dates only when the custom radio is checked; a tick's
// end date is switched off (ticks end today) and advanced ticks get no date at all.
#include <gtest/gtest.h>

#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "module/core/SuppleMentField.h"

namespace {

using DM::CKindPanel;

// The flags each row expects at least; the sets below add to them.
constexpr unsigned kPickers = CKindPanel::MAIN_PICKER | CKindPanel::CLEAR_ALL |
                              CKindPanel::SELECT_ALL | CKindPanel::PICK_BUTTON |
                              CKindPanel::INSTRUMENT_EDIT;
constexpr unsigned kRadios = kPickers | CKindPanel::RADIOS;
constexpr unsigned kDates = CKindPanel::START_DATE | CKindPanel::END_DATE;
// Hidden for ticks only; advanced ticks keep these controls.
constexpr unsigned kPeriod = CKindPanel::PERIOD_LABEL | CKindPanel::PERIOD_LIST;

// One call of kindFinishPanel and the masks it should return. labels is compared with the panel's
// finish flag, and disabled defaults to 0 so that only the custom tick row has to name it.
struct FinishCase
{
    const char* name;
    DM::ESuppleMentField kind;
    int presets;
    bool custom;
    unsigned enabled;
    unsigned hidden;
    bool labels;
    unsigned disabled = 0;
};

class KindFinishPanelTest : public ::testing::TestWithParam<FinishCase>
{
};

// The masks are compared whole and not bit by bit, so a control that is switched on or hidden by
// mistake fails the row as surely as a missing one.
TEST_P(KindFinishPanelTest, EnablesWhatTheKindsPresetsAllow)
{
    const FinishCase& c = GetParam();
    const CKindPanel p = DM::kindFinishPanel(c.kind, c.presets, c.custom);
    EXPECT_EQ(p.enabled, c.enabled);
    EXPECT_EQ(p.hidden, c.hidden);
    EXPECT_EQ(p.finish, c.labels);
    // Nothing else of a panel: the finish only builds on what the kind's panel did.
    EXPECT_EQ(p.shown, 0u);
    EXPECT_EQ(p.disabled, c.disabled);
    EXPECT_EQ(p.cleared, 0u);
    EXPECT_EQ(p.greyed, 0u);
    EXPECT_FALSE(p.ownEnable);
}

// Counts 0 and 4 lie just outside the allowed range, and custom is true there to show that it
// gives no dates by itself. Extended and ExpiredKLine have counts inside the range and still get
// the pickers alone, so the kind can rule out the radios whatever the count.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindFinishPanelTest,
    ::testing::Values(
        FinishCase{"NoPresets", DM::SUPPLEMENT_FIELD_KLINE, 0, true, kPickers, 0, false},
        FinishCase{"FourPresets", DM::SUPPLEMENT_FIELD_KLINE, 4, true, kPickers, 0, false},
        FinishCase{"Extended", DM::SUPPLEMENT_FIELD_EXTENDED, 3, true, kPickers, 0, false},
        FinishCase{"ExpiredKLine", DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE, 2, true, kPickers,
                   0, false},
        FinishCase{"KLinePreset", DM::SUPPLEMENT_FIELD_KLINE, 3, false, kRadios, 0, true},
        FinishCase{"KLineCustom", DM::SUPPLEMENT_FIELD_KLINE, 1, true, kRadios | kDates, 0, true},
        FinishCase{"TickPreset", DM::SUPPLEMENT_FIELD_TICK, 3, false, kRadios, kPeriod, true},
        FinishCase{"TickCustom", DM::SUPPLEMENT_FIELD_TICK, 3, true,
                   kRadios | CKindPanel::START_DATE, kPeriod, true, CKindPanel::END_DATE},
        FinishCase{"AdvancedTickCustom", DM::SUPPLEMENT_FIELD_ADVANCED_TICK, 2, true, kRadios, 0,
                   true}),
    [](const ::testing::TestParamInfo<FinishCase>& i) { return std::string(i.param.name); });

struct DatesCase
{
    DM::ESuppleMentField kind;
    bool custom;
    unsigned enabled;
    unsigned disabled;
};

// Each date lands in exactly one of the two masks, so a switch of the radio always sets both
// controls and leaves no old state behind. Unlike the finish, a preset disables the dates here
// instead of just leaving them out of enabled.
TEST(CustomDatesPanelTest, TheDatesFollowTheCustomRadioButATicksEndStaysOff)
{
    const DatesCase cases[] = {
        {DM::SUPPLEMENT_FIELD_KLINE, true, kDates, 0},
        {DM::SUPPLEMENT_FIELD_KLINE, false, 0, kDates},
        {DM::SUPPLEMENT_FIELD_TICK, true, CKindPanel::START_DATE, CKindPanel::END_DATE},
        {DM::SUPPLEMENT_FIELD_TICK, false, 0, kDates},
        {DM::SUPPLEMENT_FIELD_FINANCE, true, kDates, 0},
    };
    for (const DatesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.custom ? " custom" : " preset"));
        const CKindPanel p = DM::customDatesPanel(c.kind, c.custom);
        EXPECT_EQ(p.enabled, c.enabled);
        EXPECT_EQ(p.disabled, c.disabled);
        // Joining the masks with OR gives 0 only if every one of them is 0.
        EXPECT_EQ(p.shown | p.hidden | p.cleared | p.greyed, 0u);
    }
}

}  // namespace
