/*
 * Checks the mapping from a data kind's number to its Chinese caption. A fixed table pins the
 * exact text of the thirty kinds, a second test shows that the captions are non-empty and
 * distinct, and a third covers numbers outside the enumeration. The tests share no state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "module/core/SuppleMentField.h"

namespace {

struct CaptionRow
{
    // A plain number, so that renumbering the enumeration fails the test.
    int kind;
    const char* caption;
};

// The captions are the kinds' names everywhere in the widget, so every character counts.
const CaptionRow kCaptions[] = {
    {0, "1分钟数据"},
    {1, "5分钟数据"},
    {2, "分笔成交数据"},
    {3, "扩展数据"},
    {4, "日线数据"},
    {5, "财务数据"},
    {6, "除权数据"},
    {7, "除权分红数据"},
    {8, "板块成份股"},
    {9, "行业成份股"},
    {10, "宏观经济指标"},
    {11, "分级基金数据"},
    {12, "1分钟璞衡高级数据数据"},
    {13, "5分钟璞衡高级数据"},
    {14, "日线璞衡高级数据"},
    {15, "分笔璞衡高级数据"},
    {16, "K线数据"},
    {17, "高级数据"},
    {18, "换手率"},
    {19, "龙虎榜数据"},
    {20, "过期合约列表"},
    {21, "债券基本信息"},
    {22, "历史主力合约"},
    {23, "ETF申赎清单"},
    {24, "全部板块"},
    {25, "过期合约K线"},
    {26, "多因子数据"},
    {27, "港股资金流向数据"},
    {28, "融资融券"},
    {29, "私募基金基础信息"},
};

TEST(SuppleMentFieldTest, EveryKindHasItsCaption)
{
    // A kind added without a row here stops the test before the captions are compared.
    ASSERT_EQ(std::size(kCaptions), static_cast<size_t>(DM::kSuppleMentFieldCount));
    for (const auto& row : kCaptions)
        EXPECT_EQ(DM::getSuppleMentFieldName(static_cast<DM::ESuppleMentField>(row.kind)),
                  QString::fromUtf8(row.caption))
            << "kind " << row.kind;
}

TEST(SuppleMentFieldTest, CaptionsAreDistinctSoTheyMapBackToOneKind)
{
    QSet<QString> seen;
    for (int kind = 0; kind < DM::kSuppleMentFieldCount; ++kind) {
        const QString caption = DM::getSuppleMentFieldName(static_cast<DM::ESuppleMentField>(kind));
        EXPECT_FALSE(caption.isEmpty()) << kind;
        EXPECT_FALSE(seen.contains(caption)) << kind;
        seen.insert(caption);
    }
}

TEST(SuppleMentFieldTest, ValuesOutsideTheEnumerationHaveNoCaption)
{
    // Kinds run from 0 to 29, so -1 and 30 are the nearest values outside.
    for (int value : {-1, 30, 31, 1000})
        EXPECT_TRUE(DM::getSuppleMentFieldName(static_cast<DM::ESuppleMentField>(value)).isEmpty())
            << value;
}

}  // namespace
