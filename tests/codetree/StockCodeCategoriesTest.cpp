#include <gtest/gtest.h>

#include "module/CSuppleDataDialog/core/StockCodeCategories.h"
#include "tests/support/PlatformSeams.h"
#include "tests/support/RecordingDataSource.h"

namespace {

using DM::EStockCodeCategory;

struct CategoryCase
{
    const char* market;
    const char* code;
    int typeId;
    bool indexBySource;  // the data source's index test says yes
    EStockCodeCategory expected;
};

// The type tests run in a fixed order; an instrument that passes two of them shows where
// a reordering would move it.
TEST(StockCodeCategoriesTest, InstrumentsGoToTheFirstGroupThatApplies)
{
    const CategoryCase cases[] = {
        {"SH", "600000", 100003, false, EStockCodeCategory::Stock},
        {"SH", "600001", 100003, true, EStockCodeCategory::Stock},  // stock before index
        {"SZ", "159915", 100015, false, EStockCodeCategory::FundGroup},
        {"SZ", "159916", 100015, true, EStockCodeCategory::FundGroup},  // funds before index
        {"SH", "110001", 100004, false, EStockCodeCategory::FundGroup},
        {"SH", "204001", 126, false, EStockCodeCategory::FundGroup},
        {"SH", "580001", 100017, false, EStockCodeCategory::FundGroup},
        {"SZ", "160001", 100016, false, EStockCodeCategory::FundGroup},
        {"SH", "000001", 100005, false, EStockCodeCategory::Index},  // the source's default
        {"SZ", "399001", 0, true, EStockCodeCategory::Index},
        // The tree does not test the LOF type: an LOF the source calls an index is one.
        {"SZ", "161001", 100013, true, EStockCodeCategory::Index},
        {"SZ", "161002", 100013, false, EStockCodeCategory::FundGroup},
        // Known but of no listed type: never "其他".
        {"SZ", "000002", 0, false, EStockCodeCategory::FundGroup},
        {"SF", "cu2501", 0, false, EStockCodeCategory::FundGroup},
    };
    std::vector<mdservice::CInstrumentDetailPtr> list;
    for (const auto& c : cases)
        list.push_back(test::instrument(c.market, c.code, c.typeId));
    test::ScopedInstruments instruments(list);
    test::ScopedRecordingDataSource source;
    for (const auto& c : cases) {
        if (c.indexBySource)
            source->setIndex(c.market, c.code, true);
    }

    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(DM::stockCodeCategoryOf(list[i].get()), cases[i].expected)
            << cases[i].market << cases[i].code;
    EXPECT_EQ(DM::stockCodeCategoryOf(nullptr), EStockCodeCategory::Other);
}

TEST(StockCodeCategoriesTest, CaptionsAndRowTexts)
{
    EXPECT_EQ(DM::stockCodeRootCaption(), QStringLiteral("所有品种"));
    const std::pair<EStockCodeCategory, QString> captions[] = {
        {EStockCodeCategory::Stock, QStringLiteral("股票")},
        {EStockCodeCategory::FundGroup, QStringLiteral("基金，债券，回购，权证")},
        {EStockCodeCategory::Index, QStringLiteral("指数")},
        {EStockCodeCategory::Other, QStringLiteral("其他")},
    };
    for (const auto& c : captions)
        EXPECT_EQ(DM::stockCodeCategoryCaption(c.first), c.second);

    const auto inst = test::instrument("SH", "600000", 100003, "浦发银行");
    EXPECT_EQ(DM::stockCodeKey(*inst), QStringLiteral("SH600000"));
    EXPECT_EQ(DM::stockCodeItemText(*inst), QStringLiteral("SH600000 浦发银行"));
    EXPECT_EQ(DM::addedStockItemText(*inst), QStringLiteral("600000 浦发银行"));
}

}  // namespace
