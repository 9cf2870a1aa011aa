#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The codes of a file come from one universe of instruments and recur across its rules and
// schemes. The reader keeps one text per distinct code and shares it among the sets
// (implicitly, as any copied QString), so that a large file takes a fraction of the memory
// and a later save walks far fewer bytes. Bounded: it keeps no long text, none with a zero
// character, and no more than a fixed number of texts.
namespace DM {

class CTextPool final
{
public:
    CTextPool() = default;

    // The text of the UTF-8 bytes s[0, length), shared with every earlier call for the same
    // bytes; nullptr when the pool keeps none for them, and the caller reads them itself.
    // `utf8` tells whether the bytes were UTF-8 (if not, the text holds U+FFFD for the bad
    // ones). The pointer lasts until the next call.
    const QString* text(const char* s, std::uint32_t length, bool& utf8);

private:
    Q_DISABLE_COPY(CTextPool)

    struct Entry
    {
        std::uint32_t hash;
        std::uint32_t offset;  // of its bytes in m_bytes
        std::uint32_t length;
        bool utf8;
        QString text;
    };

    void grow();

    std::vector<std::uint32_t> m_slots;  // 0 empty, else an index into m_entries plus one
    std::vector<Entry> m_entries;
    std::string m_bytes;
};

}  // namespace DM
