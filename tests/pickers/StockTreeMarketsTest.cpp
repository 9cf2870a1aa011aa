/*
 * Checks the plain functions behind the stock picker: which markets a filter yields for a given
 * store, how exchange names map to store markets, and what captions and categories a market has.
 * Each function gets its input as arguments and is compared with a fixed result.
 */
#include <gtest/gtest.h>

#include "client/CStockTreeWidget.h"
#include "client/StockTreeMarkets.h"

TEST(StockTreeMarkets, MarketsPerFilter)
{
    // The store order is deliberately mixed, so the expected lists show that the result order does
    // not come from it.
    const QStringList store = {"SZ", "WI", "HK", "SF", "SH", "OF"};
    struct Case
    {
        int filter;
        QStringList custom;
        QStringList expected;
    };
    // The full list leaves out WI and ignores the custom markets, and the unknown filter 42
    // behaves the same. A custom list keeps the caller's order, drops blanks and repeats, and may
    // name IB, which the store lacks.
    const std::vector<Case> cases = {
        {DM::STOCK_LIST_FILTER_ALL, {"XX"}, {"SH", "SZ", "HK", "OF", "SF"}},
        {42, {}, {"SH", "SZ", "HK", "OF", "SF"}},
        {DM::STOCK_LIST_FILTER_STOCK, {}, {"SH", "SZ"}},
        {DM::STOCK_LIST_FILTER_STOCK_HK, {}, {"SH", "SZ", "HK"}},
        {DM::STOCK_LIST_FILTER_CUSTOM, {"IB", "", "SH", "IB", "WI"}, {"IB", "SH", "WI"}},
        {DM::STOCK_LIST_FILTER_CUSTOM, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DM::pickerMarkets(c.filter, c.custom, store), c.expected) << c.filter;
    // Without the A-share markets in the store, the stock filter is empty.
    EXPECT_EQ(DM::pickerMarkets(DM::STOCK_LIST_FILTER_STOCK, {}, {"SF"}), QStringList{});
}

TEST(StockTreeMarkets, ExchangeNamesAndCaptions)
{
    // The match is case-sensitive, so "shfe" comes back unchanged, as does the unmapped "SHO".
    const std::vector<std::pair<QString, QString>> stores = {
        {"SHFE", "SF"},   {"DCE", "DF"}, {"CZCE", "ZF"},   {"CFFEX", "IF"},
        {"HKEX", "HKIF"}, {"SH", "SH"},  {"shfe", "shfe"}, {"SHO", "SHO"}};
    for (const auto& s : stores)
        EXPECT_EQ(DM::pickerStoreMarket(s.first), s.second) << s.first.toStdString();
    EXPECT_EQ(DM::pickerMarketName("SZ"), "深圳证券交易所");
    EXPECT_EQ(DM::pickerMarketName("DCE"), DM::pickerMarketName("DF"));
    EXPECT_EQ(DM::pickerMarketName("QQ"), "QQ");
    EXPECT_TRUE(DM::pickerHasCategories("SH"));
    EXPECT_FALSE(DM::pickerHasCategories("HK"));
}
