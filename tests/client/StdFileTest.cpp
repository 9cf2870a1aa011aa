/*
 * Checks whole-file reading and writing and the atomic file class. Every test works in its own
 * temporary folder and looks at two things: the content read back, and the folder's listing, which
 * reveals a leftover temporary file. The rule behind most of the tests is that a refused, failed
 * or abandoned write leaves the old file exactly as it was.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "client/AtomicFile.h"
#include "client/StdFile.h"

namespace {

class StdFileTest : public ::testing::Test
{
protected:
    std::string path(const char* name) const
    {
        // The name is joined as UTF-8 bytes, so that non-ASCII file names reach the functions
        // unaltered by the locale.
        return (dir.path() + QLatin1Char('/')).toUtf8().toStdString() + name;
    }
    // Hidden files are included, otherwise a temporary file with a leading dot would go unnoticed.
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
    // Filled beforehand to show that reading replaces the text instead of appending to it.
    std::string back = "stale";
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "x");

    std::string empty;
    ASSERT_TRUE(DM::stdWriteFile(p, empty, "wb"));
    // An empty file is a successful read with empty text, unlike a missing file, which returns
    // false.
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
    // A folder can be opened on some systems but not read as a file, so it is tested apart from a
    // missing path.
    EXPECT_FALSE(DM::stdReadFile(dir.path().toStdString(), text));
    EXPECT_EQ(text, "");
}

TEST_F(StdFileTest, RefusedWritesLeaveTheOldFile)
{
    const std::string p = path("keep.txt");
    std::string old = "old content";
    ASSERT_TRUE(DM::stdWriteFile(p, old, "wb"));
    std::string text = "new";
    // The first two refusals come from the mode, the next from a missing parent folder and the
    // last from a target that is itself a folder.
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
    // By default SIGXFSZ ends the process when a write exceeds the limit; ignored, the write fails
    // with an error that the function can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise a lowered
    // hard limit again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 65536 bytes against a limit of 4096, so the write can start but cannot finish.
    std::string big(64 * 1024, 'x');
    const bool ok = DM::stdWriteFile(p, big, "wb");
    // Limit and handler are put back before the first check, so that they apply to the whole rest
    // of the process even if a check fails.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    std::string back;
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("full.txt")});
}

TEST_F(StdFileTest, AtomicFileReplacesOnlyOnCommit)
{
    const std::string p = path("pieces.txt");
    std::string old = "old";
    ASSERT_TRUE(DM::stdWriteFile(p, old, "wb"));
    {
        DM::CAtomicFile file(p);
        ASSERT_TRUE(file.ok());
        EXPECT_TRUE(file.write("new ", 4));
        EXPECT_TRUE(file.write(std::string("content")));
        std::string back;
        ASSERT_TRUE(DM::stdReadFile(p, back));
        EXPECT_EQ(back, "old");  // the pieces wait in a temporary file
        // The target and the temporary file, which lies in the same folder.
        EXPECT_EQ(entries().size(), 2);
        // Destroyed without commit: the old file stays, the temporary goes.
    }
    std::string back;
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "old");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("pieces.txt")});

    // The same two pieces again, this time committed, so the target changes in one step.
    DM::CAtomicFile file(p);
    file.write("new ", 4);
    file.write("content", 7);
    EXPECT_TRUE(file.commit());
    EXPECT_FALSE(file.commit());  // once
    ASSERT_TRUE(DM::stdReadFile(p, back));
    EXPECT_EQ(back, "new content");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("pieces.txt")});
}

TEST_F(StdFileTest, AtomicFileKeepsThePermissionBits)
{
    const std::string kept = path("private.txt");
    std::string text = "secret";
    ASSERT_TRUE(DM::stdWriteFile(kept, text, "wb"));
    // The second write replaces the file, so the narrowed mode survives only if it is carried over
    // to the new one.
    ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
    ASSERT_TRUE(DM::stdWriteFile(kept, text, "wb"));
    const std::string fresh = path("new.txt");
    ASSERT_TRUE(DM::stdWriteFile(fresh, text, "wb"));
    struct stat st;
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(StdFileTest, AtomicFileRefusesWhatCannotBeAFile)
{
    // An empty path, a missing parent folder and an existing folder. Writing and committing must
    // stay harmless on an object that failed to open, returning false each time.
    for (const std::string& p :
         {std::string(), path("no/such/folder.txt"), dir.path().toStdString()}) {
        DM::CAtomicFile file(p);
        EXPECT_FALSE(file.ok()) << p;
        EXPECT_FALSE(file.write("x", 1)) << p;
        EXPECT_FALSE(file.commit()) << p;
    }
    EXPECT_TRUE(entries().isEmpty());
}

}  // namespace
