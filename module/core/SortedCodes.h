#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

// A set's codes in ascending order, so that equal sets give equal text in every process (a
// set's own order follows the per-process hash seed). Sorting is most of a save's work, and
// comparing two QStrings reaches into two heap blocks: each code is therefore compared by a
// key made of its first characters, held beside its pointer, and only codes whose keys are
// equal are compared whole.
namespace DM {

struct CSortedCode
{
    std::uint64_t key;
    const QString* text;
};

// Fills `sorted` (the caller's, reused between calls) with the set's codes in the order of
// QString's operator<. The pointers last while the set is unchanged.
void sortCodes(const QSet<QString>& set, std::vector<CSortedCode>& sorted);

}  // namespace DM
