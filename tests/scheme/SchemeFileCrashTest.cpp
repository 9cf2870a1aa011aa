#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <random>

#include "client/StdFile.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/SchemeFiles.h"
#include "module/core/StringUtil.h"
#include "tests/support/PlatformSeams.h"
#include "tests/support/SelfProcess.h"

namespace {

using DM::AdvancedSolutions;
using DM::CAdvancedRequestParam;

// Large enough that a save takes a while (its text is built by the batched writer); two
// variants, so a file is either the old content or the new. Built the same in every
// process.
AdvancedSolutions largeSchemes(int variant)
{
    AdvancedSolutions s;
    for (int scheme = 0; scheme < 4; ++scheme) {
        for (int rule = 0; rule < 8; ++rule) {
            CAdvancedRequestParam r;
            r.dataType = static_cast<DM::EAdvancedDataType>(rule % 8);
            r.dateRangeType = rule;
            r.startTime = variant * 1000 + rule;
            for (const char* market : {"SH", "SZ"}) {
                QSet<QString>& codes = r.marketList[QString::fromLatin1(market)];
                for (int i = 0; i < 3000; ++i)
                    codes.insert(QString::number(600000 + i * 7 + variant));
            }
            s[QStringLiteral("方案%1").arg(scheme)].insert(r.getKey(), r);
        }
    }
    return s;
}

// The child's part: saves the two variants in turn until it is killed.
void saveUntilKilled(const std::string& path)
{
    const AdvancedSolutions variants[] = {largeSchemes(0), largeSchemes(1)};
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i)
        DM::saveSolutionsFile(path, variants[i % 2]);
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A save killed at any moment leaves the old file or the new one, whole, and the next load
// clears what the killed save left.
TEST(SchemeFileCrash, KilledSavesLeaveAWholeFileAndNoLeftoverAfterTheNextLoad)
{
#if defined(__SANITIZE_THREAD__)
    // Each child would spend most of its life starting up; the saver's threads are checked
    // by the save tests that run in one process.
    GTEST_SKIP() << "kills of child processes are not run under ThreadSanitizer";
#endif
    if (test::selfRole() == QLatin1String("saver")) {
        saveUntilKilled(qEnvironmentVariable("MD_TEST_FILE").toStdString());
        return;
    }
    test::ScopedConfigDirs dirs;
    const QString file = dirs.configDir() + QDir::separator() + DM::kAdvancedSupplementSolutionFile;
    const std::string path = DM::qsToS(file);
    const std::string texts[] = {DM::writeSolutionsText(largeSchemes(0)),
                                 DM::writeSolutionsText(largeSchemes(1))};

    // Kills land anywhere within about two saves after the child is ready.
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(DM::saveSolutionsFile(path, largeSchemes(0)));
    const int window = static_cast<int>(2 * timer.elapsed()) + 5;

    std::mt19937 random(20240315);
    constexpr int kKills = 60;
    int leftoversSeen = 0;
    int kill = 0;
    // Until some kill has caught a save with its temporary file open (or this proved
    // little), within a bound.
    for (; kill < kKills || (leftoversSeen == 0 && kill < 4 * kKills); ++kill) {
        const ::testing::ScopedTrace trace(__FILE__, __LINE__, "kill " + std::to_string(kill));
        const auto child = test::startSelf(QStringLiteral("saver"), {"MD_TEST_FILE=" + file});
        ASSERT_TRUE(child->waitForStarted(30000));
        QByteArray said;
        while (!said.contains("ready\n") && child->waitForReadyRead(30000))
            said += child->readAll();
        ASSERT_TRUE(said.contains("ready\n")) << said.toStdString();
        QThread::msleep(std::uniform_int_distribution<int>(0, window)(random));
        child->kill();
        ASSERT_TRUE(child->waitForFinished(30000));

        std::string now;
        ASSERT_TRUE(DM::stdReadFile(path, now));
        EXPECT_TRUE(now == texts[0] || now == texts[1]) << now.size() << " bytes";
        AdvancedSolutions parsed;
        EXPECT_EQ(DM::readSolutionsText(now, parsed), 0);

        leftoversSeen += entries(dirs.configDir()).size() - 1;
        const DM::CAdvancedSupplementManager engine;
        EXPECT_EQ(entries(dirs.configDir()), QStringList{DM::kAdvancedSupplementSolutionFile});
    }
    EXPECT_GT(leftoversSeen, 0);
    std::printf("%d kills, %d left a temporary file, window %d ms\n", kill, leftoversSeen, window);
}

}  // namespace
