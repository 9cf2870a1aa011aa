#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "tests/support/PlatformSeams.h"

namespace {

using mdservice::StockTypeCenter;

struct Question
{
    const char* market;
    const char* code;
    int type;
    bool expected;
};

// The type centre remembers where its last answer was found; whatever the order of the
// questions, each answer must be the store's own.
TEST(StockTypeCenter, AnswersEveryOrderOfQuestions)
{
    test::ScopedInstruments fixture({
        test::instrument("SH", "600000", 100003),
        test::instrument("SH", "600001", 100005),
        test::instrument("SH", "600002", 100016),
        test::instrument("SZ", "600000", 100005),  // the same code in another market
        test::instrument("SZ", "000001", 100003),
    });
    const std::vector<Question> questions = {
        // Walk order, several types per instrument.
        {"SH", "600000", 100005, false},
        {"SH", "600000", 100003, true},
        {"SH", "600001", 100003, false},
        {"SH", "600001", 100005, true},
        {"SH", "600002", 100016, true},
        // Backwards, skipping, and past the end of the market.
        {"SH", "600000", 100003, true},
        {"SH", "600002", 100003, false},
        {"SH", "600001", 100005, true},
        {"SH", "600003", 100003, false},
        {"SH", "600002", 100016, true},
        // Another market holding the same code, and back.
        {"SZ", "600000", 100003, false},
        {"SZ", "600000", 100005, true},
        {"SH", "600000", 100003, true},
        {"SZ", "000001", 100003, true},
        {"SZ", "", 100003, false},
        {"XX", "600000", 100003, false},
        {"SH", "600000", 100003, true},
    };
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i];
        SCOPED_TRACE(std::to_string(i) + ": " + q.market + " " + q.code);
        EXPECT_EQ(StockTypeCenter::isTypedStock(q.type, q.market, q.code), q.expected);
    }
}

// Asked with the instrument's own code string, as the walks do, before and after the store
// is replaced: the answer follows the store in use.
TEST(StockTypeCenter, FollowsAReplacedStore)
{
    test::ScopedInstruments first({test::instrument("SH", "600000", 100003)});
    const mdservice::InstrumentSet& before = DM::DataCenter::getInstruments("SH");
    ASSERT_EQ(before.size(), 1u);
    const std::string& ownCode = (*before.begin())->code();
    EXPECT_TRUE(StockTypeCenter::isTypedStock(100003, "SH", ownCode));

    {
        test::ScopedInstruments second({test::instrument("SH", "600000", 100005),
                                         test::instrument("SH", "600001", 100003)});
        EXPECT_FALSE(StockTypeCenter::isTypedStock(100003, "SH", ownCode));
        EXPECT_TRUE(StockTypeCenter::isTypedStock(100005, "SH", ownCode));
        EXPECT_TRUE(StockTypeCenter::isTypedStock(100003, "SH", "600001"));
    }
    // The set handed out before is intact.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ((*before.begin())->code(), "600000");
    EXPECT_EQ((*before.begin())->typeId(), 100003);
}

// Asked with the store's own code strings, as the walks ask: the answer is found by the
// string's place in the market, and must still be the market's own when the same string
// is asked of another market, or of a market named longer than most.
TEST(StockTypeCenter, AnswersQuestionsAskedWithTheStoresOwnCodes)
{
    const std::string longMarket = "A_MARKET_NAMED_AT_LENGTH";
    test::ScopedInstruments fixture({
        test::instrument("SH", "600000", 100003),
        test::instrument("SH", "600001", 100005),
        test::instrument("SH", "600002", 100016),
        test::instrument("SZ", "600001", 100003),
        test::instrument(longMarket.c_str(), "600000", 100017),
    });
    std::vector<const std::string*> sh;
    for (const auto& inst : DM::DataCenter::getInstruments("SH"))
        sh.push_back(&inst->code());
    ASSERT_EQ(sh.size(), 3u);
    const std::string& own0 = *sh[0];
    const std::string& own1 = *sh[1];
    const std::string& own2 = *sh[2];

    struct OwnQuestion
    {
        const std::string market;
        const std::string& code;
        int type;
        bool expected;
    };
    const OwnQuestion questions[] = {
        {"SH", own0, 100003, true},  {"SH", own0, 100005, false}, {"SH", own1, 100005, true},
        {"SH", own1, 100003, false}, {"SH", own2, 100016, true},  {"SH", own0, 100003, true},
        {"SH", own2, 100005, false}, {"SZ", own1, 100003, true},  {"SZ", own1, 100005, false},
        {"SZ", own0, 100003, false}, {"SH", own1, 100005, true},  {longMarket, own0, 100017, true},
        {longMarket, own0, 100003, false}, {longMarket, own1, 100017, false},
        {"SH", own1, 100005, true},  {"SH", own2, 100016, true},
    };
    for (std::size_t i = 0; i < std::size(questions); ++i) {
        const OwnQuestion& q = questions[i];
        SCOPED_TRACE(std::to_string(i) + ": " + q.market + " " + q.code);
        EXPECT_EQ(StockTypeCenter::isTypedStock(q.type, q.market, q.code), q.expected);
    }
}

}  // namespace
