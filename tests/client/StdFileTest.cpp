#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "client/StdFile.h"

namespace {

class StdFileTest : public ::testing::Test
{
protected:
    std::string path(const char* name) const
    {
        return (dir.path() + QLatin1Char('/')).toUtf8().toStdString() + name;
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(StdFileTest, WriteReplacesAndReadGivesItBack)
{
    const std::string p = path("方案.txt");  // UTF-8 file name, whatever the locale
    std::string text = "{\"名称\":\"默认方案\"}\n";
    ASSERT_TRUE(DM::stdWriteFile(p, text, "wb"));
    std::string shorter = "x";
    ASSERT_TRUE(DM::stdWriteFile(p, shorter, "wb"));
    std::string back = "stale";
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "x");

    std::string empty;
    ASSERT_TRUE(DM::stdWriteFile(p, empty, "wb"));
    EXPECT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("方案.txt")});  // no temporary left
}

TEST_F(StdFileTest, AppendKeepsTheOldContent)
{
    const std::string p = path("a.txt");
    std::string one = "one\n", two = "two\n";
    ASSERT_TRUE(DM::stdWriteFile(p, one, "ab"));  // a missing file is created
    ASSERT_TRUE(DM::stdWriteFile(p, two, "ab"));
    std::string back;
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "one\ntwo\n");
}

TEST_F(StdFileTest, ReadOfMissingFileOrFolderLeavesTextEmpty)
{
    std::string text = "old";
    EXPECT_FALSE(DM::stdReadFile(path("missing.txt"), text));
    EXPECT_EQ(text, "");
    text = "old";
    EXPECT_FALSE(DM::stdReadFile(dir.path().toStdString(), text));
    EXPECT_EQ(text, "");
}

TEST_F(StdFileTest, RefusedWritesLeaveTheOldFile)
{
    const std::string p = path("keep.txt");
    std::string old = "old content";
    ASSERT_TRUE(DM::stdWriteFile(p, old, "wb"));
    std::string text = "new";
    EXPECT_FALSE(DM::stdWriteFile(p, text, "r"));
    EXPECT_FALSE(DM::stdWriteFile(p, text, ""));
    EXPECT_FALSE(DM::stdWriteFile(path("no/such/folder.txt"), text, "wb"));
    EXPECT_FALSE(DM::stdWriteFile(dir.path().toStdString(), text, "wb"));
    std::string back;
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "old content");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("keep.txt")});
}

// A write that fails half-way (the disk is full: here the file-size limit) must not
// leave a half-written file behind.
TEST_F(StdFileTest, FailedWriteHalfWayLeavesTheOldContent)
{
    const std::string p = path("full.txt");
    std::string old = "the old, complete content";
    ASSERT_TRUE(DM::stdWriteFile(p, old, "wb"));

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string big(64 * 1024, 'x');
    const bool ok = DM::stdWriteFile(p, big, "wb");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    std::string back;
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("full.txt")});
}

}  // namespace
