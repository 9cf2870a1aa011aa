#include <gtest/gtest.h>

#include <algorithm>

#include "module/core/MDLog.h"
#include "tests/support/LogCapture.h"

TEST(ModuleLog, WritesToTheClientLoggerWithItsLevel)
{
    test::LogCapture capture;
    MD_LOG_INFO(boost::format("loaded %1% schemes") % 3);
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] parser json error, param:%1%") % "x");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, DM::kLogInfo);
    EXPECT_EQ(lines[0].message, "loaded 3 schemes");
    EXPECT_EQ(lines[1].level, DM::kLogError);
    EXPECT_EQ(lines[1].message, "[CAdvancedSupplementManager] parser json error, param:x");
}

TEST(ModuleLog, WarnHasItsOwnLevel)
{
    test::LogCapture capture;
    MD_LOG_WARN(boost::format("line %1%: changed") % 2);
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, DM::kLogWarn);
}

// Whatever bytes reach a record, it stays one line of valid UTF-8 and shows what was there.
TEST(ModuleLog, RecordsAreOneLineOfValidText)
{
    struct Case
    {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"默认方案", "默认方案"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"one\ntwo\r\n", "one\\ntwo\\r\\n"},
        {"tab\there\x1b[31m\x7f", "tab\\there\\x1b[31m\\x7f"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe9t\xc3\xa9", "\\xe9t\xc3\xa9"},           // a Latin-1 byte, then UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xe4\xb8", "\\xe4\\xb8"},                    // a character cut short
        {"\xc2\x85|\xe2\x80\xa8", "\\u0085|\\u2028"},  // next line, line separator
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM::logSafeText(c.in.data(), c.in.size()), c.out) << c.out;
        test::LogCapture capture;
        MD_LOG_ERROR(boost::format("param:%1%") % c.in);
        MD_LOG_INFO(boost::format("next"));
        const auto lines = capture.lines();
        ASSERT_EQ(lines.size(), 2u) << c.out;
        EXPECT_EQ(lines[1].message, "next");
        // The appender's encoding of non-ASCII text is the logging setup's business; the
        // record is one line either way.
        if (std::all_of(c.out.begin(), c.out.end(), [](char ch) { return ch > 0; })) {
            EXPECT_EQ(lines[0].message, "param:" + c.out);
        }
        EXPECT_TRUE(std::none_of(lines[0].message.begin(), lines[0].message.end(),
                                 [](char ch) { return ch >= 0 && ch < 0x20; }))
            << c.out;
    }
}

TEST(ModuleLog, ExcerptKeepsTheStartAndTellsTheLength)
{
    const std::string shortLine(DM::kLogExcerptBytes, 'x');
    EXPECT_EQ(DM::logExcerpt(shortLine), shortLine);

    std::string huge(50u << 20, 'y');
    huge[1] = '\0';
    const std::string excerpt = DM::logExcerpt(huge);
    EXPECT_EQ(excerpt, "y\\x00" + std::string(DM::kLogExcerptBytes - 2, 'y') + "... (52428800 bytes)");

    // A cut never splits a character: 299 ASCII bytes then a three-byte character.
    const std::string chinese = std::string(DM::kLogExcerptBytes - 1, 'a') + "方案";
    EXPECT_EQ(DM::logExcerpt(chinese),
              std::string(DM::kLogExcerptBytes - 1, 'a') + "... (305 bytes)");
}
