#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "client/AtomicFile.h"
#include "client/StdFile.h"
#include "tests/support/SelfProcess.h"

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

std::string contentOf(const std::string& p)
{
    std::string text;
    DM::stdReadFile(p, text);
    return text;
}

TEST_F(StdFileTest, FailuresSayWhy)
{
    struct Case
    {
        std::string path;
        std::string mode;
        std::string reason;
    };
    const Case cases[] = {
        {"", "wb", "empty path"},
        {path("a.txt"), "r", "unknown mode r"},
        {path("no/such/folder.txt"), "wb",
         std::string("create temporary file: ") + std::strerror(ENOENT)},
        {dir.path().toStdString(), "wb", "is a folder"},
    };
    for (const Case& c : cases) {
        std::string text = "x";
        std::string reason;
        EXPECT_FALSE(DM::stdWriteFile(c.path, text, c.mode, &reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
}

// The write goes to the file a link names, and the link stays a link.
TEST_F(StdFileTest, WritesThroughSymlinksToTheirTarget)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const std::string target = path("real/target.txt");
    std::string old = "old";
    ASSERT_TRUE(DM::stdWriteFile(target, old, "wb"));
    ASSERT_EQ(::symlink("real/target.txt", path("link.txt").c_str()), 0);  // relative
    ASSERT_EQ(::symlink(path("link.txt").c_str(), path("chain.txt").c_str()), 0);
    ASSERT_EQ(::symlink("real/later.txt", path("dangling.txt").c_str()), 0);

    struct Case
    {
        const char* link;
        const char* file;
    };
    for (const Case c : {Case{"link.txt", "real/target.txt"}, Case{"chain.txt", "real/target.txt"},
                         Case{"dangling.txt", "real/later.txt"}}) {
        std::string text = std::string("new through ") + c.link;
        ASSERT_TRUE(DM::stdWriteFile(path(c.link), text, "wb")) << c.link;
        struct stat st;
        ASSERT_EQ(::lstat(path(c.link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.link;
        EXPECT_EQ(contentOf(path(c.file)), text) << c.link;
        EXPECT_EQ(contentOf(path(c.link)), text) << c.link;
    }
    std::string more = " and more";
    ASSERT_TRUE(DM::stdWriteFile(path("link.txt"), more, "ab"));
    EXPECT_EQ(contentOf(target), "new through chain.txt and more");
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/real")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("later.txt"), QStringLiteral("target.txt")}));
}

// Only the writer's own temporaries of that one file, and only when no writer holds them.
TEST_F(StdFileTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse)
{
    const std::string p = path("s.txt");
    std::string text = "content";
    ASSERT_TRUE(DM::stdWriteFile(p, text, "wb"));
    struct Case
    {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"s.txt.tmpAbC123", true},   {"s.txt.tmpzzzzzz", true},  {"s.txt.tmpAbC12", false},
        {"s.txt.tmpAbC1234", false}, {"s.txt.tmpAb-123", false}, {"t.txt.tmpAbC123", false},
        {"s.txt.bak", false},        {"s.txt.tmp", false},       {"xs.txt.tmpAbC123", false},
    };
    for (const Case& c : cases) {
        std::string junk = "junk";
        ASSERT_TRUE(DM::stdWriteFile(path(c.name), junk, "wb"));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("s.txt.tmpFolder")));
    ASSERT_EQ(::symlink("s.txt", path("s.txt.tmpSymlnk").c_str()), 0);
    DM::CAtomicFile live(p);  // a save in progress
    ASSERT_TRUE(live.ok());

    EXPECT_EQ(DM::removeWriteLeftovers(p), 2);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(QString::fromUtf8(path(c.name).c_str())), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/s.txt.tmpFolder")).isDir());
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/s.txt.tmpSymlnk")).isSymLink());
    EXPECT_EQ(contentOf(p), "content");
    ASSERT_TRUE(live.write(std::string("saved")));
    EXPECT_TRUE(live.commit());  // its temporary was left alone
    EXPECT_EQ(contentOf(p), "saved");

    // A save removes them by itself.
    std::string junk = "junk";
    ASSERT_TRUE(DM::stdWriteFile(path("s.txt.tmpQwErTy"), junk, "wb"));
    ASSERT_TRUE(DM::stdWriteFile(p, text, "wb"));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/s.txt.tmpQwErTy")));
}

// A read-only folder and a full disk, for real: a bind mount and a tiny tmpfs, made in a
// mount namespace of a child process so that the machine's mounts stay as they are.
TEST_F(StdFileTest, RealReadOnlyFolderAndFullDiskKeepTheOldFile)
{
    if (test::selfRole() == QLatin1String("mounts")) {
        const std::string root = qEnvironmentVariable("MD_TEST_DIR").toStdString();
        const std::string ro = root + "/ro";
        const std::string full = root + "/full";
        ASSERT_EQ(::mount(ro.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        ASSERT_EQ(::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
                  0)
            << std::strerror(errno);
        ASSERT_EQ(::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
        std::string old = "old content";
        ASSERT_TRUE(DM::stdWriteFile(full + "/keep.txt", old, "wb"));

        struct Case
        {
            std::string path;
            int error;
        };
        for (const Case& c : {Case{ro + "/keep.txt", EROFS}, Case{full + "/keep.txt", ENOSPC}}) {
            std::string big(1 << 20, 'x');
            std::string reason;
            EXPECT_FALSE(DM::stdWriteFile(c.path, big, "wb", &reason)) << c.path;
            EXPECT_NE(reason.find(std::strerror(c.error)), std::string::npos) << reason;
            EXPECT_EQ(contentOf(c.path), "old content") << c.path;
            const QString folder = QString::fromStdString(c.path.substr(0, c.path.rfind('/')));
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("keep.txt")});
        }
        return;
    }

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        GTEST_SKIP() << "no user and mount namespaces here (unshare -rm: "
                     << (probe.error() == QProcess::FailedToStart
                             ? std::string("not installed")
                             : probe.readAll().trimmed().toStdString())
                     << ")";
    QDir(dir.path()).mkdir(QStringLiteral("ro"));
    QDir(dir.path()).mkdir(QStringLiteral("full"));
    std::string old = "old content";
    ASSERT_TRUE(DM::stdWriteFile(path("ro/keep.txt"), old, "wb"));
    const test::SelfRun run =
        test::runSelf(QStringLiteral("mounts"), {QStringLiteral("MD_TEST_DIR=") + dir.path()},
                      {QStringLiteral("unshare"), QStringLiteral("-rm"), QStringLiteral("--")});
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_NE(run.output.indexOf(QStringLiteral("[  PASSED  ] 1 test")), -1)
        << run.output.toStdString();
}

}  // namespace
