#include "module/core/SortedCodes.h"

#include <algorithm>

namespace DM {

namespace {

// The key of a code whose first characters do not all fit in a byte: such codes are
// compared whole. No packed key has all bits set (its low byte is at most 7).
constexpr std::uint64_t kUnpacked = ~std::uint64_t(0);
constexpr int kKeyChars = 7;

// The first seven characters, one byte each, most significant first and padded with zero
// bytes, then the length up to seven in the low byte. Ordering the keys orders the codes
// whenever they differ: a padded position stands for a shorter code that is a prefix of
// the other, and the length tells two codes apart whose only difference is trailing zero
// characters. Equal keys (two codes of seven characters or more that begin alike) say
// nothing.
std::uint64_t keyOf(const QString& code)
{
    const ushort* p = code.utf16();
    const int n = std::min(code.size(), kKeyChars);
    std::uint64_t key = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] > 0xFF)
            return kUnpacked;
        key |= static_cast<std::uint64_t>(p[i]) << (8 * (kKeyChars - i));
    }
    return key | static_cast<std::uint64_t>(n);
}

bool before(const CSortedCode& a, const CSortedCode& b)
{
    if (a.key != b.key && a.key != kUnpacked && b.key != kUnpacked)
        return a.key < b.key;
    return *a.text < *b.text;
}

}  // namespace

void sortCodes(const QSet<QString>& set, std::vector<CSortedCode>& sorted)
{
    sorted.clear();
    sorted.reserve(static_cast<std::size_t>(set.size()));
    for (const QString& code : set)
        sorted.push_back({keyOf(code), &code});
    std::sort(sorted.begin(), sorted.end(), before);
}

}  // namespace DM
