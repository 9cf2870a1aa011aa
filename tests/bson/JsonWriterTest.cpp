/*
 * Pins down the exact text that jsonString and JsonWriter produce: spacing, escapes, and the forms
 * of integers and doubles. Documents are built with the builders and compared with literal
 * strings, so even one changed space fails a test. The last test drives the streaming writer by
 * hand and compares its output with the text of an equal document.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "bson/bson.h"

namespace {

using bson::BSONArrayBuilder;
using bson::BSONObj;
using bson::BSONObjBuilder;

// Makes a document of one member, so the escape test can put the same text in the place of a value
// or of a name.
BSONObj one(const std::string& name, const std::string& value)
{
    BSONObjBuilder b;
    b.append(name, value);
    return b.obj();
}

TEST(JsonString, WritesTheLineGrammar)
{
    BSONObjBuilder inner;
    inner.append("a", 1).append("b", std::vector<std::string>{"x", "y"});
    BSONObjBuilder b;
    b.append("name", "n")
        .append("empty", std::vector<int>{})
        .append("ints", std::vector<int>{1, -2})
        .append("obj", inner.obj())
        .append("objs", std::vector<BSONObj>{BSONObj(), one("k", "v")})
        .append("t", true)
        .append("f", false)
        .appendNull("z");
    // Filled objects and arrays have a space inside each bracket, empty ones are written {} and []
    // without any, and members keep the order in which they were appended.
    EXPECT_EQ(b.obj().jsonString(),
              "{ \"name\" : \"n\", \"empty\" : [], \"ints\" : [ 1, -2 ], "
              "\"obj\" : { \"a\" : 1, \"b\" : [ \"x\", \"y\" ] }, "
              "\"objs\" : [ {}, { \"k\" : \"v\" } ], \"t\" : true, \"f\" : false, "
              "\"z\" : null }");
    EXPECT_EQ(BSONObj().jsonString(), "{}");
}

TEST(JsonString, EscapesOnlyQuoteBackslashAndControlBytes)
{
    struct Case
    {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"a\"b", "a\\\"b"},
        {"a\\b", "a\\\\b"},
        {"\t\n\r\b\f", "\\t\\n\\r\\b\\f"},
        {std::string("\x01\x1f\x0b", 3), "\\u0001\\u001f\\u000b"},
        {std::string("a\0b", 3), "a\\u0000b"},
        {"/\x7f", "/\x7f"},
        {"默认方案", "默认方案"},
        {"基金，债券，回购，权证，ETF", "基金，债券，回购，权证，ETF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(one("k", c.text).jsonString(), "{ \"k\" : \"" + c.written + "\" }") << c.written;
        // Member names are escaped the same way.
        if (c.text.find('\0') == std::string::npos) {
            // Text with a zero byte is left out here, because the builder refuses such a name.
            EXPECT_EQ(one(c.text, "v").jsonString(), "{ \"" + c.written + "\" : \"v\" }");
        }
    }
}

TEST(JsonString, WritesIntegersExactly)
{
    struct Case
    {
        long long value;
        const char* written;
    };
    // 9007199254740993 is 2 to the power of 53, plus 1; a writer that went through a double would
    // print a last digit of 2.
    const Case cases[] = {
        {0, "0"},
        {-1, "-1"},
        {86400000, "86400000"},
        {LLONG_MAX, "9223372036854775807"},
        {LLONG_MIN, "-9223372036854775808"},
        {9007199254740993LL, "9007199254740993"},  // not representable as a double
    };
    for (const auto& c : cases) {
        BSONObjBuilder b;
        b.append("v", c.value);
        EXPECT_EQ(b.obj().jsonString(), std::string("{ \"v\" : ") + c.written + " }");
    }
    BSONObjBuilder b;
    // Passes int values, where the cases above pass long long.
    b.append("i", INT_MIN).append("j", INT_MAX);
    EXPECT_EQ(b.obj().jsonString(), "{ \"i\" : -2147483648, \"j\" : 2147483647 }");
}

TEST(JsonString, WritesDoublesSoTheyReadBackAsDoubles)
{
    struct Case
    {
        double value;
        const char* written;
    };
    // 1.0 has to keep its ".0": written as "1" it would be read back as a 32-bit integer. 1e+30
    // needs no point, as the exponent already marks a double.
    const Case cases[] = {{1.0, "1.0"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {1e30, "1e+30"}};
    for (const auto& c : cases) {
        BSONObjBuilder b;
        b.append("v", c.value);
        const BSONObj o = b.obj();
        EXPECT_EQ(o.jsonString(), std::string("{ \"v\" : ") + c.written + " }");
        const BSONObj back = bson::fromjson(o.jsonString());
        EXPECT_EQ(back["v"].type(), bson::NumberDouble);
        // Compared exactly and without tolerance, since the written digits must lead back to the
        // same double.
        EXPECT_EQ(back["v"].Double(), c.value);
    }
}

TEST(JsonWriter, StreamsTheSameTextAsADocument)
{
    BSONArrayBuilder codes;
    codes.append("600000").append("股票");
    BSONObjBuilder b;
    b.append("key", "K线数据(日线数据)")
        .append("period", 86400000LL)
        .appendArray("SH", codes.arr());
    b.append("tableId", std::vector<int>{});

    std::string out;
    // The writer puts its text into out and adds commas and spaces itself. The caller has to give
    // a key before each value in an object and close whatever was opened, innermost first.
    bson::JsonWriter w(out);
    w.beginObject();
    w.key("key");
    w.value(std::string("K线数据(日线数据)"));
    w.key("period");
    w.value(86400000LL);
    w.key("SH");
    w.beginArray();
    w.value(std::string("600000"));
    w.value(std::string("股票"));
    w.endArray();
    w.key("tableId");
    w.beginArray();
    w.endArray();
    w.endObject();
    // out is complete once the outer endObject returns; no flush is needed before reading it.
    EXPECT_EQ(out, b.obj().jsonString());
}

}  // namespace
