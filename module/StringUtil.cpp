#include "module/StringUtil.h"

namespace DM {

void appendUtf8(std::string& out, const QString& text)
{
    const ushort* p = text.utf16();
    const ushort* end = p + text.size();
    // ASCII is the common case (codes, market names): copy it without branching per byte.
    while (p < end) {
        const ushort c = *p;
        if (c == 0)
            return;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++p;
            continue;
        }
        if (c < 0x800) {
            const char b[2] = {static_cast<char>(0xC0 | (c >> 6)),
                               static_cast<char>(0x80 | (c & 0x3F))};
            out.append(b, 2);
            ++p;
            continue;
        }
        if (QChar::isHighSurrogate(c) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            const uint cp = QChar::surrogateToUcs4(c, p[1]);
            const char b[4] = {static_cast<char>(0xF0 | (cp >> 18)),
                               static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                               static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (cp & 0x3F))};
            out.append(b, 4);
            p += 2;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            out.push_back('?');
            ++p;
            continue;
        }
        const char b[3] = {static_cast<char>(0xE0 | (c >> 12)),
                           static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
        out.append(b, 3);
        ++p;
    }
}

std::string qsToS(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    appendUtf8(out, text);
    return out;
}

}  // namespace DM
