#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace DM {

// The text as UTF-8 bytes for the data source and the core services; the result ends at
// the first U+0000 of the text. A lone surrogate becomes '?', as QString::toUtf8 makes it.
std::string qsToS(const QString& text);

// Appends what qsToS would return, without a temporary.
void appendUtf8(std::string& out, const QString& text);

// Length of the well-formed UTF-8 sequence at p (1 to 4 bytes), 0 when the bytes there are
// none (a stray byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::size_t utf8SequenceLength(const char* p, std::size_t left);

// True when the bytes are well-formed UTF-8 throughout, so that reading them changes none.
bool isValidUtf8(const char* p, std::size_t size);

}  // namespace DM
