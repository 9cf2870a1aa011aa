/*
 * Turns binary BSON into JSON text. jsonString() walks a document with libbson iterators;
 * writeDocument() and writeValue() call each other for nested values and hand the pieces to a
 * JsonWriter, which appends to one output string. The writer keeps a flag byte per open container
 * on m_stack and holds back the opening bracket until the first item arrives, so that empty
 * containers come out as "{}" or "[]". A key must be followed by its value, because m_afterKey
 * makes the next open() write no separator.
 */
#include <bson.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "bson/BSONObj.h"
#include "bson/Json.h"

namespace bson {

namespace {

// 0: byte written as it is; otherwise the letter after the backslash ('u' for \u00xx).
struct EscapeTable
{
    char code[256];
    // Zero-initialized first, so bytes from 0x80 up keep 0 and UTF-8 sequences pass through
    // unchanged.
    constexpr EscapeTable() : code()
    {
        for (int i = 0; i < 0x20; ++i)
            code[i] = 'u';
        // The short escapes for control characters replace the 'u' set by the loop, so they have
        // to come after it.
        code[0x08] = 'b';
        code[0x0C] = 'f';
        code[0x0A] = 'n';
        code[0x0D] = 'r';
        code[0x09] = 't';
        code[0x22] = '"';
        code[0x5C] = '\\';
    }
};
constexpr EscapeTable kEscape;

}  // namespace

// Appends plain bytes a run at a time and stops only where an escape is needed. The surrounding
// quotes are up to the caller.
void JsonWriter::escape(std::string& out, const char* text, std::size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* end = p + length;
    while (p < end) {
        const auto* run = p;
        while (p < end && kEscape.code[*p] == 0)
            ++p;
        if (p != run)
            out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end)
            break;
        const char c = kEscape.code[*p];
        if (c == 'u') {
            static const char kHex[] = "0123456789abcdef";
            const char u[6] = {'\\', 'u', '0', '0', kHex[*p >> 4], kHex[*p & 0xF]};
            out.append(u, 6);
        } else {
            const char e[2] = {'\\', c};
            out.append(e, 2);
        }
        ++p;
    }
}

// Writes what has to stand before a value: nothing after a key or at the top level, otherwise "[ "
// or ", ". The values 1 and 2 thus give "[ 1, 2".
void JsonWriter::open()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_stack.empty())
        return;
    std::uint8_t& top = m_stack.back();
    if (top & kHasItems) {
        m_out.append(", ", 2);
    } else {
        m_out.append("[ ", 2);
        top |= kHasItems;
    }
}

void JsonWriter::close(char bracket)
{
    // Needs an open container; back() on an empty stack is undefined.
    const std::uint8_t top = m_stack.back();
    m_stack.pop_back();
    if (top & kHasItems) {
        const char c[2] = {' ', bracket};
        m_out.append(c, 2);
    } else {
        // Nothing was written for this container yet, so both brackets are due here.
        const char c[2] = {bracket == '}' ? '{' : '[', bracket};
        m_out.append(c, 2);
    }
}

void JsonWriter::key(const char* name, std::size_t length)
{
    std::uint8_t& top = m_stack.back();
    if (top & kHasItems) {
        m_out.append(", \"", 3);
    } else {
        m_out.append("{ \"", 3);
        top |= kHasItems;
    }
    escape(m_out, name, length);
    m_out.append("\" : ", 4);
    m_afterKey = true;
}

void JsonWriter::value(const char* text, std::size_t length)
{
    open();
    m_out.push_back('"');
    escape(m_out, text, length);
    m_out.push_back('"');
}

void JsonWriter::value(int number)
{
    value(static_cast<long long>(number));
}

void JsonWriter::value(long long number)
{
    open();
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, number);
    m_out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void JsonWriter::value(double number)
{
    open();
    // JSON has no infinities or NaN.
    if (!std::isfinite(number)) {
        m_out.append("null", 4);
        return;
    }
    char buf[32];
    // The shortest text that reads back as the same double, at most 24 characters. 3.0 gives "3"
    // and needs the suffix below; 1e30 gives "1e+30" and does not.
    const auto r = std::to_chars(buf, buf + sizeof buf, number);
    const std::size_t n = static_cast<std::size_t>(r.ptr - buf);
    m_out.append(buf, n);
    // Keep it a double when read back.
    if (!std::memchr(buf, '.', n) && !std::memchr(buf, 'e', n))
        m_out.append(".0", 2);
}

void JsonWriter::value(bool flag)
{
    open();
    if (flag)
        m_out.append("true", 4);
    else
        m_out.append("false", 5);
}

void JsonWriter::null()
{
    open();
    m_out.append("null", 4);
}

namespace {

void writeDocument(JsonWriter& w, bson_iter_t& it, bool isArray);

void writeValue(JsonWriter& w, bson_iter_t& it)
{
    switch (bson_iter_type(&it)) {
        case BSON_TYPE_DOUBLE:
            w.value(bson_iter_double(&it));
            break;
        case BSON_TYPE_UTF8: {
            uint32_t len = 0;
            const char* s = bson_iter_utf8(&it, &len);
            w.value(s, len);
            break;
        }
        case BSON_TYPE_DOCUMENT:
        case BSON_TYPE_ARRAY: {
            bson_iter_t child;
            // The child has its own position, so the parent iterator carries on after the nested
            // value. On failure a null is written, since the key before it needs a value.
            if (bson_iter_recurse(&it, &child))
                writeDocument(w, child, bson_iter_type(&it) == BSON_TYPE_ARRAY);
            else
                w.null();
            break;
        }
        case BSON_TYPE_BOOL:
            w.value(bson_iter_bool(&it));
            break;
        case BSON_TYPE_INT32:
            w.value(static_cast<int>(bson_iter_int32(&it)));
            break;
        case BSON_TYPE_INT64:
            w.value(static_cast<long long>(bson_iter_int64(&it)));
            break;
        default:
            // The facade builds no other types.
            w.null();
            break;
    }
}

void writeDocument(JsonWriter& w, bson_iter_t& it, bool isArray)
{
    if (isArray)
        w.beginArray();
    else
        w.beginObject();
    while (bson_iter_next(&it)) {
        // BSON arrays store their indexes as keys, "0", "1" and so on; JSON has no place for them.
        if (!isArray)
            w.key(bson_iter_key(&it), bson_iter_key_len(&it));
        writeValue(w, it);
    }
    if (isArray)
        w.endArray();
    else
        w.endObject();
}

}  // namespace

std::string jsonString(const BSONObj& obj)
{
    std::string out;
    // A first guess of one and a half times the binary size, 150 for 100 bytes; the string still
    // grows if the text is longer.
    out.reserve(static_cast<std::size_t>(obj.objsize()) + obj.objsize() / 2);
    JsonWriter w(out);
    bson_iter_t it;
    if (!bson_iter_init_from_data(&it, obj.objdata(), static_cast<size_t>(obj.objsize())))
        return "{}";
    writeDocument(w, it, false);
    return out;
}

}  // namespace bson
