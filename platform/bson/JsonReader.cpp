/*
 * Turns JSON text into BSON bytes in one pass, without a tree in between. parseObject and
 * parseArray call parseValue for each member, and parseValue calls them back for nested ones; all
 * of them advance the shared cursor m_p and append to m_out. A document's length is unknown until
 * its last member is written, so beginDocument leaves room for it and endDocument fills it in. A
 * mistake in the text ends in fail, which throws, so a half-written m_out does not leave the
 * parser.
 */
#include <bson.h>

#include <charconv>
#include <cstring>
#include <string>

#include "bson/BSONException.h"
#include "bson/BSONObj.h"
#include "bson/Json.h"

namespace bson {

namespace {

// Strict JSON (RFC 8259) straight into document bytes. Nesting is bounded so that no
// text can exhaust the stack.
class Parser
{
public:
    Parser(const char* text, std::size_t length) : m_begin(text), m_p(text), m_end(text + length) {}

    // The document's bytes.
    std::string parse()
    {
        skipWhiteSpace();
        // Only a starting guess, since the output can outgrow the text: "1," in an array is two
        // characters but takes seven bytes, being type, one-digit index, zero and a 32-bit value.
        m_out.reserve(static_cast<std::size_t>(m_end - m_p) + 16);
        if (m_p == m_end) {
            const std::size_t start = beginDocument();
            endDocument(start);
            return std::move(m_out);
        }
        if (*m_p != '{')
            fail("expected an object");
        parseObject();
        skipWhiteSpace();
        if (m_p != m_end)
            fail("text after the object");
        return std::move(m_out);
    }

private:
    // Counts objects and arrays together, with the outer object as level 1, so level 201 is
    // refused.
    static constexpr int kMaxDepth = 200;

    // The offset is the zero-based byte where the cursor stood, which can be past the start of the
    // faulty token.
    [[noreturn]] void fail(const char* what) const
    {
        throw BSONException(std::string("fromjson: ") + what + " at offset " +
                            std::to_string(m_p - m_begin));
    }

    // --- document bytes (little-endian lengths, as the format has them)

    void putU32(std::uint32_t v)
    {
        // Shifting gives the same byte order on any host: 258 is written as 02 01 00 00.
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        m_out.append(b, 4);
    }

    void putU64(std::uint64_t v)
    {
        putU32(static_cast<std::uint32_t>(v));
        putU32(static_cast<std::uint32_t>(v >> 32));
    }

    void header(char type, const char* key, std::size_t keyLen)
    {
        m_out.push_back(type);
        m_out.append(key, keyLen);
        m_out.push_back('\0');
    }

    // Returns an offset and not a pointer, because m_out may move its bytes as it grows.
    std::size_t beginDocument()
    {
        const std::size_t start = m_out.size();
        m_out.append(4, '\0');
        return start;
    }

    // The length counts its own four bytes and the closing zero, so a document without members
    // gets 5. Inner documents are closed before outer ones and are therefore part of the outer
    // length.
    void endDocument(std::size_t start)
    {
        m_out.push_back('\0');
        const std::size_t length = m_out.size() - start;
        // Keeps the length within the signed 32-bit field of the format.
        if (length > 0x7fffff00u)
            fail("document too large");
        const std::uint32_t v = static_cast<std::uint32_t>(length);
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        std::memcpy(&m_out[start], b, 4);
    }

    void skipWhiteSpace()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    void expect(char c)
    {
        skipWhiteSpace();
        if (m_p == m_end || *m_p != c)
            fail(c == ':' ? "expected ':'" : "unexpected character");
        ++m_p;
    }

    // m_p at '{'.
    void parseObject()
    {
        if (++m_depth > kMaxDepth)
            fail("nesting too deep");
        const std::size_t start = beginDocument();
        ++m_p;
        skipWhiteSpace();
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            --m_depth;
            endDocument(start);
            return;
        }
        // Separate from m_valueScratch because parseValue reads a string value before header
        // writes the name, and one buffer for both would overwrite a name that had escapes.
        std::string keyScratch;
        for (;;) {
            skipWhiteSpace();
            if (m_p == m_end || *m_p != '"')
                fail("expected a member name");
            const char* key = nullptr;
            std::size_t keyLen = 0;
            parseString(keyScratch, &key, &keyLen);
            if (std::memchr(key, 0, keyLen))
                fail("member name holds a zero character");
            expect(':');
            // Repeated names are not looked for: both members are written, and getField finds the
            // first.
            parseValue(key, keyLen);
            skipWhiteSpace();
            if (m_p == m_end)
                fail("unterminated object");
            if (*m_p == ',') {
                ++m_p;
                // The loop now insists on another name, so {"a":1,} is refused.
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                break;
            }
            fail("expected ',' or '}'");
        }
        --m_depth;
        endDocument(start);
    }

    // m_p at '['.
    void parseArray()
    {
        if (++m_depth > kMaxDepth)
            fail("nesting too deep");
        const std::size_t start = beginDocument();
        ++m_p;
        skipWhiteSpace();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            --m_depth;
            endDocument(start);
            return;
        }
        std::uint32_t index = 0;
        char scratch[16];
        for (;;) {
            const char* key = nullptr;
            const std::size_t keyLen =
                bson_uint32_to_string(index++, &key, scratch, sizeof scratch);
            parseValue(key, keyLen);
            skipWhiteSpace();
            if (m_p == m_end)
                fail("unterminated array");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                break;
            }
            fail("expected ',' or ']'");
        }
        --m_depth;
        endDocument(start);
    }

    // The first character decides the type, and whatever does not start a string, object, array or
    // word is left to parseNumber to accept or refuse.
    void parseValue(const char* key, std::size_t keyLen)
    {
        skipWhiteSpace();
        if (m_p == m_end)
            fail("expected a value");
        switch (*m_p) {
            case '"': {
                const char* s = nullptr;
                std::size_t len = 0;
                parseString(m_valueScratch, &s, &len);
                if (len > 0x7ffffff0)
                    fail("string too long");
                header(BSON_TYPE_UTF8, key, keyLen);
                // The stored length includes the closing zero, so "hi" is written with 3. A zero
                // byte inside the value is kept, since the length and not the zero marks the end.
                putU32(static_cast<std::uint32_t>(len + 1));
                m_out.append(s, len);
                m_out.push_back('\0');
                return;
            }
            case '{':
                header(BSON_TYPE_DOCUMENT, key, keyLen);
                parseObject();
                return;
            case '[':
                header(BSON_TYPE_ARRAY, key, keyLen);
                parseArray();
                return;
            case 't':
                literal("true");
                header(BSON_TYPE_BOOL, key, keyLen);
                m_out.push_back('\1');
                return;
            case 'f':
                literal("false");
                header(BSON_TYPE_BOOL, key, keyLen);
                m_out.push_back('\0');
                return;
            case 'n':
                literal("null");
                header(BSON_TYPE_NULL, key, keyLen);
                return;
            default:
                parseNumber(key, keyLen);
                return;
        }
    }

    // Compares only the word's own length; with truex the leftover x is refused by the caller,
    // which expects a comma or a closing bracket.
    void literal(const char* word)
    {
        const std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            fail("unexpected character");
        m_p += n;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Checks the JSON grammar by hand before converting, because from_chars alone would take forms
    // that JSON forbids, such as 01. Here the scan stops after a leading 0 and the caller refuses
    // the next digit.
    void parseNumber(const char* key, std::size_t keyLen)
    {
        const char* start = m_p;
        bool integral = true;
        if (m_p != m_end && *m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            fail("unexpected character");
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p != m_end && *m_p == '.') {
            integral = false;
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("expected a digit");
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            integral = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("expected a digit");
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        if (integral) {
            long long v = 0;
            const auto r = std::from_chars(start, m_p, v);
            if (r.ec == std::errc() && r.ptr == m_p) {
                // 2147483647 becomes a 32-bit integer and 2147483648 a 64-bit one, while 1.0 and
                // 1e3 do not get here and become doubles.
                if (v >= INT32_MIN && v <= INT32_MAX) {
                    header(BSON_TYPE_INT32, key, keyLen);
                    putU32(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
                } else {
                    header(BSON_TYPE_INT64, key, keyLen);
                    putU64(static_cast<std::uint64_t>(v));
                }
                return;
            }
            // Beyond 64 bits: read as a double like any other large number.
        }
        double d = 0;
        const auto r = std::from_chars(start, m_p, d);
        // A value too large for a double, such as 1e400, is refused rather than stored as
        // infinity.
        if (r.ec != std::errc() || r.ptr != m_p)
            fail("number out of range");
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        header(BSON_TYPE_DOUBLE, key, keyLen);
        putU64(bits);
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // m_p is just past the u and moves only when all four digits are good; 00e9 gives 0xE9.
    unsigned readHex4()
    {
        if (m_end - m_p < 4)
            fail("bad \\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(m_p[i]);
            if (h < 0)
                fail("bad \\u escape");
            v = (v << 4) | static_cast<unsigned>(h);
        }
        m_p += 4;
        return v;
    }

    // Splits the code point into groups of six bits from the low end, with the rest in the lead
    // byte: 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC. Surrogates do not arrive here, as
    // parseString joins or refuses them first.
    static void appendUtf8(std::string& out, unsigned cp)
    {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // m_p at the opening quote. Without escapes the result points into the text itself.
    void parseString(std::string& scratch, const char** out, std::size_t* length)
    {
        ++m_p;
        const char* run = m_p;
        while (m_p != m_end) {
            // Unsigned, because with a signed char the bytes from 0x80 up, as in UTF-8 text, would
            // be negative and count as control characters.
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"' || c == '\\' || c < 0x20)
                break;
            ++m_p;
        }
        if (m_p == m_end)
            fail("unterminated string");
        if (*m_p == '"') {
            *out = run;
            *length = static_cast<std::size_t>(m_p - run);
            ++m_p;
            return;
        }
        // The scan stopped at a backslash or a control character, so the plain part is copied and
        // the loop below goes on from that character. assign also drops what an earlier string
        // left in scratch.
        scratch.assign(run, static_cast<std::size_t>(m_p - run));
        while (m_p != m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                *out = scratch.data();
                *length = scratch.size();
                return;
            }
            if (c < 0x20)
                fail("control character in string");
            if (c != '\\') {
                scratch.push_back(static_cast<char>(c));
                ++m_p;
                continue;
            }
            ++m_p;
            if (m_p == m_end)
                break;
            const char e = *m_p++;
            switch (e) {
                case '"':
                    scratch.push_back('"');
                    break;
                case '\\':
                    scratch.push_back('\\');
                    break;
                case '/':
                    scratch.push_back('/');
                    break;
                case 'b':
                    scratch.push_back('\b');
                    break;
                case 'f':
                    scratch.push_back('\f');
                    break;
                case 'n':
                    scratch.push_back('\n');
                    break;
                case 'r':
                    scratch.push_back('\r');
                    break;
                case 't':
                    scratch.push_back('\t');
                    break;
                case 'u': {
                    unsigned cp = readHex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                            fail("unpaired surrogate");
                        m_p += 2;
                        const unsigned lo = readHex4();
                        if (lo < 0xDC00 || lo > 0xDFFF)
                            fail("unpaired surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        fail("unpaired surrogate");
                    }
                    appendUtf8(scratch, cp);
                    break;
                }
                default:
                    fail("bad escape");
            }
        }
        fail("unterminated string");
    }

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    int m_depth = 0;
    // Can be shared by all nesting levels, since parseValue copies a string into m_out before
    // anything else is parsed.
    std::string m_valueScratch;
    std::string m_out;
};

}  // namespace

// Strings are copied into the output, so text has to last only for the call. The bytes are moved
// into the buffer that the BSONObj shares, and a BSONException passes through to the caller.
BSONObj fromjson(const char* text, std::size_t length)
{
    Parser parser(text, length);
    return BSONObj::adopt(parser.parse());
}

BSONObj fromjson(const std::string& text)
{
    return fromjson(text.data(), text.size());
}

}  // namespace bson
