/*
 * Cuts the schemes into consecutive batches by estimated size and lets helper threads turn each
 * into text, which reaches the sink in the original order. A batch holds iterators into the
 * caller's container, not copies, so the container must stay unchanged until the call returns.
 * With fewer than two batches, or no helper, the calling thread writes straight to the sink.
 */
#include "module/core/SchemeTextBatches.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "module/core/OrderedTexts.h"
#include "module/core/SchemeFormat.h"

namespace DM {

namespace {

constexpr std::size_t kBatch = 512 * 1024;
// With three helpers a large save took about 2.5 times the disk's own write, with seven
// about 1.9 times; the batches waiting to be handed on stay bounded either way.
constexpr unsigned kMaxHelpers = 7;

struct Batch
{
    SolutionIt begin;
    SolutionIt end;
    std::size_t size;  // estimated
};

std::vector<Batch> batches(const AdvancedSolutions& solutions)
{
    std::vector<Batch> out;
    Batch batch{solutions.cbegin(), solutions.cbegin(), 0};
    for (SolutionIt it = solutions.cbegin(); it != solutions.cend();) {
        batch.size += estimatedLineSize(it.value());
        batch.end = ++it;
        // The scheme that reaches the limit still belongs to the batch: estimates of 300000,
        // 300000 and 100000 give one batch of 600000 and a last one of 100000.
        if (batch.size >= kBatch) {
            out.push_back(batch);
            batch = Batch{it, it, 0};
        }
    }
    if (batch.begin != batch.end)
        out.push_back(batch);
    return out;
}

}  // namespace

void writeSchemeTextInBatches(const AdvancedSolutions& solutions, const CStartUpFlags* flags,
                              const QString& today, TextSink& sink)
{
    const std::vector<Batch> parts = batches(solutions);
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency() may report 0 when the count is unknown, which gives no helpers. 4
    // cores give 3, 32 give 7.
    const unsigned helpers = cores > 1 ? std::min(cores - 1, kMaxHelpers) : 0;
    if (parts.size() < 2 || helpers == 0) {
        std::string piece;
        piece.reserve(kSchemePieceRoom);
        writeSchemeLines(solutions.cbegin(), solutions.cend(), flags, today, piece, &sink);
        return;
    }
    buildTextsInOrder(
        parts.size(),
        [&](std::size_t i, std::string& text) {
            text.reserve(parts[i].size + 1);
            // Each later batch brings the line break that parts it from the one before; the extra
            // 1 in the reserve is its room.
            if (i > 0)
                text.push_back('\n');
            writeSchemeLines(parts[i].begin, parts[i].end, flags, today, text, nullptr);
        },
        sink, helpers, 2 * (helpers + 1));
}

}  // namespace DM
