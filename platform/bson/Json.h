#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bson/BSONObj.h"

namespace bson {

// Reads one JSON object into a document. An empty text (or white space only) gives the
// empty document; anything else must be exactly one object with nothing but white space
// around it, else BSONException. Integers within 32 bits become NumberInt, larger ones
// NumberLong, numbers with a fraction or an exponent NumberDouble.
BSONObj fromjson(const std::string& text);
BSONObj fromjson(const char* text, std::size_t length);

// Writes a document as one line:
//   object  "{ " member ", " member " }"    (empty: "{}")
//   member  "\"" name "\" : " value
//   array   "[ " value ", " value " ]"      (empty: "[]")
//   string  quote, escaped bytes, quote: \" \\ \b \f \n \r \t, other bytes below 0x20 as
//           \u00xx, every other byte (slash and UTF-8 included) unchanged
//   numbers 32- and 64-bit integers as exact decimals; doubles in their shortest form
//           that reads back as a double; booleans true / false; null
std::string jsonString(const BSONObj& obj);

// The writer behind jsonString, also usable directly to stream the same text without
// building documents first. The caller nests begin/end calls correctly.
class JsonWriter
{
public:
    explicit JsonWriter(std::string& out) : m_out(out) {}

    void beginObject()
    {
        open();
        m_stack.push_back(kObject);
    }
    void endObject() { close('}'); }
    void beginArray()
    {
        open();
        m_stack.push_back(kArray);
    }
    void endArray() { close(']'); }
    void key(const char* name, std::size_t length);
    void key(const std::string& name) { key(name.data(), name.size()); }

    void value(const char* text, std::size_t length);
    void value(const std::string& text) { value(text.data(), text.size()); }
    void value(int number);
    void value(long long number);
    void value(double number);
    void value(bool flag);
    void null();
    // For a value the caller writes itself, fully formed, at the end of the returned text.
    std::string& rawValue()
    {
        open();
        return m_out;
    }

    // Appends the escaped bytes of a string, without quotes.
    static void escape(std::string& out, const char* text, std::size_t length);

private:
    enum : std::uint8_t { kObject = 0, kArray = 1, kHasItems = 2 };
    void open();  // before a value: separator or opening bracket of the enclosing array
    void close(char bracket);

    std::string& m_out;
    std::vector<std::uint8_t> m_stack;
    bool m_afterKey = false;
};

}  // namespace bson
