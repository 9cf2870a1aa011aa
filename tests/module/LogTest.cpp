/*
 * Captures what the two logging macros write and checks the order of the lines, the level of each,
 * and that the boost::format placeholders are filled in the stored message.
 */
#include <gtest/gtest.h>

#include "module/MDLog.h"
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
