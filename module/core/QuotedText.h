#pragma once

#include <QString>
#include <string>

// Texts written as JSON strings. Codes and market names are plain ASCII, so a save spends
// much of its time here: plain characters are narrowed to one byte each, and only a text
// that holds anything else goes through UTF-8 and the generic escaping. Inline, as it runs
// once per code in the writer's innermost loop. (Narrowing eight characters at a time with
// vector instructions measured no faster: codes are short and the time goes to reaching
// them in memory.)
namespace DM {

// Texts up to this length take the narrowing path.
constexpr int kMaxPlainText = 64;

// Written as it is: printable ASCII other than the quote and the backslash.
inline bool isPlainUnit(ushort c)
{
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

// Writes the n units at p to d, one byte each, and tells whether all were plain (if not,
// the bytes written are of no use).
inline bool narrowPlain(char* d, const ushort* p, int n)
{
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
