/*
 * Turns the raw bytes of BSON strings into QString and gathers notes on what that changed.
 * elementText goes through toText to textLength, which finds the cut and adds the notes;
 * noteDuplicateMembers adds its own to the same collector. logAndClear must run once per line, or
 * notes would be reported under a later one.
 */
#include "module/core/LineChanges.h"

#include <algorithm>
#include <cstring>

#include "module/core/MDLog.h"
#include "module/core/StringUtil.h"

namespace DM {

const char kCutAtZeroNote[] = "a text cut at a zero character";
const char kNotUtf8Note[] = "bytes that are not UTF-8 replaced by U+FFFD";

void CLineChanges::add(const std::string& note)
{
    if (std::find(m_notes.begin(), m_notes.end(), note) == m_notes.end())
        m_notes.push_back(note);
}

void CLineChanges::logAndClear(int line)
{
    if (m_notes.empty())
        return;
    std::string all;
    for (const std::string& note : m_notes)
        all += (all.empty() ? "" : "; ") + note;
    MD_LOG_WARN(boost::format("[CAdvancedSupplementManager] line %1% changed on load: %2%") % line %
                all);
    m_notes.clear();
}

std::uint32_t textLength(const char* s, std::uint32_t length, CLineChanges* changes)
{
    // The five bytes "ab", zero, "cd" give length 2; the UTF-8 check below then sees only the kept
    // bytes.
    const void* zero = std::memchr(s, 0, length);
    if (zero) {
        length = static_cast<std::uint32_t>(static_cast<const char*>(zero) - s);
        if (changes)
            changes->add(kCutAtZeroNote);
    }
    if (changes && !isValidUtf8(s, length))
        changes->add(kNotUtf8Note);
    return length;
}

QString toText(const char* s, std::uint32_t length, CLineChanges* changes)
{
    length = textLength(s, length, changes);
    return QString::fromUtf8(s, static_cast<int>(length));
}

QString elementText(const bson::BSONElement& e, CLineChanges* changes)
{
    std::uint32_t length = 0;
    const char* s = e.valuestr(&length);
    if (!s)
        throw bson::BSONException(std::string("not a string: ") + e.fieldName());
    return toText(s, length, changes);
}

void noteDuplicateMembers(const bson::BSONObj& o, CLineChanges& changes)
{
    // These pointers refer into the object's own buffer, so it must outlive the list.
    std::vector<const char*> names;
    for (bson::BSONObjIterator it(o); it.more();)
        names.push_back(it.next().fieldName());
    if (names.size() < 2)
        return;
    // Sorting puts equal names side by side; a name given three times matches twice, but add keeps
    // one note.
    std::sort(names.begin(), names.end(),
              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    for (std::size_t i = 1; i < names.size(); ++i)
        if (std::strcmp(names[i - 1], names[i]) == 0)
            changes.add("member \"" + logExcerpt(names[i], std::strlen(names[i])) +
                        "\" given more than once, the first kept");
}

}  // namespace DM
