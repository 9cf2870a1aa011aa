/*
 * Checks how a choice of markets, category words and codes is turned into the instrument codes to
 * request. The fixture sets up a small fixed store of instruments, and its expand() helper puts a
 * choice and any earlier codes into a request, runs the expansion and returns the resulting codes.
 * The expected sets follow from that store, so a change to its instruments changes them too.
 */
#include <gtest/gtest.h>

#include "module/core/SelectionExpansion.h"
#include "module/core/StockTypeId.h"
#include "tests/support/PlatformSeams.h"

namespace {

using DM::CAdvancedRequestParam;
using Codes = QMap<QString, QSet<QString>>;

QSet<QString> set(std::initializer_list<const char*> items)
{
    QSet<QString> s;
    for (const char* i : items)
        s.insert(QString::fromUtf8(i));
    return s;
}

class SelectionExpansion : public ::testing::Test
{
protected:
    // Under "SH": two stocks, an index and two of the fund group; a stock and an index
    // under "SZ"; two futures under "IF".
    SelectionExpansion()
        : m_instruments({
              test::instrument("SH", "600000", DM::STOCK_TYPE_STOCK),
              test::instrument("SH", "600036", DM::STOCK_TYPE_STOCK),
              test::instrument("SH", "000001", DM::STOCK_TYPE_INDEX),
              test::instrument("SH", "510050", DM::STOCK_TYPE_FUND_GROUP_100015),
              test::instrument("SH", "204001", DM::STOCK_TYPE_FUND_GROUP_126),
              test::instrument("SZ", "000002", DM::STOCK_TYPE_STOCK),
              test::instrument("SZ", "399001", DM::STOCK_TYPE_INDEX),
              test::instrument("IF", "IF2403", 0),
              test::instrument("IF", "IF2406", 0),
          })
    {}

    // Starts from the codes in `before`, so a test can see what the expansion adds. EXPECT_EQ is
    // used because the ASSERT macros need a function returning void.
    static Codes expand(const Codes& marketList, const Codes& before = {})
    {
        CAdvancedRequestParam r;
        r.marketList = marketList;
        r.requestCodes = before;
        DM::expandSelection(r);
        EXPECT_EQ(r.marketList, marketList);  // the choice itself stays
        return r.requestCodes;
    }

    // A member rather than a local of the constructor, so that it lives until the test body has
    // ended.
    test::ScopedInstruments m_instruments;
};

TEST_F(SelectionExpansion, CategoriesStandForTheirTypes)
{
    struct Case
    {
        Codes marketList;
        Codes expected;
    };
    // Words and codes may be mixed: "股票" with "600999" gives both stocks of SH plus 600999, which
    // is kept although the store doesn't hold it. A whole market without instruments leaves no
    // entry at all, not an empty set.
    const Case cases[] = {
        {{{"SH", set({"股票"})}}, {{"SH", set({"600000", "600036"})}}},
        {{{"SH", set({"指数"})}}, {{"SH", set({"000001"})}}},
        {{{"SH", set({"基金，债券，回购，权证，ETF"})}}, {{"SH", set({"510050", "204001"})}}},
        {{{"SH", set({"股票", "600999"})}}, {{"SH", set({"600000", "600036", "600999"})}}},
        {{{"SH", set({"600999", "601000"})}}, {{"SH", set({"600999", "601000"})}}},
        {{{"SZ", set({"股票", "指数"})}}, {{"SZ", set({"000002", "399001"})}}},
        {{{"IF", {}}}, {{"IF", set({"IF2403", "IF2406"})}}},
        {{{"SF", set({"股票"})}}, {{"SF", set({"股票"})}}},  // a word elsewhere is a code
        {{{"HK", {}}}, {}},                                  // nothing in the store
        {{{"SH", set({"指数"})}, {"SZ", set({"股票"})}, {"IF", set({"IF2403"})}},
         {{"SH", set({"000001"})}, {"SZ", set({"000002"})}, {"IF", set({"IF2403"})}}},
    };
    // firstKey() needs a non-empty map, so a case must choose at least one market.
    for (const auto& c : cases)
        EXPECT_EQ(expand(c.marketList), c.expected) << c.marketList.firstKey().toStdString();
}

TEST_F(SelectionExpansion, WholeMarketAddsEveryInstrument)
{
    // An empty set stands for the whole market: all five SH instruments come back whatever their
    // type, and none from SZ or IF.
    EXPECT_EQ(expand({{"SH", {}}}),
              (Codes{{"SH", set({"600000", "600036", "000001", "510050", "204001"})}}));
}

TEST_F(SelectionExpansion, AddsToWhatIsThereAndNeverRemoves)
{
    // SH is in both the choice and the earlier codes, so its sets are merged; DF is not chosen and
    // must come through untouched.
    const Codes before{{"SH", set({"900901"})}, {"DF", set({"m2405"})}};
    EXPECT_EQ(expand({{"SH", set({"指数"})}}, before),
              (Codes{{"SH", set({"900901", "000001"})}, {"DF", set({"m2405"})}}));
}

}  // namespace
