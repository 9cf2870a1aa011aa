/*
 * Appends a text as a JSON string, trying a stack buffer first and falling back to UTF-8
 * conversion and escaping.
 */
#include "module/core/QuotedText.h"

#include "bson/Json.h"
#include "module/core/StringUtil.h"

namespace DM {

void appendQuotedEscaped(std::string& out, const QString& text, std::string& scratch)
{
    scratch.clear();
    appendUtf8(scratch, text);
    out.push_back('"');
    bson::JsonWriter::escape(out, scratch.data(), scratch.size());
    out.push_back('"');
}

void appendQuoted(std::string& out, const QString& text, std::string& scratch)
{
    const int n = text.size();
    if (n <= kMaxPlainText) {
        char buf[kMaxPlainText + 2];
        const int written = quotedPlain(buf, text.constData(), n);
        // An empty text yields 2, its two quotes, so 0 can only mean that some character needs the
        // other path.
        if (written > 0) {
            out.append(buf, static_cast<std::size_t>(written));
            return;
        }
    }
    appendQuotedEscaped(out, text, scratch);
}

}  // namespace DM
