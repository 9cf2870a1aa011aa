/*
 * Keeps one QString per distinct byte sequence, found through an open-addressing hash table. Slots
 * hold entry numbers, entries hold hash and text, and the raw bytes lie end to end in one string
 * for exact comparison. A miss adds to all three and may double the table.
 */
#include "module/core/TextPool.h"

#include <cstring>

#include "module/core/StringUtil.h"

namespace DM {

namespace {

constexpr std::uint32_t kMaxLength = 64;
constexpr std::size_t kMaxTexts = std::size_t(1) << 20;
constexpr std::size_t kInitialSlots = 1024;

std::uint64_t load(const char* s, std::uint32_t n)  // n <= 8
{
    // The two reads overlap below eight bytes: for n = 5 they cover bytes 0-3 and 1-4, so every
    // byte counts.
    if (n >= 4) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, s, 4);
        std::memcpy(&tail, s + n - 4, 4);
        return head | static_cast<std::uint64_t>(tail) << 32;
    }
    if (n == 0)
        return 0;
    const auto* u = reinterpret_cast<const unsigned char*>(s);
    // For one to three bytes these picks cover all of them; n = 2 takes byte 1 twice.
    return u[0] | static_cast<std::uint64_t>(u[n / 2]) << 8 |
           static_cast<std::uint64_t>(u[n - 1]) << 16;
}

// Eight bytes at a time, mixed by a multiply; codes are a word or two.
std::uint32_t hashOf(const char* s, std::uint32_t length)
{
    const std::uint64_t k = 0x9E3779B97F4A7C15ull;
    // Seeding with the length separates short inputs whose picked bytes agree, such as "ab" and
    // "abb".
    std::uint64_t h = length * k;
    std::uint32_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s + i, 8);
        h = (h ^ w) * k;
        h ^= h >> 29;
    }
    h ^= load(s + i, length - i);
    // A product carries a byte's bits only upwards: fold the high half back down.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

}  // namespace

const QString* CTextPool::text(const char* s, std::uint32_t length, bool& utf8)
{
    if (length > kMaxLength || std::memchr(s, 0, length))
        return nullptr;
    const std::uint32_t hash = hashOf(s, length);
    if (m_slots.empty())
        m_slots.assign(kInitialSlots, 0);
    // Works as a modulus because the size starts at a power of two and only doubles.
    const std::size_t mask = m_slots.size() - 1;
    // The probe ends because at least half of the slots are empty whenever a call begins.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = m_slots[i];
        if (slot == 0) {
            // A full pool still finds the texts it has; only new ones are refused.
            if (m_entries.size() >= kMaxTexts)
                return nullptr;
            utf8 = isValidUtf8(s, length);
            // This may move the entries, which is why earlier returned pointers end here.
            m_entries.push_back({hash, static_cast<std::uint32_t>(m_bytes.size()), length, utf8,
                                 QString::fromUtf8(s, static_cast<int>(length))});
            m_bytes.append(s, length);
            m_slots[i] = static_cast<std::uint32_t>(m_entries.size());
            // With 1024 slots, the 513th text triggers the doubling.
            if (2 * m_entries.size() > m_slots.size())
                grow();
            return &m_entries.back().text;
        }
        const Entry& entry = m_entries[slot - 1];
        if (entry.hash == hash && entry.length == length &&
            std::memcmp(m_bytes.data() + entry.offset, s, length) == 0) {
            utf8 = entry.utf8;
            return &entry.text;
        }
    }
}

void CTextPool::grow()
{
    std::vector<std::uint32_t> slots(2 * m_slots.size(), 0);
    const std::size_t mask = slots.size() - 1;
    // The stored hashes suffice: entries are distinct, so no bytes need comparing.
    for (std::uint32_t n = 1; n <= m_entries.size(); ++n) {
        std::size_t i = m_entries[n - 1].hash & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = n;
    }
    m_slots.swap(slots);
}

}  // namespace DM
