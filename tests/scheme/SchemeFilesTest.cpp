/*
 * Checks the text forms of scheme, start-up and settings data in both directions: maps are written
 * and compared with exact strings, and hand-made JSON lines are read and compared with maps,
 * counts and log records. Small helpers assemble a line from rule objects, so that a test states
 * just the members it is about. The line then goes through `read`, or through `StartUp` where
 * flags and the queue matter. Log records are matched in full, so a LogCapture is constructed
 * before the read it observes. Tests share constants and helpers but no changing state, and the
 * current day is passed in rather than taken from the clock.
 */
#include <gtest/gtest.h>

#include <climits>

#include "module/core/MDLog.h"
#include "module/core/SchemeFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using DM::AdvancedSolution;
using DM::AdvancedSolutions;
using DM::CAdvancedRequestParam;

// The line that failed, or an excerpt of it, follows the colon with no space between, so tests
// append it directly.
const char kParseError[] = "[CAdvancedSupplementManager] parser json error, param:";
// The line number is fixed at 1, which suits texts of a single line. A test whose changed line
// comes later spells out its own prefix.
const char kChanged[] = "[CAdvancedSupplementManager] line 1 changed on load: ";

// The member order is that of the writer and is compared byte for byte. The spelling "secotrs"
// belongs to the stored format; the reading tests use the same name.
const std::string kExampleLine =
    "{ \"name\" : \"默认方案\", \"datas\" : [ { \"key\" : \"K线数据(日线数据)\", \"datatype\" : 0, "
    "\"daterangetype\" : 6, \"period\" : 86400000, \"metaid\" : 3001, \"starttime\" : 0, "
    "\"endtime\" : 0, \"tableId\" : [], \"SH\" : [ \"股票\" ], \"marketlist\" : [ \"SH\" ], "
    "\"markets\" : [], \"secotrs\" : [] } ] }";

// Apart from its one market, the rule is left as its constructor makes it. Comparing it with
// kExampleLine therefore also pins the defaults: type 0, date range type 6, period 86400000 and
// meta id 3001.
CAdvancedRequestParam exampleRule()
{
    CAdvancedRequestParam r;
    r.marketList[QStringLiteral("SH")].insert(QStringLiteral("股票"));
    return r;
}

// The map key is computed from the rule's own fields, so the rule must be complete before it is
// passed in.
AdvancedSolutions one(const QString& name, const CAdvancedRequestParam& r)
{
    AdvancedSolutions s;
    s[name].insert(r.getKey(), r);
    return s;
}

// What a rule is after a round trip: neither its name nor its request codes are stored.
CAdvancedRequestParam stored(CAdvancedRequestParam r)
{
    // Works on the by-value parameter, so the caller's rule keeps both fields.
    r.name.clear();
    r.requestCodes.clear();
    return r;
}

// Starts from an empty map and drops the returned count; tests that check the count call
// readSolutionsText themselves.
AdvancedSolutions read(const std::string& text)
{
    AdvancedSolutions s;
    DM::readSolutionsText(text, s);
    return s;
}

// Both arguments go in as raw JSON text. The caller escapes the name itself and separates several
// rules with ", "; empty rules give an array holding just blanks, which still parses as empty.
std::string line(const std::string& name, const std::string& rules)
{
    return "{ \"name\" : \"" + name + "\", \"datas\" : [ " + rules + " ] }";
}

// Holds the two members without which a rule is refused. `members` must be empty or begin with ",
// ", because it is appended right after the 6.
std::string ruleObject(const std::string& members)
{
    return "{ \"datatype\" : 0, \"daterangetype\" : 6" + members + " }";
}

TEST(SchemeFilesWrite, WritesTheExampleLineExactly)
{
    EXPECT_EQ(DM::writeSolutionsText(one(QStringLiteral("默认方案"), exampleRule())), kExampleLine);
}

TEST(SchemeFilesWrite, JoinsSchemesInNameOrderWithoutTrailingLineFeed)
{
    AdvancedSolutions s;
    // Indexing alone creates the entry, which gives a scheme without rules.
    s[QStringLiteral("b")];
    s[QStringLiteral("A")];
    s[QStringLiteral("方案")];
    // QString compares by code unit, so "A" comes before "b" and the Chinese name last, whatever
    // the order of insertion. The line feed stands between lines, so the last one has none.
    EXPECT_EQ(DM::writeSolutionsText(s),
              "{ \"name\" : \"A\", \"datas\" : [] }\n{ \"name\" : \"b\", \"datas\" : [] }\n"
              "{ \"name\" : \"方案\", \"datas\" : [] }");
    EXPECT_EQ(DM::writeSolutionsText({}), "");
}

TEST(SchemeFilesWrite, WritesEveryMemberInOrder)
{
    CAdvancedRequestParam r;
    r.dataType = DM::ADVANCED_DATA_FINANCE;
    r.dateRangeType = 7;
    r.period = 0;
    r.metaId = -7;
    // The two ends of the 64-bit range must come out digit for digit. A detour through double
    // would turn LLONG_MAX into 9223372036854775808.
    r.startTime = LLONG_MAX;
    r.endTime = LLONG_MIN;
    // Table ids keep their list order, here descending, and so do the markets "m1", "m0" below.
    // The members of marketList are in name order instead, so "IF" is written before "SZ" although
    // it is added later.
    r.tableIds = {24503, 24501};
    r.marketList[QStringLiteral("SZ")].insert(QStringLiteral("000001"));
    // A market with an empty set must still be written, both as an empty array of its own and as a
    // name in "marketlist".
    r.marketList[QStringLiteral("IF")];
    r.markets << QStringLiteral("m1") << QStringLiteral("m0");
    r.sectors << QStringLiteral("银行");
    r.requestCodes[QStringLiteral("SZ")].insert(QStringLiteral("000002"));  // not stored
    r.name = QStringLiteral("not stored");
    EXPECT_EQ(DM::writeSolutionsText(one(QStringLiteral("s"), r)),
              "{ \"name\" : \"s\", \"datas\" : [ { \"key\" : \"财务数据(现金流量表,资产负债表)\", "
              "\"datatype\" : 2, \"daterangetype\" : 7, \"period\" : 0, \"metaid\" : -7, "
              "\"starttime\" : 9223372036854775807, \"endtime\" : -9223372036854775808, "
              "\"tableId\" : [ 24503, 24501 ], \"IF\" : [], \"SZ\" : [ \"000001\" ], "
              "\"marketlist\" : [ \"IF\", \"SZ\" ], \"markets\" : [ \"m1\", \"m0\" ], "
              "\"secotrs\" : [ \"银行\" ] } ] }");
}

TEST(SchemeFilesWrite, EscapesNamesAndReadsThemBack)
{
    struct Case
    {
        QString name;
        const char* written;
    };
    const Case cases[] = {
        {QStringLiteral("a\"b"), "a\\\"b"},
        {QStringLiteral("a\\b"), "a\\\\b"},
        {QStringLiteral("a\tb\nc"), "a\\tb\\nc"},
        {QString::fromUtf8("\x01\x1f/"), "\\u0001\\u001f/"},
        {QStringLiteral("默认方案"), "默认方案"},
    };
    for (const auto& c : cases) {
        AdvancedSolutions s;
        s[c.name];
        const std::string text = DM::writeSolutionsText(s);
        EXPECT_EQ(text, std::string("{ \"name\" : \"") + c.written + "\", \"datas\" : [] }");
        EXPECT_EQ(read(text).keys(), QList<QString>{c.name});
    }
    // A name is cut at its first zero character, as every text handed on.
    AdvancedSolutions s;
    s[QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")];
    EXPECT_EQ(DM::writeSolutionsText(s), "{ \"name\" : \"ab\", \"datas\" : [] }");
}

TEST(SchemeFilesRoundTrip, ReadsBackWhatItWrites)
{
    AdvancedSolutions s;
    CAdvancedRequestParam k = exampleRule();
    k.startTime = LLONG_MAX;
    k.endTime = 1710000000000;
    k.marketList[QStringLiteral("SH")] << QStringLiteral("600000") << QStringLiteral("指数");
    k.marketList[QStringLiteral("IF")];
    k.marketList[QStringLiteral("SF")] << QStringLiteral("股票");
    // A quote, a backslash and a tab inside an array element, so that escaping is tried beyond
    // scheme names.
    k.sectors << QStringLiteral("a\"\\\t");
    CAdvancedRequestParam f;
    f.dataType = DM::ADVANCED_DATA_FINANCE;
    f.tableIds = {24501, 24508, 24509};
    f.markets << QStringLiteral("SH");
    CAdvancedRequestParam t;
    t.dataType = DM::ADVANCED_DATA_TICK;
    t.period = 0;
    t.metaId = 3000;
    t.dateRangeType = 5;
    t.startTime = LLONG_MIN;
    t.marketList[QStringLiteral("SZ")] << QStringLiteral("000001");
    // The three rules differ in data type and so in computed key; none replaces another within the
    // scheme.
    for (const auto& r : {k, f, t})
        s[QStringLiteral("方案 \"一\"")].insert(r.getKey(), r);
    s[QStringLiteral("empty")];
    // The same rule under a second scheme: a key has to be unique within its scheme, not across
    // schemes.
    s[QStringLiteral("other")].insert(f.getKey(), f);

    const AdvancedSolutions back = read(DM::writeSolutionsText(s));
    // Comparing the keys first stops the test on a missing scheme. The lookup in the loop would
    // hide it, since operator[] on a const QMap returns a default value for an absent key.
    ASSERT_EQ(back.keys(), s.keys());
    for (const QString& name : s.keys()) {
        ASSERT_EQ(back[name].keys(), s[name].keys()) << name.toStdString();
        for (const QString& key : s[name].keys())
            EXPECT_EQ(back[name][key], stored(s[name][key])) << key.toStdString();
    }
}

TEST(SchemeFilesRead, SkipsABadLineWithOneErrorEach)
{
    test::LogCapture log;
    // An object that breaks off inside its "datas" array. Its name could be read by then, yet no
    // scheme "two" may appear.
    const std::string bad = "{ \"name\" : \"two\", \"datas\" : [ ";
    const std::string text =
        line("one", "") + "\n" + bad + "\n" + line("three", "") + "\nnot json\n" + line("four", "");
    const AdvancedSolutions s = read(text);
    // Keys come back in name order, not file order, so "four" stands first.
    EXPECT_EQ(s.keys(), (QList<QString>{"four", "one", "three"}));
    EXPECT_EQ(log.messages(DM::kLogError),
              (std::vector<std::string>{kParseError + bad, std::string(kParseError) + "not json"}));
}

// An object without a string name gives no scheme, and neither does a blank line. A string name is
// enough to create one: "bare" has no "datas" and "odd" has a number there, and both still appear.
TEST(SchemeFilesRead, SkipsLinesWithoutANameSilently)
{
    test::LogCapture log;
    const std::string text = "{ \"name\" : 5, \"datas\" : [] }\n\n{ \"datas\" : [] }\n\n\n" +
                             std::string("{ \"name\" : \"bare\" }\n{}\n   \n") +
                             "{ \"name\" : \"odd\", \"datas\" : 7 }\n";
    const AdvancedSolutions s = read(text);
    EXPECT_EQ(s.keys(), (QList<QString>{"bare", "odd"}));
    EXPECT_TRUE(s["bare"].isEmpty());
    // Looks at records of every level, not just errors.
    EXPECT_TRUE(log.lines().empty());
}

// A repeated name adds to the scheme already loaded instead of replacing it. The second rule has
// another data type and hence its own key, so both can be seen side by side.
TEST(SchemeFilesRead, MergesASchemeNamedOnSeveralLines)
{
    const AdvancedSolutions s =
        read(line("s", ruleObject("")) + "\n" +
             line("s", "{ \"datatype\" : 1, \"daterangetype\" : 6, \"period\" : 0 }"));
    EXPECT_EQ(s["s"].keys(), (QList<QString>{"K线数据(日线数据)", "分笔数据(分笔数据)"}));
}

// The bad rule sits between two good ones. The rule before it stays loaded, the tick rule after it
// is lost, and the whole line is logged once. Rules thus take effect as they are read, with no
// rollback when a later one fails.
TEST(SchemeFilesRead, ARuleWithoutIntegerTypesEndsItsLine)
{
    const std::string good = ruleObject("");
    const std::string tick = "{ \"datatype\" : 1, \"daterangetype\" : 6, \"period\" : 0 }";
    // The two types must be integers that fit 32 bits: 1.0 is refused although it is whole, and
    // 5000000000 is too large. One wrong element in a list fails the rule too, as does an array
    // entry that is no object. The optional numbers are treated more leniently, as the next test
    // shows.
    const std::string failing[] = {
        "{ \"datatype\" : 1.0, \"daterangetype\" : 6 }",
        "{ \"daterangetype\" : 6 }",
        "{ \"datatype\" : 0 }",
        "{ \"datatype\" : \"0\", \"daterangetype\" : 6 }",
        "{ \"datatype\" : 5000000000, \"daterangetype\" : 6 }",
        ruleObject(", \"markets\" : [ \"SH\", 1 ]"),
        ruleObject(", \"secotrs\" : [ null ]"),
        ruleObject(", \"marketlist\" : [ 1 ]"),
        ruleObject(", \"SH\" : [ \"600000\", 2 ], \"marketlist\" : [ \"SH\" ]"),
        ruleObject(", \"tableId\" : [ 24501, 24503.0 ]"),
        ruleObject(", \"tableId\" : [ 5000000000 ]"),
        "7",
        "[ 1 ]",
    };
    for (const std::string& bad : failing) {
        test::LogCapture log;
        const std::string text = line("s", good + ", " + bad + ", " + tick);
        const AdvancedSolutions s = read(text);
        EXPECT_EQ(s["s"].keys(), QList<QString>{"K线数据(日线数据)"}) << bad;
        EXPECT_EQ(log.messages(DM::kLogError), std::vector<std::string>{kParseError + text});
    }
}

// The values stay as the getters make them; a number the field cannot hold as written is
// told at WARN with its line.
TEST(SchemeFilesRead, GettersAcceptNumbersAndLeaveOthersAlone)
{
    struct Case
    {
        const char* members;
        // The values expected after loading. A member that is absent or cannot be used leaves the
        // rule's default: 86400000, 3001 and 0.
        qint64 period;
        int metaId;
        qint64 start;
        const char* warning;  // after "line 1 changed on load: ", or none
    };
    // Fractions are cut towards zero, so -60000.9 gives -60000. A double outside the field's range
    // leaves the default: 2147483648.0 is one past INT_MAX, while -2147483648.5 is cut to INT_MIN
    // and fits. A 64-bit integer is narrowed instead: 4294970297 is 4294967296 + 3001, which
    // leaves 3001. Strings, booleans, null and arrays leave the default without a warning. The end
    // time has no column and is checked through the warning text alone.
    const Case cases[] = {
        {"\"period\" : 86400000.7", 86400000, 3001, 0, "\"period\" 86400000.7 read as 86400000"},
        {"\"period\" : -60000.9", -60000, 3001, 0, "\"period\" -60000.9 read as -60000"},
        {"\"period\" : 60000", 60000, 3001, 0, nullptr},
        {"\"metaid\" : \"3001\", \"period\" : \"x\"", 86400000, 3001, 0, nullptr},
        {"\"metaid\" : 3000.99", 86400000, 3000, 0, "\"metaid\" 3000.99 read as 3000"},
        {"\"metaid\" : -2147483648.5", 86400000, INT_MIN, 0,
         "\"metaid\" -2147483648.5 read as -2147483648"},
        {"\"metaid\" : 2147483648.0", 86400000, 3001, 0, "\"metaid\" 2147483648 read as 3001"},
        {"\"metaid\" : 1e30", 86400000, 3001, 0, "\"metaid\" 1e+30 read as 3001"},
        // low 32 bits of a 64-bit integer
        {"\"metaid\" : 4294970297", 86400000, 3001, 0, "\"metaid\" 4294970297 read as 3001"},
        {"\"metaid\" : true, \"starttime\" : null", 86400000, 3001, 0, nullptr},
        {"\"starttime\" : 1e30", 86400000, 3001, 0, "\"starttime\" 1e+30 read as 0"},
        {"\"starttime\" : -1e30", 86400000, 3001, 0, "\"starttime\" -1e+30 read as 0"},
        {"\"starttime\" : 9.3e18", 86400000, 3001, 0, "\"starttime\" 9.3e+18 read as 0"},
        {"\"endtime\" : 1e308", 86400000, 3001, 0, "\"endtime\" 1e+308 read as 0"},
        {"\"endtime\" : 9223372036854775808", 86400000, 3001, 0,
         "\"endtime\" 9.223372036854776e+18 read as 0"},
        {"\"starttime\" : 9.2e18", 86400000, 3001, 9200000000000000000LL, nullptr},
        {"\"starttime\" : 9223372036854775807", 86400000, 3001, LLONG_MAX, nullptr},
        {"\"starttime\" : -5", 86400000, 3001, -5, nullptr},
        {"\"starttime\" : 1710000000000.9", 86400000, 3001, 1710000000000,
         "\"starttime\" 1710000000000.9 read as 1710000000000"},
        {"\"starttime\" : [ 1 ]", 86400000, 3001, 0, nullptr},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        AdvancedSolutions s;
        const int notWhole =
            DM::readSolutionsText(line("s", ruleObject(std::string(", ") + c.members)), s);
        // Must hold before first() is called, which needs a map with an entry.
        ASSERT_EQ(s["s"].size(), 1) << c.members;
        const CAdvancedRequestParam r = s["s"].first();
        EXPECT_EQ(r.period, c.period) << c.members;
        EXPECT_EQ(r.metaId, c.metaId) << c.members;
        EXPECT_EQ(r.startTime, c.start) << c.members;
        const std::vector<std::string> expected =
            c.warning ? std::vector<std::string>{kChanged + std::string(c.warning)}
                      : std::vector<std::string>{};
        EXPECT_EQ(log.messages(DM::kLogWarn), expected) << c.members;
        // Equal sizes mean that nothing was logged at another level either.
        EXPECT_EQ(log.lines().size(), expected.size()) << c.members;
        EXPECT_EQ(notWhole, c.warning ? 1 : 0) << c.members;
    }
}

// Texts the maps cannot hold as written are told with their line; the loaded values are as
// before.
TEST(SchemeFilesRead, ChangedTextsAndRepeatedMembersAreTold)
{
    // Stands both before and after the changed line. Its second reading puts the same rule under
    // the same key, and this repetition is not counted as a loss.
    const std::string intact = line("ok", ruleObject(", \"SH\" : [ \"600000\" ], \"marketlist\" : [ \"SH\" ]"));
    struct Case
    {
        std::string line;
        QString name;
        QSet<QString> codes;
        std::string note;
    };
    const QString replacement(QChar(0xFFFD));
    // Each invalid byte yields its own U+FFFD, so "60" followed by C0 AF loads as four characters.
    // For a repeated member the first value counts, at line level ("name") as well as within a
    // rule ("SH").
    const Case cases[] = {
        {line("a\xff", ""), "a" + replacement, {}, "bytes that are not UTF-8 replaced by U+FFFD"},
        {line("a", ruleObject(", \"SH\" : [ \"60\xc0\xaf\" ], \"marketlist\" : [ \"SH\" ]")), "a",
         {"60" + replacement + replacement}, "bytes that are not UTF-8 replaced by U+FFFD"},
        {line("a\\u0000b", ""), "a", {}, "a text cut at a zero character"},
        {"{ \"name\" : \"first\", \"name\" : \"second\", \"datas\" : [] }", "first", {},
         "member \"name\" given more than once, the first kept"},
        {line("a", ruleObject(", \"SH\" : [ \"1\" ], \"SH\" : [ \"2\" ], \"marketlist\" : [ \"SH\" ]")),
         "a", {"1"}, "member \"SH\" given more than once, the first kept"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        AdvancedSolutions s;
        // The changed line is the second: the record names it.
        EXPECT_EQ(DM::readSolutionsText(intact + "\n" + c.line + "\n" + intact, s), 1) << c.note;
        // Each of the loaded names sorts before "ok", so one fixed order serves all cases.
        EXPECT_EQ(s.keys(), (QList<QString>{c.name, "ok"}) ) << c.note;
        // Cases without codes have a scheme without rules, on which first() must not be called.
        if (!c.codes.isEmpty()) {
            EXPECT_EQ(s[c.name].first().marketList.value("SH"), c.codes) << c.note;
        }
        EXPECT_EQ(log.messages(DM::kLogWarn),
                  std::vector<std::string>{"[CAdvancedSupplementManager] line 2 changed on load: " +
                                           c.note});
    }
}

// A line whose start was never checked: a zero byte, a huge line. The record is an excerpt
// on one line, and the lines around it load.
TEST(SchemeFilesRead, ABadLineIsLoggedAsAnExcerpt)
{
    const std::string good = line("ok", "");
    struct Case
    {
        std::string bad;
        std::string logged;
    };
    // 50 << 20 is 52428800 characters; the 12 characters before them make up the 52428812 bytes
    // given in the record.
    const std::string huge = "{ \"name\" : \"" + std::string(50u << 20, 'x');
    // The explicit length 32 keeps the zero byte, since a string built from the pointer alone
    // would end after "a". Control bytes show up escaped in the record. A line longer than
    // DM::kLogExcerptBytes is cut there and followed by its full size, which is 5000 for the run
    // of brackets.
    const Case cases[] = {
        {std::string("{ \"name\" : \"a\0b\", \"datas\" : [] }", 32),
         "{ \"name\" : \"a\\x00b\", \"datas\" : [] }"},
        {"{ \"name\" : \"\x1b[2J\r\" ", "{ \"name\" : \"\\x1b[2J\\r\" "},
        {huge, huge.substr(0, DM::kLogExcerptBytes) + "... (52428812 bytes)"},
        {std::string(5000, '[') , std::string(DM::kLogExcerptBytes, '[') + "... (5000 bytes)"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        AdvancedSolutions s;
        // Just the bad line counts; the intact lines on either side add nothing.
        EXPECT_EQ(DM::readSolutionsText(good + "\n" + c.bad + "\n" + line("next", ""), s), 1);
        EXPECT_EQ(s.keys(), (QList<QString>{"next", "ok"}));
        EXPECT_EQ(log.messages(DM::kLogError), std::vector<std::string>{kParseError + c.logged});
    }
}

// What a save would not write again counts as not taken whole; what it writes as read does not.
TEST(SchemeFilesRead, CountsTheLinesNotTakenWhole)
{
    struct Case
    {
        std::string text;
        int notWhole;
    };
    // The count is of lines, not rules. The two objects without a usable name give 2 although they
    // are skipped without a record. In the last case the first line keeps one rule and fails on
    // the 7, which counts once, and "not json" makes it 2.
    const Case cases[] = {
        {line("a", "") + "\n" + line("b", ruleObject("")), 0},
        {line("a", "") + "\n\n" + line("b", ""), 0},  // an empty line holds nothing
        {"{ \"name\" : 5 }\n{ \"datas\" : [] }\n" + line("a", ""), 2},
        {line("a", ruleObject("") + ", 7") + "\nnot json", 2},
    };
    for (const Case& c : cases) {
        AdvancedSolutions s;
        EXPECT_EQ(DM::readSolutionsText(c.text, s), c.notWhole) << c.text;
    }
}

// The "key" member in the text plays no part. Both rules have the same type and period and so
// compute the same key, which leaves one entry in the map.
TEST(SchemeFilesRead, StoresRulesUnderTheirComputedKey)
{
    const AdvancedSolutions s =
        read(line("s",
                  "{ \"key\" : \"hand edited\", \"datatype\" : 0, \"daterangetype\" : 6, "
                  "\"metaid\" : 1 }, " +
                      ruleObject(", \"metaid\" : 2, \"marketlist\" : [ \"SH\" ]")));
    ASSERT_EQ(s["s"].keys(), QList<QString>{"K线数据(日线数据)"});
    const CAdvancedRequestParam r = s["s"].first();
    EXPECT_EQ(r.metaId, 2);  // the later rule of the same key replaces the earlier
    // A market without its member is the whole market.
    EXPECT_EQ(r.marketList, (QMap<QString, QSet<QString>>{{"SH", {}}}));
}

// "marketlist" decides which members are read as markets. Naming "SH" twice gives one entry, and
// "IF", whose member is a string, gets an empty set like the empty array of "SZ". A member that is
// no list at all is passed over, as "markets" shows, whereas a list with a wrong element would end
// the line.
TEST(SchemeFilesRead, MarketListReadsEachNamedMember)
{
    const AdvancedSolutions s = read(
        line("s", ruleObject(", \"SH\" : [ \"股票\", \"600000\" ], \"IF\" : \"x\", \"SZ\" : [], "
                             "\"marketlist\" : [ \"SH\", \"IF\", \"SZ\", \"SH\" ], "
                             "\"markets\" : \"no\", \"secotrs\" : [ \"b\", \"a\" ]")));
    const CAdvancedRequestParam r = s["s"].first();
    EXPECT_EQ(
        r.marketList,
        (QMap<QString, QSet<QString>>{
            {"SH", {QStringLiteral("股票"), QStringLiteral("600000")}}, {"IF", {}}, {"SZ", {}}}));
    EXPECT_TRUE(r.markets.isEmpty());
    // Sectors keep the order of the file, unlike the sorted markets.
    EXPECT_EQ(r.sectors, (QList<QString>{"b", "a"}));
}

// --- start-up file

const QDate kToday(2024, 3, 15);

// `flagAndDate` must be empty or begin with ", ". "SH" is listed without a member of its own, so
// the rule asks for the whole market.
std::string startUpRule(int type, const std::string& flagAndDate)
{
    return "{ \"datatype\" : " + std::to_string(type) + ", \"daterangetype\" : 6" + flagAndDate +
           ", \"marketlist\" : [ \"SH\" ] }";
}

// Gathers everything one read of a start-up text produces, plus the number of times the reader
// called back.
struct StartUp
{
    AdvancedSolutions solutions;
    DM::CStartUpFlags flags;
    QList<CAdvancedRequestParam> queue;
    int expanded = 0;

    void read(const std::string& text, const QDate& today = kToday)
    {
        // The callback stands in for the expansion of markets into codes and changes the rule in
        // place. Its marker code lets a test see that a rule was queued after the callback had run
        // on it.
        DM::readStartUpText(
            text, today,
            [this](CAdvancedRequestParam& r) {
                ++expanded;
                r.requestCodes[QStringLiteral("SH")].insert(QStringLiteral("expanded"));
            },
            solutions, flags, queue);
    }
};

// A flag stays true only if it is the boolean true and the date is a string equal to today; the
// number 20240315 and the flag 1 both fail. The type gets an entry in `downloaded` in every case,
// even without the member, while `earnedOn` has one just for a true flag.
TEST(StartUpFile, FlagsSurviveOnlyOnTheirDay)
{
    struct Case
    {
        std::string members;
        bool flag;
    };
    const Case cases[] = {
        {", \"isdownloaded\" : true, \"date\" : \"2024-03-15\"", true},
        {", \"isdownloaded\" : true, \"date\" : \"2024-03-14\"", false},
        {", \"isdownloaded\" : true", false},
        {", \"isdownloaded\" : true, \"date\" : 20240315", false},
        {", \"isdownloaded\" : 1, \"date\" : \"2024-03-15\"", false},
        {", \"isdownloaded\" : false, \"date\" : \"2024-03-15\"", false},
        {", \"date\" : \"2024-03-15\"", false},
    };
    for (const auto& c : cases) {
        StartUp s;
        s.read(line("s", startUpRule(9, c.members)));
        ASSERT_TRUE(s.flags.downloaded.contains(9)) << c.members;
        EXPECT_EQ(s.flags.downloaded[9], c.flag) << c.members;
        EXPECT_EQ(s.flags.earnedOn.contains(9), c.flag) << c.members;
    }
}

// Flags are kept per data type across schemes. The rule in "b" has an old date, so its false
// overwrites the true from "a".
TEST(StartUpFile, OneFlagPerDataTypeTheLastRuleWins)
{
    StartUp s;
    s.read(line("a", startUpRule(0, ", \"isdownloaded\" : true, \"date\" : \"2024-03-15\"")) +
           "\n" +
           line("b", startUpRule(0, ", \"isdownloaded\" : true, \"date\" : \"2024-03-01\"")));
    EXPECT_EQ(s.flags.downloaded, (QMap<int, bool>{{0, false}}));
}

// The queue follows the file, "b" before "a", and holds a rule even when a later one takes its
// key. Types 9, 0, 9 and 3 therefore give four queue entries, while scheme "b" keeps two rules.
TEST(StartUpFile, QueuesEveryRuleInFileOrderWithItsCodes)
{
    StartUp s;
    s.read(line("b", startUpRule(9, "") + ", " + startUpRule(0, "") + ", " +
                         startUpRule(9, ", \"metaid\" : 7")) +
           "\n" +
           line("a", startUpRule(3, ", \"isdownloaded\" : true, \"date\" : \"2024-03-15\"")));
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(s.queue.size(), 4);
    EXPECT_EQ(s.queue[0].dataType, 9);
    EXPECT_EQ(s.queue[1].dataType, 0);
    EXPECT_EQ(s.queue[2].metaId, 7);  // replaced the first in the map, still queued
    EXPECT_EQ(s.queue[3].dataType, 3);
    EXPECT_EQ(s.expanded, 4);
    for (const auto& r : s.queue)
        EXPECT_EQ(r.requestCodes.value(QStringLiteral("SH")), QSet<QString>{"expanded"});
    EXPECT_EQ(s.solutions["b"].size(), 2);
    EXPECT_EQ(s.solutions["b"][QStringLiteral("龙虎榜数据(日线数据)")].metaId, 7);
    // The expansion goes into requestCodes; the scheme's own marketList still names just the
    // market.
    EXPECT_EQ(s.solutions["b"][QStringLiteral("龙虎榜数据(日线数据)")].marketList.keys(),
              QList<QString>{"SH"});
    EXPECT_EQ(s.flags.downloaded, (QMap<int, bool>{{0, false}, {3, true}, {9, false}}));
}

TEST(StartUpFile, WritesTheFlagOfItsTypeAndTheDayItWasEarned)
{
    AdvancedSolutions s;
    for (int type : {0, 3, 9}) {
        CAdvancedRequestParam r;
        r.dataType = static_cast<DM::EAdvancedDataType>(type);
        s[QStringLiteral("s")].insert(r.getKey(), r);
    }
    DM::CStartUpFlags flags;
    // Type 9 is left out on purpose: it is written without "isdownloaded" but still with a date.
    // Type 3 is false and has no earned day, so it gets the day of writing, while type 0 keeps the
    // 14th.
    flags.downloaded = {{0, true}, {3, false}};
    flags.earnedOn = {{0, QDate(2024, 3, 14)}};
    const std::string text = DM::writeStartUpText(s, flags, kToday);
    const std::string tail = ", \"marketlist\" : [], \"markets\" : [], \"secotrs\" : []";
    EXPECT_NE(text.find("\"datatype\" : 0, \"daterangetype\" : 6, \"period\" : 86400000, "
                        "\"metaid\" : 3001, \"starttime\" : 0, \"endtime\" : 0, \"tableId\" : []" +
                        tail + ", \"isdownloaded\" : true, \"date\" : \"2024-03-14\" }"),
              std::string::npos)
        << text;
    // The fragment names no type, but type 3 is the one rule here with a false flag.
    EXPECT_NE(text.find(tail + ", \"isdownloaded\" : false, \"date\" : \"2024-03-15\" }"),
              std::string::npos);
    EXPECT_NE(text.find("\"datatype\" : 9, \"daterangetype\" : 6, \"period\" : 86400000, "
                        "\"metaid\" : 3001, \"starttime\" : 0, \"endtime\" : 0, \"tableId\" : []" +
                        tail + ", \"date\" : \"2024-03-15\" }"),
              std::string::npos);

    // Read on the day of writing: the flag earned the day before does not survive.
    StartUp later;
    later.read(text, kToday);
    // Type 9, written without a flag, comes back as an explicit false.
    EXPECT_EQ(later.flags.downloaded, (QMap<int, bool>{{0, false}, {3, false}, {9, false}}));
    // A true flag without an earned day is written with today.
    flags.earnedOn.clear();
    StartUp same;
    same.read(DM::writeStartUpText(s, flags, kToday));
    EXPECT_EQ(same.flags.downloaded, (QMap<int, bool>{{0, true}, {3, false}, {9, false}}));
}

// --- settings file

TEST(SettingsFile, WritesStringMembersInNameOrder)
{
    // Given out of order to show the sorting: "time" comes before "timeDownload" because a prefix
    // sorts first.
    const QMap<QString, QString> settings{{"timeDownload", "1"},
                                          {"time", "15:05"},
                                          {"solutionName", "默认方案"},
                                          {"autoClosing", "0"}};
    const std::string text = DM::writeSettingsText(settings);
    EXPECT_EQ(text,
              "{ \"autoClosing\" : \"0\", \"solutionName\" : \"默认方案\", "
              "\"time\" : \"15:05\", \"timeDownload\" : \"1\" }");
    QMap<QString, QString> back;
    EXPECT_TRUE(DM::readSettingsText(text, back));
    EXPECT_EQ(back, settings);
    // An empty map gives an empty text rather than "{}".
    EXPECT_EQ(DM::writeSettingsText({}), "");
}

TEST(SettingsFile, ReadsTheFourNamesAndFailsOnANonString)
{
    struct Case
    {
        std::string text;
        bool ok;
        QMap<QString, QString> settings;
    };
    // A wrong type fails the read only for a name the reader knows; "other" : 5 is ignored. The
    // failure does not stop the rest: with "time" : 5 the following "timeDownload" is still
    // stored. Text after the closing brace is different, since then nothing is taken over.
    const Case cases[] = {
        {"{ \"time\" : \"09:30\" }", true, {{"time", "09:30"}}},
        {"{ \"time\" : \"09:30\", \"other\" : 5, \"x\" : \"y\" }", true, {{"time", "09:30"}}},
        {"{ \"timeDownload\" : 1 }", false, {}},
        {"{ \"time\" : 5, \"timeDownload\" : \"1\" }", false, {{"timeDownload", "1"}}},
        {"{ \"timeDownload\" : \"1\" } x", false, {}},
        {"[ \"timeDownload\" ]", false, {}},
        {"{}", true, {}},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        QMap<QString, QString> settings;
        EXPECT_EQ(DM::readSettingsText(c.text, settings), c.ok) << c.text;
        EXPECT_EQ(settings, c.settings) << c.text;
        if (c.ok)
            EXPECT_TRUE(log.lines().empty()) << c.text;
        else
            EXPECT_EQ(log.messages(DM::kLogError), std::vector<std::string>{kParseError + c.text});
    }
}

TEST(SchemeFilesGetters, SafeGetStringTakesOnlyStrings)
{
    const bson::BSONObj o = bson::fromjson(std::string("{ \"s\" : \"v\", \"n\" : 1 }"));
    std::string v = "old";
    EXPECT_FALSE(DM::safeGetString(v, o, "n"));
    EXPECT_FALSE(DM::safeGetString(v, o, "missing"));
    // Neither failed call may touch the target, which is how a caller's default survives.
    EXPECT_EQ(v, "old");
    EXPECT_TRUE(DM::safeGetString(v, o, "s"));
    EXPECT_EQ(v, "v");

    std::vector<bson::BSONElement> items =
        bson::fromjson(std::string("{ \"a\" : [ \"x\", \"中\" ] }"))["a"].Array();
    // Three old entries against two new ones show that the result replaces the vector's content
    // instead of being appended or written over its start.
    QVector<QString> texts{"stale", "stale", "stale"};
    DM::bsonElementsToTexts(items, texts);
    EXPECT_EQ(texts, (QVector<QString>{"x", "中"}));
    std::vector<bson::BSONElement> mixed =
        bson::fromjson(std::string("{ \"a\" : [ \"x\", 1 ] }"))["a"].Array();
    EXPECT_THROW(DM::bsonElementsToTexts(mixed, texts), bson::BSONException);
}

}  // namespace
