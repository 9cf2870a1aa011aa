#pragma once

#include <QString>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Texts written as JSON strings. Codes and market names are plain ASCII, so a save spends
// most of its time here: plain characters are narrowed to one byte each, eight at a time,
// and only a text that holds anything else goes through UTF-8 and the generic escaping.
// Inline, as it runs once per code in the writer's innermost loop.
namespace DM {

// Texts up to this length take the narrowing path.
constexpr int kMaxPlainText = 64;

// Written as it is: printable ASCII other than the quote and the backslash.
inline bool isPlainUnit(ushort c)
{
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

#if defined(__SSE2__)
// All ones in each 16-bit lane that holds a plain character.
inline __m128i plainLanes(__m128i c)
{
    // Signed compares: a unit of 0x8000 or more is negative, so not above 0x1F.
    const __m128i printable = _mm_and_si128(_mm_cmpgt_epi16(c, _mm_set1_epi16(0x1F)),
                                            _mm_cmplt_epi16(c, _mm_set1_epi16(0x7F)));
    const __m128i escaped = _mm_or_si128(_mm_cmpeq_epi16(c, _mm_set1_epi16('"')),
                                         _mm_cmpeq_epi16(c, _mm_set1_epi16('\\')));
    return _mm_andnot_si128(escaped, printable);
}
#endif

// Writes the n units at p to d, one byte each, and tells whether all were plain (if not,
// the bytes written are of no use). Reads and writes only within the n units.
inline bool narrowPlain(char* d, const ushort* p, int n)
{
#if defined(__SSE2__)
    if (n >= 8) {
        // Eight units at a time, the last group overlapping the one before.
        __m128i plain = _mm_set1_epi16(-1);
        for (int i = 0;; i += 8) {
            if (i > n - 8)
                i = n - 8;
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            plain = _mm_and_si128(plain, plainLanes(c));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(c, c));
            if (i == n - 8)
                break;
        }
        return _mm_movemask_epi8(plain) == 0xFFFF;
    }
    if (n >= 4) {
        // The first four units and the last four (overlapping when fewer than eight).
        const __m128i c =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 4)));
        const __m128i bytes = _mm_packus_epi16(c, c);
        const std::int32_t head = _mm_cvtsi128_si32(bytes);
        const std::int32_t tail = _mm_cvtsi128_si32(_mm_srli_si128(bytes, 4));
        std::memcpy(d, &head, 4);
        std::memcpy(d + n - 4, &tail, 4);
        return _mm_movemask_epi8(plainLanes(c)) == 0xFFFF;
    }
#endif
    bool plain = true;
    for (int i = 0; i < n; ++i) {
        plain &= isPlainUnit(p[i]);
        d[i] = static_cast<char>(p[i]);
    }
    return plain;
}

// Writes the n characters at p to d between quotes when every one is plain and returns the
// bytes written (n + 2); 0 when one is not (the bytes at d are then of no use).
inline int quotedPlain(char* d, const QChar* p, int n)
{
    d[0] = '"';
    const bool plain = narrowPlain(d + 1, reinterpret_cast<const ushort*>(p), n);
    d[n + 1] = '"';
    return plain ? n + 2 : 0;
}

// Appends the text as the generic JSON writer writes a string: UTF-8, escaped, quoted.
// `scratch` is the caller's, reused between calls.
void appendQuotedEscaped(std::string& out, const QString& text, std::string& scratch);

// Appends the quoted text, by whichever of the two paths it needs.
void appendQuoted(std::string& out, const QString& text, std::string& scratch);

}  // namespace DM
