/*
 * Pins the table that decides how the dialog looks for a data kind: which range radio starts
 * checked, whether a kind has a panel, and which period captions it lists. The radio rule runs as
 * a parameterised table, while the panel and period lookups are called directly with kind numbers.
 */
#include <gtest/gtest.h>

#include "module/CSuppleDataDialog/core/KindPanels.h"
#include "module/core/SuppleMentField.h"

namespace {

struct RadioCase
{
    // The number of preset radios the kind shows; their ids run from 0 to presets - 1.
    int presets;
    // -1 stands for nothing remembered.
    int remembered;
    int expected;
};

class PresetRadioTest : public ::testing::TestWithParam<RadioCase>
{
};

TEST_P(PresetRadioTest, RememberedRadioOrDefault)
{
    const RadioCase& c = GetParam();
    EXPECT_EQ(DM::presetRadioToCheck(c.presets, c.remembered), c.expected)
        << c.presets << " presets, remembered " << c.remembered;
}

// With three presets, -1 and the unknown id 7 both fall back to the last preset, 2. Ids 3 and 12
// come back unchanged although they are not preset indexes, but with no presets even 3 gives -1,
// so no radio is checked.
INSTANTIATE_TEST_SUITE_P(
    Radios, PresetRadioTest,
    ::testing::Values(RadioCase{3, -1, 2}, RadioCase{3, 0, 0}, RadioCase{3, 1, 1},
                      RadioCase{3, 2, 2}, RadioCase{3, 3, 3}, RadioCase{3, 12, 12},
                      RadioCase{3, 7, 2}, RadioCase{5, 1, 1},
                      // A remembered preset the kind does not show is not checked.
                      RadioCase{2, -1, 1}, RadioCase{2, 2, 1}, RadioCase{2, 0, 0},
                      RadioCase{2, 12, 12}, RadioCase{1, 1, 0}, RadioCase{1, 3, 3},
                      RadioCase{0, 1, -1}, RadioCase{0, 3, -1}));

TEST(KindPanelTableTest, EveryKindOfTheListHasAPanel)
{
    // The kinds the list offers, and those the host can fix by caption.
    for (int kind = 0; kind < DM::kSuppleMentFieldCount; ++kind)
        EXPECT_NE(DM::kindPanel(kind), nullptr) << kind;
    // The count is one past the last kind, so a lookup on either side of the range must give null.
    EXPECT_EQ(DM::kindPanel(DM::kSuppleMentFieldCount), nullptr);
    EXPECT_EQ(DM::kindPanel(-1), nullptr);
}

TEST(KindPanelTableTest, PeriodListByKind)
{
    const QStringList bars = {QStringLiteral("日线数据"), QStringLiteral("5分钟数据"),
                              QStringLiteral("1分钟数据")};
    EXPECT_EQ(DM::kindPeriodCaptions(DM::SUPPLEMENT_FIELD_KLINE), bars);
    EXPECT_EQ(DM::kindPeriodCaptions(DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE), bars);
    EXPECT_EQ(DM::kindPeriodCaptions(DM::SUPPLEMENT_FIELD_ADVANCED),
              QStringList({QStringLiteral("日线高级数据"), QStringLiteral("5分钟高级数据"),
                           QStringLiteral("1分钟高级数据"), QStringLiteral("分笔高级数据")}));
    for (int kind : {DM::SUPPLEMENT_FIELD_MIN1, DM::SUPPLEMENT_FIELD_TICK, DM::SUPPLEMENT_FIELD_FINANCE, DM::SUPPLEMENT_FIELD_LONGHUBANG, DM::SUPPLEMENT_FIELD_HSGT_CAPITAL})
        EXPECT_FALSE(DM::kindPeriodListEnabled(kind)) << kind;
    for (int kind : {DM::SUPPLEMENT_FIELD_KLINE, DM::SUPPLEMENT_FIELD_ADVANCED, DM::SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE})
        EXPECT_TRUE(DM::kindPeriodListEnabled(kind)) << kind;
}

}  // namespace
