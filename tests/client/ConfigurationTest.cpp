/*
 * Exercises the reader for section and key files and the upper-casing helper. The text to parse
 * comes either straight from the argument of load() or, with an empty argument and the
 * constructor's flag set, from a file named relative to the application folder; sections and
 * values are then queried from the parsed result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "client/Configuration.h"
#include "client/StdFile.h"
#include "client/TextCase.h"

namespace {

TEST(Configuration, SectionsKeepFileOrder)
{
    utils::Configuration config("unused.ini");
    ASSERT_TRUE(
        config.load("\xEF\xBB\xBF"
                    "; expired contracts\n"
                    "[shfe]\n"
                    "stocklist = cu1801, cu1802 \r\n"
                    "[DCE]\n"
                    "# comment\n"
                    "stocklist=m1801\n"
                    "[czce]\n"
                    "[shfe]\n"
                    "extra=1\n"
                    "no equals sign here\n"
                    "[中金所]\n"
                    "stocklist=IF1801\n"));
    // The second shfe header adds no new entry, the section stays at its first place, and czce is
    // listed although it has no keys. Names keep their case.
    EXPECT_EQ(config.getSections(), (std::vector<std::string>{"shfe", "DCE", "czce", "中金所"}));
    EXPECT_EQ(config.read("shfe", "stocklist"), "cu1801, cu1802");
    EXPECT_EQ(config.read("shfe", "extra"), "1");  // a repeated section merges
    EXPECT_EQ(config.read("DCE", "stocklist"), "m1801");
    EXPECT_EQ(config.read("中金所", "stocklist"), "IF1801");
    EXPECT_EQ(config.read("czce", "stocklist"), "");
    // The third argument is returned for a missing key as well as for a missing section; left out,
    // it is the empty string.
    EXPECT_EQ(config.read("czce", "stocklist", "none"), "none");
    EXPECT_EQ(config.read("nosuch", "stocklist", "none"), "none");
}

TEST(Configuration, KeysBeforeTheFirstSectionBelongToTheEmptySection)
{
    utils::Configuration config("unused.ini");
    ASSERT_TRUE(config.load("a=1\n[s]\nb=2\n"));
    EXPECT_EQ(config.getSections(), (std::vector<std::string>{"", "s"}));
    EXPECT_EQ(config.read("", "a"), "1");
}

TEST(Configuration, ReadsTheFileRelativeToTheApplicationFolder)
{
    // "../config/x.ini" from the folder of the test binary.
    const QString appDir = QCoreApplication::applicationDirPath();
    // The folder is made beside the binary's own folder, so that "../" plus its name reaches it.
    // The X characters are replaced by a unique suffix.
    QTemporaryDir sibling(QDir::cleanPath(appDir + QStringLiteral("/../cfgXXXXXX")));
    ASSERT_TRUE(sibling.isValid());
    const std::string name = QDir(sibling.path()).dirName().toStdString();
    std::string text = "[zeta]\nstocklist=a\n[alpha]\nstocklist=b\n";
    ASSERT_TRUE(
        DM::stdWriteFile(sibling.path().toStdString() + "/HistoryContracts.ini", text, "wb"));

    utils::Configuration config("../" + name + "/HistoryContracts.ini", true);
    ASSERT_TRUE(config.load(""));
    // Zeta before alpha tells file order from sorted order.
    EXPECT_EQ(config.getSections(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(config.read("alpha", "stocklist"), "b");

    utils::Configuration missing("../" + name + "/nosuch.ini", true);
    EXPECT_FALSE(missing.load(""));
    EXPECT_TRUE(missing.getSections().empty());
}

TEST(ToUpper, AsciiOnly)
{
    EXPECT_EQ(utils::toUpper("shfe"), "SHFE");
    EXPECT_EQ(utils::toUpper("cZce_1"), "CZCE_1");
    // The UTF-8 bytes of the Chinese characters lie above the ASCII range and must pass through
    // unchanged.
    EXPECT_EQ(utils::toUpper("中金所ab"), "中金所AB");
    EXPECT_EQ(utils::toUpper(""), "");
}

}  // namespace
