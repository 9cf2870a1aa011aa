/*
 * Encodes UTF-16 text as UTF-8 directly at the end of a std::string: the string grows to the worst
 * case, is filled through a raw pointer and is then cut to the bytes written. qsToS runs the same
 * encoder on a new string.
 */
#include "module/StringUtil.h"

namespace DM {

void appendUtf8(std::string& out, const QString& text)
{
    const ushort* p = reinterpret_cast<const ushort*>(text.constData());
    const ushort* end = p + text.size();
    const std::size_t start = out.size();
    // At most three bytes per UTF-16 unit (a surrogate pair: four bytes for two units).
    out.resize(start + 3 * static_cast<std::size_t>(text.size()));
    // Must be taken after the resize, which may move the buffer.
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
            // U+1F600 is the pair D83D DE00 and becomes the four bytes F0 9F 98 80.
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
    // Drops the unused reserve: "abc" reserves nine bytes and keeps three, and an early stop at a
    // zero unit is cut the same way.
    out.resize(static_cast<std::size_t>(d - out.data()));
}

std::string qsToS(const QString& text)
{
    std::string out;
    appendUtf8(out, text);
    return out;
}

}  // namespace DM
