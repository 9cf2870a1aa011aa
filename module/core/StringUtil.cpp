/*
 * Converts QString text to UTF-8 and checks UTF-8 bytes. Encoding writes straight into the
 * caller's string, which is enlarged for the worst case, filled through a pointer and cut back to
 * the bytes written. Checking decodes one sequence at a time, and the whole-buffer test is a walk
 * over that single-sequence test.
 */
#include "module/core/StringUtil.h"

namespace DM {

void appendUtf8(std::string& out, const QString& text)
{
    const ushort* p = reinterpret_cast<const ushort*>(text.constData());
    const ushort* end = p + text.size();
    const std::size_t start = out.size();
    // At most three bytes per UTF-16 unit (a surrogate pair: four bytes for two units).
    out.resize(start + 3 * static_cast<std::size_t>(text.size()));
    // For an empty text this is the terminator's position, which operator[] allows, and the loop
    // then writes nothing.
    char* d = &out[start];
    while (p < end) {
        const ushort c = *p;
        if (c < 0x80) {
            if (c == 0)
                break;
            *d++ = static_cast<char>(c);
            ++p;
        } else if (c < 0x800) {
            *d++ = static_cast<char>(0xC0 | (c >> 6));
            *d++ = static_cast<char>(0x80 | (c & 0x3F));
            ++p;
        } else if (QChar::isHighSurrogate(c) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            // The units D83D DE00 give U+1F600, written as F0 9F 98 80.
            const uint cp = QChar::surrogateToUcs4(c, p[1]);
            *d++ = static_cast<char>(0xF0 | (cp >> 18));
            *d++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *d++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *d++ = static_cast<char>(0x80 | (cp & 0x3F));
            p += 2;
        } else if (QChar::isSurrogate(c)) {
            *d++ = '?';  // a lone surrogate, as QString::toUtf8 writes it
            ++p;
        } else {
            *d++ = static_cast<char>(0xE0 | (c >> 12));
            *d++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *d++ = static_cast<char>(0x80 | (c & 0x3F));
            ++p;
        }
    }
    // Drops the unused reserve, and also whatever was reserved for text behind a zero character.
    out.resize(static_cast<std::size_t>(d - out.data()));
}

std::string qsToS(const QString& text)
{
    std::string out;
    appendUtf8(out, text);
    return out;
}

std::size_t utf8SequenceLength(const char* bytes, std::size_t left)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    // Read before any look at left, so the caller must offer at least one byte.
    const unsigned char c = p[0];
    std::size_t n;
    unsigned min;
    unsigned v;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        // min is the smallest code point that needs this many bytes.
        n = 2, min = 0x80, v = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, min = 0x800, v = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, v = c & 0x07u;
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise read past the buffer on a cut sequence.
    if (left < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        v = v << 6 | (p[i] & 0x3Fu);
    }
    // C0 80 decodes to 0, below min 0x80, and ED A0 80 decodes to the surrogate 0xD800: both give
    // 0.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    return n;
}

bool isValidUtf8(const char* p, std::size_t size)
{
    std::size_t i = 0;
    while (i < size) {
        if (static_cast<unsigned char>(p[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8SequenceLength(p + i, size - i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

}  // namespace DM
