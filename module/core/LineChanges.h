#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "bson/bson.h"

// What reading one line of a file changed against its text (a value the maps cannot hold as
// written), so that the load tells it: one WARN record per line, each kind of change named
// once, in the order first met.
namespace DM {

class CLineChanges final
{
public:
    CLineChanges() = default;

    void add(const std::string& note);
    bool any() const { return !m_notes.empty(); }
    // Logs the notes for line `line` (counted from 1) and forgets them.
    void logAndClear(int line);

private:
    Q_DISABLE_COPY(CLineChanges)

    std::vector<std::string> m_notes;
};

extern const char kCutAtZeroNote[];
extern const char kNotUtf8Note[];

// The length of the bytes as a text: a zero character ends a text, as every text the module
// hands on ends there. Notes (when `changes` is given) the cut and bytes that are not UTF-8
// (they become U+FFFD).
std::uint32_t textLength(const char* s, std::uint32_t length, CLineChanges* changes);
QString toText(const char* s, std::uint32_t length, CLineChanges* changes);
// A string element's text; throws bson::BSONException for any other element.
QString elementText(const bson::BSONElement& e, CLineChanges* changes = nullptr);

// A member named twice: reading takes the first and the later ones are lost.
void noteDuplicateMembers(const bson::BSONObj& o, CLineChanges& changes);

}  // namespace DM
