/*
 * Checks that DM::buildTextsInOrder hands texts to a sink in index order, however the helper
 * threads finish. KeepingSink stores the pieces and counts them atomically; the build callback
 * reads that count from other threads to see how far ahead it runs. An exception from the callback
 * or from the sink must end the work and reach the caller.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "module/core/OrderedTexts.h"

namespace {

// The number makes each text unique and the length varies from no x to 3600: text 38 is "38:" and
// 100 x.
std::string textOf(std::size_t i)
{
    return std::to_string(i) + ":" + std::string(i % 37 * 100, 'x');
}

// Keeps the pieces; like the file writer, gives back a buffer of its own for the next one.
class KeepingSink final : public DM::TextSink
{
public:
    void append(const char* data, std::size_t size) override { pieces.emplace_back(data, size); }
    void take(std::string& piece) override
    {
        // Copied before the swap below gives the buffer away.
        pieces.push_back(piece);
        handed.fetch_add(1);
        piece.swap(m_spare);
        piece.assign(5000, '?');  // a used buffer, not empty
    }

    std::vector<std::string> pieces;
    std::atomic<std::size_t> handed{0};

private:
    std::string m_spare;
};

TEST(OrderedTextsAsync, HandsTheTextsOnInOrderAndBuildsFewAhead)
{
    // Without helpers the texts must still all be built, in the same order.
    for (unsigned helpers : {0u, 1u, 3u, 8u}) {
        for (std::size_t ahead : {1u, 4u}) {
            KeepingSink sink;
            std::atomic<bool> tooFarAhead{false};
            DM::buildTextsInOrder(
                300,
                [&](std::size_t i, std::string& text) {
                    // Text i may start once text i - ahead is being handed on.
                    if (i > sink.handed.load() + ahead)
                        tooFarAhead = true;
                    // The sink returns buffers full of '?', so they have to be cleared before
                    // reuse; the += below would otherwise keep the old content.
                    EXPECT_TRUE(text.empty());
                    // Some texts are slow to build, so the helpers finish out of order.
                    if (i % 7 == 0)
                        std::this_thread::sleep_for(std::chrono::microseconds(200));
                    text += textOf(i);
                },
                sink, helpers, ahead);
            ASSERT_EQ(sink.pieces.size(), 300u) << helpers;
            for (std::size_t i = 0; i < 300; ++i)
                ASSERT_EQ(sink.pieces[i], textOf(i)) << helpers << " " << i;
            EXPECT_FALSE(tooFarAhead) << helpers << " " << ahead;
        }
    }
    KeepingSink none;
    // With no texts the callback must not run at all.
    DM::buildTextsInOrder(
        0, [](std::size_t, std::string&) { FAIL(); }, none, 3, 4);
    EXPECT_TRUE(none.pieces.empty());
}

TEST(OrderedTextsAsync, AFailureStopsTheWorkAndReachesTheCaller)
{
    for (unsigned helpers : {0u, 3u}) {
        KeepingSink sink;
        std::atomic<int> built{0};
        EXPECT_THROW(DM::buildTextsInOrder(
                         1000,
                         [&](std::size_t i, std::string& text) {
                             if (i == 57)
                                 throw std::runtime_error("no memory");
                             ++built;
                             text = textOf(i);
                         },
                         sink, helpers, 4),
                     std::runtime_error);
        // Nothing after the failed text is handed on, and little beyond it was built.
        ASSERT_LE(sink.pieces.size(), 57u);
        for (std::size_t i = 0; i < sink.pieces.size(); ++i)
            EXPECT_EQ(sink.pieces[i], textOf(i));
        // 57 texts come before the failing one; the limit of 65 leaves room for those already
        // under way, out of 1000.
        EXPECT_LT(built.load(), 57 + 4 + 4);
    }
}

TEST(OrderedTextsAsync, AFailingSinkReachesTheCaller)
{
    class FailingSink final : public DM::TextSink
    {
    public:
        void append(const char*, std::size_t) override
        {
            if (++count == 3)
                throw std::runtime_error("disk");
        }
        int count = 0;
    } sink;
    EXPECT_THROW(DM::buildTextsInOrder(
                     100, [](std::size_t i, std::string& text) { text = textOf(i); }, sink, 3, 4),
                 std::runtime_error);
    // The third append throws, and a higher count would mean the sink was used again after its
    // failure.
    EXPECT_EQ(sink.count, 3);
}

}  // namespace
