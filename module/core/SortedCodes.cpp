#include "module/core/SortedCodes.h"

#include <algorithm>

namespace DM {

namespace {

constexpr int kKeyChars = 7;
constexpr ushort kSaturated = 0xFF;

// A key that never orders two codes against their own order: the first seven characters,
// one byte each, most significant first, padded with zero bytes, and the length up to
// seven in the low byte. A character of 0xFF or more ends the key there as 0xFF, with zero
// bytes after it: codes that reach that point alike get equal keys. A padded position stands
// for a shorter code that is a prefix of the other; the length tells apart two codes that
// differ only by trailing zero characters. Equal keys say nothing.
std::uint64_t keyOf(const QString& code)
{
    const ushort* p = reinterpret_cast<const ushort*>(code.constData());
    const int n = std::min(code.size(), kKeyChars);
    std::uint64_t key = 0;
    for (int i = 0; i < n; ++i) {
        const int shift = 8 * (kKeyChars - i);
        if (p[i] >= kSaturated)
            return key | static_cast<std::uint64_t>(kSaturated) << shift;
        key |= static_cast<std::uint64_t>(p[i]) << shift;
    }
    return key | static_cast<std::uint64_t>(n);
}

}  // namespace

void sortCodes(const QSet<QString>& set, std::vector<CSortedCode>& sorted)
{
    sorted.clear();
    sorted.reserve(static_cast<std::size_t>(set.size()));
    for (const QString& code : set)
        sorted.push_back({keyOf(code), &code});
    // By the keys alone, then each run of equal keys by the whole texts.
    std::sort(sorted.begin(), sorted.end(),
              [](const CSortedCode& a, const CSortedCode& b) { return a.key < b.key; });
    for (auto run = sorted.begin(); run != sorted.end();) {
        auto next = run + 1;
        while (next != sorted.end() && next->key == run->key)
            ++next;
        if (next - run > 1)
            std::sort(run, next, [](const CSortedCode& a, const CSortedCode& b) {
                return *a.text < *b.text;
            });
        run = next;
    }
}

}  // namespace DM
