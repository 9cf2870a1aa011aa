/*
 * Checks the JSON reader fromjson and the BSON values it yields: which texts it refuses with a
 * BSONException, how it types numbers and decodes escapes, and how elements, builders and
 * iterators behave. Most tests parse a short literal and read its members back through the typed
 * accessors; one goes from builders to text and back again. The tests share no state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "bson/bson.h"

namespace {

using bson::BSONObj;
using bson::fromjson;

// Text with nothing but white space counts as an empty document, the same as a pair of braces.
TEST(FromJson, EmptyTextIsTheEmptyDocument)
{
    for (const char* text : {"", " ", "\n\t\r ", "{}", " { } "}) {
        const BSONObj o = fromjson(std::string(text));
        EXPECT_TRUE(o.isEmpty()) << '"' << text << '"';
        EXPECT_EQ(o.nFields(), 0);
    }
}

TEST(FromJson, RefusesAnythingButOneObject)
{
    // The cases cover a root that is no object, text after the object, trailing commas, missing
    // quotes, malformed or overflowing numbers such as 1e400, bad escapes, unpaired surrogates and
    // unclosed text. An escaped zero is refused here in a member name, while DecodesEscapes
    // accepts it in a value.
    const char* refused[] = {
        "[]",
        "[ { \"a\" : 1 } ]",
        "\"text\"",
        "5",
        "null",
        "{ \"a\" : 1 } x",
        "{ \"a\" : 1 }{ \"b\" : 2 }",
        "{ \"a\" : 1 }\n{ \"b\" : 2 }",
        "{ \"a\" : 1, }",
        "{ \"a\" : [ 1, ] }",
        "{ 'a' : 1 }",
        "{ a : 1 }",
        "{ \"a\" 1 }",
        "{ \"a\" : 01 }",
        "{ \"a\" : 1. }",
        "{ \"a\" : .5 }",
        "{ \"a\" : +1 }",
        "{ \"a\" : 1e }",
        "{ \"a\" : NaN }",
        "{ \"a\" : Infinity }",
        "{ \"a\" : 1e400 }",
        "{ \"a\" : tru }",
        "{ \"a\" : \"b }",
        "{ \"a\" : \"b\\x\" }",
        "{ \"a\" : \"\\u12\" }",
        "{ \"a\" : \"\\ud800\" }",
        "{ \"a\" : \"\\udc00\\ud800\" }",
        "{ \"a\\u0000b\" : 1 }",
        "{ \"a\" : \"tab\there\" }",
        "{ \"a\" : 1",
        "{",
        "}",
        "{ \"a\" : { \"b\" : [ 1, 2 } }",
    };
    for (const char* text : refused)
        EXPECT_THROW(fromjson(std::string(text)), bson::BSONException) << text;
    // A raw control byte inside a string is refused as well.
    EXPECT_THROW(fromjson(std::string("{ \"a\" : \"x\ny\" }")), bson::BSONException);
}

// Nesting of 100000 levels, by objects or by arrays, has to end in an exception and not in an
// exhausted stack. The 150 closed levels must still parse, so a depth limit may not lie below
// that.
TEST(FromJson, BoundsNesting)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "{ \"a\" : ";
    EXPECT_THROW(fromjson(deep), bson::BSONException);
    std::string arrays = "{ \"a\" : " + std::string(100000, '[');
    EXPECT_THROW(fromjson(arrays), bson::BSONException);

    std::string ok;
    for (int i = 0; i < 150; ++i)
        ok += "{ \"a\" : ";
    ok += "1";
    for (int i = 0; i < 150; ++i)
        ok += " }";
    EXPECT_NO_THROW(fromjson(ok));
}

// A number with a point or an exponent is a double, whatever its value: 1e3 is not an integer.
// Other numbers take the smallest type that holds them, so 2147483647 is a 32-bit integer,
// 2147483648 a 64-bit one, and 9223372036854775808, one above the 64-bit maximum, becomes a
// double.
TEST(FromJson, TypesNumbersByTheirForm)
{
    struct Case
    {
        const char* text;
        bson::BSONType type;
    };
    const Case cases[] = {
        {"0", bson::NumberInt},
        {"-0", bson::NumberInt},
        {"2147483647", bson::NumberInt},
        {"-2147483648", bson::NumberInt},
        {"2147483648", bson::NumberLong},
        {"-2147483649", bson::NumberLong},
        {"9223372036854775807", bson::NumberLong},
        {"-9223372036854775808", bson::NumberLong},
        {"9223372036854775808", bson::NumberDouble},
        {"1.0", bson::NumberDouble},
        {"86400000.7", bson::NumberDouble},
        {"1e3", bson::NumberDouble},
        {"1E-3", bson::NumberDouble},
        {"1e+30", bson::NumberDouble},
    };
    for (const auto& c : cases) {
        // Each number is wrapped in an object, because a bare number is refused as a root.
        const BSONObj o = fromjson(std::string("{ \"v\" : ") + c.text + " }");
        EXPECT_EQ(o["v"].type(), c.type) << c.text;
    }
    const BSONObj o = fromjson(std::string(
        "{ \"a\" : 9223372036854775807, \"b\" : -5, \"c\" : 86400000.7, \"d\" : 3001 }"));
    EXPECT_EQ(o["a"].Long(), LLONG_MAX);
    EXPECT_EQ(o["b"].Int(), -5);
    EXPECT_DOUBLE_EQ(o["c"].Double(), 86400000.7);
    EXPECT_EQ(o["d"].Int(), 3001);
}

TEST(FromJson, DecodesEscapes)
{
    const BSONObj o = fromjson(std::string(
        "{ \"s\" : \"q\\\" b\\\\ s\\/ \\b\\f\\n\\r\\t \\u00e9 \\u4e2d \\ud83d\\ude00 \\u0001\", "
        "\"raw\" : \"默认方案\", \"z\" : \"a\\u0000b\" }"));
    EXPECT_EQ(o["s"].String(), "q\" b\\ s/ \b\f\n\r\t \xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80 \x01");
    EXPECT_EQ(o["raw"].String(), "默认方案");
    // The length 3 is given because a std::string made from the bare literal would stop at the
    // zero byte.
    EXPECT_EQ(o["z"].String(), std::string("a\0b", 3));
}

// Nests arrays and objects and uses extreme integers and characters that need escapes, so that
// writer and reader have to agree on all of them.
TEST(FromJson, ReadsBackWhatTheWriterWrites)
{
    bson::BSONArrayBuilder codes;
    codes.append("600000").append("股票").append(std::string("\"\\\t\x01/é"));
    bson::BSONObjBuilder rule;
    rule.append("key", "K线数据(日线数据)")
        .append("datatype", 0)
        .append("period", 86400000LL)
        .append("starttime", LLONG_MAX)
        .append("endtime", LLONG_MIN)
        .append("tableId", std::vector<int>{24501, 24503})
        .appendArray("SH", codes.arr())
        .append("isdownloaded", true)
        .append("ratio", 0.1);
    bson::BSONObjBuilder line;
    line.append("name", "a \"b\" \\ c\td").append("datas", std::vector<BSONObj>{rule.obj()});
    const BSONObj written = line.obj();
    const std::string text = written.jsonString();
    const BSONObj back = fromjson(text);
    // The texts are compared, not the member types, since a type can narrow on the way: period is
    // appended as a 64-bit value and read as a 32-bit one.
    EXPECT_EQ(back.jsonString(), text);
    // A 64-bit member within 32 bits comes back as a 32-bit integer; the text is the same.
    const BSONObj r = back["datas"].Array()[0].Obj();
    EXPECT_EQ(r["period"].type(), bson::NumberInt);
    EXPECT_EQ(r["starttime"].Long(), LLONG_MAX);
    EXPECT_EQ(r["endtime"].Long(), LLONG_MIN);
    EXPECT_EQ(r["SH"].Array()[2].String(), "\"\\\t\x01/é");
    EXPECT_EQ(back["name"].String(), "a \"b\" \\ c\td");
}

// The typed accessors convert nothing: Long() refuses even a 32-bit integer, and Int() refuses
// 5000000000. str() and boolean() are the lenient ones and answer "" or false for another type, so
// boolean() of the number 1 is false.
TEST(BSONElement, TypedAccessorsRefuseOtherTypes)
{
    const BSONObj o = fromjson(
        std::string("{ \"i\" : 1, \"l\" : 5000000000, \"d\" : 1.5, \"s\" : \"x\", \"b\" : true, "
                    "\"a\" : [ \"p\", \"q\" ], \"o\" : { \"k\" : 2 }, \"n\" : null }"));
    EXPECT_THROW(o["s"].Int(), bson::BSONException);
    EXPECT_THROW(o["i"].String(), bson::BSONException);
    EXPECT_THROW(o["i"].Long(), bson::BSONException);
    EXPECT_THROW(o["l"].Int(), bson::BSONException);
    EXPECT_THROW(o["d"].Int(), bson::BSONException);
    EXPECT_THROW(o["n"].Bool(), bson::BSONException);
    EXPECT_THROW(o["o"].Array(), bson::BSONException);
    EXPECT_THROW(o["missing"].String(), bson::BSONException);
    // Looking up a missing name does not throw; it gives an element whose eoo() is true, and the
    // exception comes from reading it with a typed accessor.
    EXPECT_TRUE(o["missing"].eoo());
    EXPECT_FALSE(o.hasField("missing"));
    EXPECT_EQ(o["s"].str(), "x");
    EXPECT_EQ(o["i"].str(), "");
    EXPECT_TRUE(o["b"].boolean());
    EXPECT_FALSE(o["i"].boolean());
    EXPECT_TRUE(o["l"].isNumber());
    EXPECT_FALSE(o["s"].isNumber());
    EXPECT_EQ(o.nFields(), 8);

    const auto items = o["a"].Array();
    // An ASSERT, because items[1] below would be out of range in a shorter vector.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].String(), "q");
    // Array elements carry their position, as text, for a name.
    EXPECT_STREQ(items[1].fieldName(), "1");
}

TEST(BSONElement, SubDocumentsOutliveTheirParent)
{
    BSONObj inner;
    {
        const BSONObj o = fromjson(std::string("{ \"o\" : { \"k\" : \"v\" }, \"k\" : 1 }"));
        // The parent ends with this block, so inner must keep its bytes alive by itself for the
        // checks that follow.
        inner = o["o"].Obj();
    }
    EXPECT_EQ(inner["k"].String(), "v");
    EXPECT_EQ(inner.jsonString(), "{ \"k\" : \"v\" }");
}

// Duplicates are neither refused nor merged: both members count, and a look-up by name stops at
// the first.
TEST(BSONObj, FindsTheFirstOfDuplicateNames)
{
    const BSONObj o = fromjson(std::string("{ \"a\" : 1, \"a\" : 2 }"));
    EXPECT_EQ(o["a"].Int(), 1);
    EXPECT_EQ(o.nFields(), 2);
}

TEST(BSONObjBuilder, RefusesNamesWithAZeroByte)
{
    bson::BSONObjBuilder b;
    // BSON ends a member name with a zero byte, so a zero inside would cut the name short. The
    // refused append must leave no trace, which the text below shows by holding only "ok".
    EXPECT_THROW(b.append(std::string("a\0b", 3), 1), bson::BSONException);
    b.append("ok", 1);
    EXPECT_EQ(b.obj().jsonString(), "{ \"ok\" : 1 }");
}

}  // namespace

namespace {

TEST(BSONObjIterator, WalksMembersInOrder)
{
    const bson::BSONObj o = bson::fromjson(
        std::string("{ \"a\" : [ \"x\", 2, { \"k\" : true } ], \"b\" : \"s\", \"c\" : [] }"));
    std::vector<std::string> names;
    for (bson::BSONObjIterator it(o); it.more();)
        names.push_back(it.next().fieldName());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

    // Obj() accepts an array as well and gives its elements as members, which lets the iterator
    // walk arrays too.
    bson::BSONObjIterator items(o["a"].Obj());
    ASSERT_TRUE(items.more());
    const bson::BSONElement first = items.next();  // a copy outlives the next step
    EXPECT_EQ(items.next().Int(), 2);
    EXPECT_EQ(first.String(), "x");
    EXPECT_TRUE(items.next().Obj()["k"].Bool());
    EXPECT_FALSE(items.more());

    // more() must be false from the start for an empty array and for a default-made object.
    EXPECT_FALSE(bson::BSONObjIterator(o["c"].Obj()).more());
    EXPECT_FALSE(bson::BSONObjIterator(bson::BSONObj()).more());
}

}  // namespace
