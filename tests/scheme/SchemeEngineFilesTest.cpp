/*
 * Runs the scheme engine on real files in a configuration folder of the test's own and checks what
 * it loads, saves, logs and backs up. Constructing an engine reads the files and saveData() writes
 * its maps back, so a test places its files first, then builds the engine, then edits the maps and
 * saves. Scoped objects fix the clock, the instruments and the trade dates, which makes date
 * stamps and resolved codes predictable. A log capture sees only what happens after it is made, so
 * its place relative to the engine decides whether load messages count.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "client/SHMStockListCache.h"
#include "client/StdFile.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/FileBackups.h"
#include "module/core/MDLog.h"
#include "module/core/SchemeFiles.h"
#include "module/core/StringUtil.h"
#include "tests/support/AdvancedSupplementManagerProbe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlatformSeams.h"

namespace {

using DM::CAdvancedRequestParam;

// An engine of the test's own, made outside the singleton: it reads the files at once.
using Engine = DM::CAdvancedSupplementManager;

// Gives access to engine state and steps that the tests do not call on the engine itself. The
// probe is handed the engine's address, so use it only while the engine lives.
DM::CAdvancedSupplementManagerProbe reach(Engine& engine)
{
    return DM::CAdvancedSupplementManagerProbe(&engine);
}

// QDateTime takes the date and time as local time, so the hour given here is the local hour in
// whatever zone the tests run.
qint64 at(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}

// Folder, clock and instruments are members, so they are in place before a test body can construct
// an engine and outlast every engine the body makes.
class SchemeEngineFiles : public ::testing::Test
{
protected:
    QString path(const QString& name) const
    {
        return m_dirs.configDir() + QDir::separator() + name;
    }

    // Binary mode keeps line ends as given, which the byte comparisons rely on. A failed ASSERT
    // returns from this helper only; the calling test goes on.
    void write(const QString& name, std::string text)
    {
        ASSERT_TRUE(DM::stdWriteFile(DM::qsToS(path(name)), text, "wb"));
    }

    // A failed read is not reported, so a test that must tell an absent file from an empty one
    // asks exists() as well.
    std::string contents(const QString& name) const
    {
        std::string text;
        DM::stdReadFile(DM::qsToS(path(name)), text);
        return text;
    }

    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    test::ScopedConfigDirs m_dirs;
    // This moment appears again as the stamp 20240315-100000 in backup names and as the date
    // passed to the start-up writer.
    test::ScopedClock m_clock{at(2024, 3, 15, 10, 0)};
    // One stock and one index in SH: in the tests below 股票 resolves to 600000 and 指数 to 000001.
    test::ScopedInstruments m_instruments{
        {test::instrument("SH", "600000", 100003), test::instrument("SH", "000001", 100005)}};
};

// A scheme without rules. A schemes file holds one such object per line.
const std::string kScheme = "{ \"name\" : \"mine\", \"datas\" : [] }";
const std::string kDefault = "{ \"name\" : \"默认方案\", \"datas\" : [] }";

TEST_F(SchemeEngineFiles, NoFilesLeaveEverythingEmptyAndQuiet)
{
    // Made before the engine, because loading happens in the engine's constructor.
    test::LogCapture log;
    Engine engine;
    EXPECT_TRUE(engine.m_solutions.isEmpty());
    EXPECT_TRUE(engine.m_timeDownloadSettings.isEmpty());
    EXPECT_TRUE(engine.m_startUpSolutions.isEmpty());
    EXPECT_TRUE(reach(engine).startUpQueue().isEmpty());
    EXPECT_TRUE(log.lines().empty());
}

// The default file is used when the schemes file is absent or empty. Once that file has a scheme,
// the defaults are not mixed in.
TEST_F(SchemeEngineFiles, FallsBackToTheDefaultSchemesOnlyWithoutText)
{
    write(DM::kAdvancedSupplementDefaultSolutionFile, kDefault);
    {
        Engine engine;
        EXPECT_EQ(engine.m_solutions.keys(), QList<QString>{"默认方案"});
    }
    write(DM::kAdvancedSupplementSolutionFile, kScheme);
    {
        Engine engine;
        EXPECT_EQ(engine.m_solutions.keys(), QList<QString>{"mine"});
    }
    // A save without schemes leaves a zero-byte file, and the defaults come back.
    {
        Engine engine;
        engine.m_solutions.clear();
        engine.saveData();
        EXPECT_TRUE(exists(DM::kAdvancedSupplementSolutionFile));
        EXPECT_EQ(contents(DM::kAdvancedSupplementSolutionFile), "");
    }
    Engine engine;
    EXPECT_EQ(engine.m_solutions.keys(), QList<QString>{"默认方案"});
    EXPECT_EQ(contents(DM::kAdvancedSupplementDefaultSolutionFile), kDefault);  // never written
}

TEST_F(SchemeEngineFiles, SaveDataWritesAllThreeFiles)
{
    Engine engine;
    CAdvancedRequestParam r;
    r.marketList[QStringLiteral("SH")].insert(QStringLiteral("股票"));
    engine.m_solutions[QStringLiteral("默认方案")].insert(r.getKey(), r);
    engine.m_startUpSolutions[QStringLiteral("默认方案")].insert(r.getKey(), r);
    engine.saveData();
    // The expected texts come from the writers themselves, so these checks show that each map
    // reaches its own file, not what the format looks like.
    EXPECT_EQ(contents(DM::kAdvancedSupplementSolutionFile),
              DM::writeSolutionsText(engine.m_solutions));
    EXPECT_EQ(contents(DM::kAdvancedDefaultStartUpDownloadFile),
              DM::writeStartUpText(engine.m_startUpSolutions, {}, QDate(2024, 3, 15)));
    // Empty settings leave the settings file as it was (here: absent).
    EXPECT_FALSE(exists(DM::kAdvancedSupplementSolutionTimeDownloadFile));

    // Placed on disk after the engine has loaded, so the engine knows nothing of it. An empty
    // settings map must not wipe it, unlike an empty schemes map, which empties its file.
    write(DM::kAdvancedSupplementSolutionTimeDownloadFile, "{ \"time\" : \"09:30\" }");
    engine.m_timeDownloadSettings.clear();
    engine.saveData();
    EXPECT_EQ(contents(DM::kAdvancedSupplementSolutionTimeDownloadFile),
              "{ \"time\" : \"09:30\" }");
    // One entry is enough for the file to be replaced. The old time entry disappears, as the map
    // is written whole and not merged with the text on disk.
    engine.m_timeDownloadSettings[QStringLiteral("timeDownload")] = QStringLiteral("1");
    engine.saveData();
    EXPECT_EQ(contents(DM::kAdvancedSupplementSolutionTimeDownloadFile),
              "{ \"timeDownload\" : \"1\" }");
}

TEST_F(SchemeEngineFiles, AFailedWriteIsLoggedAndKeepsTheMaps)
{
    Engine engine;
    // operator[] alone adds an empty scheme under this name.
    engine.m_solutions[QStringLiteral("s")];
    // A folder in place of the file: the write cannot replace it.
    ASSERT_TRUE(QDir(m_dirs.configDir()).mkdir(DM::kAdvancedSupplementSolutionFile));
    test::LogCapture log;
    engine.saveData();
    // Comparing the whole list also proves that the other two files logged no error.
    EXPECT_EQ(log.messages(DM::kLogError),
              std::vector<std::string>{"[CAdvancedSupplementManager] write file error, path:" +
                                       DM::qsToS(path(DM::kAdvancedSupplementSolutionFile)) +
                                       ", reason:is a folder"});
    EXPECT_EQ(engine.m_solutions.keys(), QList<QString>{"s"});
    // The other files were still written.
    EXPECT_TRUE(exists(DM::kAdvancedDefaultStartUpDownloadFile));
}

// Setting values must be strings: the number 1 for timeDownload is logged as an error and gives no
// setting, while the text "1" loads. An empty file means no settings and is no error.
TEST_F(SchemeEngineFiles, SettingsFileCases)
{
    struct Case
    {
        std::string text;
        QMap<QString, QString> settings;
        size_t errors;
    };
    const Case cases[] = {
        {"", {}, 0},
        {"{ \"timeDownload\" : 1 }", {}, 1},
        {"{ \"time\" : \"09:30\" }", {{"time", "09:30"}}, 0},
        {"{ \"timeDownload\" : \"1\", \"time\" : \"15:05\", \"autoClosing\" : \"0\", "
         "\"solutionName\" : \"默认方案\" }",
         {{"timeDownload", "1"},
          {"time", "15:05"},
          {"autoClosing", "0"},
          {"solutionName", "默认方案"}},
         0},
    };
    // Each case overwrites the file and builds a new engine, since the file is read at
    // construction. The log is opened in between to catch the load errors but not those of the
    // case before.
    for (const auto& c : cases) {
        write(DM::kAdvancedSupplementSolutionTimeDownloadFile, c.text);
        test::LogCapture log;
        Engine engine;
        EXPECT_EQ(engine.m_timeDownloadSettings, c.settings) << c.text;
        EXPECT_EQ(log.messages(DM::kLogError).size(), c.errors) << c.text;
    }
}

TEST_F(SchemeEngineFiles, ParseFailuresAreLoggedOncePerLine)
{
    write(DM::kAdvancedSupplementSolutionFile,
          "{ \"name\" : \"a\", \"datas\" : [] }\nnot json\n{ \"name\" : \"c\", \"datas\" : [] }");
    test::LogCapture log;
    Engine engine;
    // Lines are parsed one by one, so the broken middle line costs only itself and the scheme
    // after it still loads.
    EXPECT_EQ(engine.m_solutions.keys(), (QList<QString>{"a", "c"}));
    EXPECT_EQ(
        log.messages(DM::kLogError),
        std::vector<std::string>{"[CAdvancedSupplementManager] parser json error, param:not json"});
}

// A file that did not load whole keeps its bytes: before the first save replaces it, its
// text as read goes to a dated backup beside it, once, and the log says where.
TEST_F(SchemeEngineFiles, AFileThatDidNotLoadWholeIsKeptBeforeTheFirstSave)
{
    struct Case
    {
        QString file;
        std::string text;
    };
    // Each text fails in its own way: a scheme cut off inside a rule, a byte that never occurs in
    // valid UTF-8, a line that is not JSON, and a number where a setting needs a string.
    const Case cases[] = {
        {DM::kAdvancedSupplementSolutionFile,
         kScheme + "\n{ \"name\" : \"cut\", \"datas\" : [ { \"datatype\" : 0, \"dater"},
        {DM::kAdvancedSupplementSolutionFile, std::string("{ \"name\" : \"a\xff\", \"datas\" : [] }")},
        {DM::kAdvancedDefaultStartUpDownloadFile, kScheme + "\nnot json\n"},
        {DM::kAdvancedSupplementSolutionTimeDownloadFile,
         "{ \"time\" : \"09:30\", \"timeDownload\" : 1 }"},
    };
    for (const Case& c : cases) {
        const ::testing::ScopedTrace trace(__FILE__, __LINE__, c.text);
        // A new folder for each case, so that the count of backups at the end covers this case
        // alone.
        test::ScopedConfigDirs dirs;
        const QString file = dirs.configDir() + QDir::separator() + c.file;
        std::string text = c.text;
        ASSERT_TRUE(DM::stdWriteFile(DM::qsToS(file), text, "wb"));
        // The fixture's clock, 2024-03-15 10:00:00, gives the stamp.
        const std::string backup = DM::qsToS(file) + ".20240315-100000.bak";

        Engine engine;
        // A save skips the settings file while its map is empty, so the settings case needs an
        // entry for its file to be replaced at all.
        engine.m_timeDownloadSettings[QStringLiteral("time")] = QStringLiteral("10:00");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(backup)));  // nothing written at load
        test::LogCapture log;
        engine.saveData();
        std::string kept;
        EXPECT_TRUE(DM::stdReadFile(backup, kept));
        // Compared byte for byte, so the invalid byte must survive too; a backup made from decoded
        // text could lose it.
        EXPECT_EQ(kept, c.text);
        EXPECT_EQ(log.messages(DM::kLogError),
                  std::vector<std::string>{
                      "[CAdvancedSupplementManager] file did not load whole, path:" +
                      DM::qsToS(file) + ", its text as read is kept in:" + backup});
        std::string now;
        DM::stdReadFile(DM::qsToS(file), now);
        EXPECT_NE(now, c.text);  // the save went ahead

        // The next save has nothing more to keep.
        engine.saveData();
        // The clock has not moved, so a second backup would need a numbered name such as the -2
        // form; the pattern would match that as well.
        EXPECT_EQ(QDir(dirs.configDir()).entryList({QStringLiteral("*.bak")}).size(), 1);
    }
}

TEST_F(SchemeEngineFiles, AWholeFileGetsNoBackup)
{
    write(DM::kAdvancedSupplementSolutionFile, kScheme);
    Engine engine;
    // This save replaces the file too, but the load held no text back, so there is nothing to put
    // beside it.
    engine.saveData();
    EXPECT_TRUE(QDir(m_dirs.configDir()).entryList({QStringLiteral("*.bak")}).isEmpty());
}

// A backup that cannot be written stops the save: the file stays for the next try.
TEST(SchemeFileBackups, ABackupThatFailsKeepsTheTextForTheNextTry)
{
    QTemporaryDir dir;
    // The parent folder does not exist yet, so a backup beside this path fails with ENOENT until
    // the folder is made further down.
    const std::string path = DM::qsToS(dir.path()) + "/missing/schemes.txt";
    DM::CFileBackups backups;
    std::string reason;
    EXPECT_TRUE(backups.beforeReplace(path, QDateTime(), &reason));  // nothing held
    // keep() only holds the text. beforeReplace() writes it out, and its result tells the caller
    // whether the file may now be replaced.
    backups.keep(path, "bytes");
    const QDateTime at(QDate(2024, 3, 15), QTime(10, 0));
    EXPECT_FALSE(backups.beforeReplace(path, at, &reason));
    EXPECT_NE(reason.find(std::strerror(ENOENT)), std::string::npos) << reason;
    // The text is let go only once it is on disk; dropping it after a failed try would let the
    // next save replace the file with no copy kept.
    EXPECT_TRUE(backups.pending(path));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("missing")));
    // Takes the name the backup would get at this second, so the new one must move on to the -2
    // name and leave the older one unchanged.
    std::string taken = "older backup";
    ASSERT_TRUE(DM::stdWriteFile(path + ".20240315-100000.bak", taken, "wb"));
    EXPECT_TRUE(backups.beforeReplace(path, at, &reason));
    std::string kept;
    EXPECT_TRUE(DM::stdReadFile(path + ".20240315-100000-2.bak", kept));
    EXPECT_EQ(kept, "bytes");
    EXPECT_TRUE(DM::stdReadFile(path + ".20240315-100000.bak", kept));
    EXPECT_EQ(kept, "older backup");
    EXPECT_FALSE(backups.pending(path));
}

// Temporaries that a killed save left are gone after the next load; other files stay.
TEST_F(SchemeEngineFiles, LoadingClearsLeftoversOfInterruptedSaves)
{
    write(DM::kAdvancedSupplementSolutionFile, kScheme);
    // A leftover is the name of one of the engine's own files, then .tmp and six more characters.
    const QStringList leftovers = {DM::kAdvancedSupplementSolutionFile + ".tmpAb12Cd",
                                   DM::kAdvancedDefaultStartUpDownloadFile + ".tmpXyZ789",
                                   DM::kAdvancedSupplementSolutionTimeDownloadFile + ".tmp000000"};
    // Near misses: the first has the suffix but belongs to another file, the second has the right
    // file but nothing after .tmp.
    const QStringList others = {QStringLiteral("notes.txt.tmpAb12Cd"),
                                DM::kAdvancedSupplementSolutionFile + ".tmp"};
    for (const QString& name : leftovers + others)
        write(name, "partial");
    Engine engine;
    for (const QString& name : leftovers)
        EXPECT_FALSE(exists(name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(exists(name)) << name.toStdString();
    EXPECT_EQ(engine.m_solutions.keys(), QList<QString>{"mine"});
}

// A flag is stored with the day it was earned and counts only while that day is today.
// downloadedToday() is keyed by data type, here 9.
TEST_F(SchemeEngineFiles, StartUpFlagsAcrossDates)
{
    write(DM::kAdvancedDefaultStartUpDownloadFile,
          "{ \"name\" : \"默认方案\", \"datas\" : [ { \"datatype\" : 9, \"daterangetype\" : 0, "
          "\"marketlist\" : [ \"SH\" ], \"SH\" : [ \"股票\" ], \"isdownloaded\" : true, "
          "\"date\" : \"2024-03-15\" } ] }");
    {
        Engine engine;
        EXPECT_EQ(reach(engine).downloadedToday(), (QMap<int, bool>{{9, true}}));
        ASSERT_EQ(reach(engine).startUpQueue().size(), 1);
        // Start-up rules reach the engine with their codes.
        EXPECT_EQ(reach(engine).startUpQueue()[0].requestCodes,
                  (QMap<QString, QSet<QString>>{{"SH", {QStringLiteral("600000")}}}));
        // The resolved codes go to requestCodes, so the rule still says 股票 and can be resolved
        // anew when the instruments change.
        EXPECT_EQ(reach(engine).startUpQueue()[0].marketList.value(QStringLiteral("SH")),
                  QSet<QString>{QStringLiteral("股票")});

        // Saved after midnight: the flag keeps the day it was earned...
        test::ScopedClock nextDay(at(2024, 3, 16, 0, 5));
        // The engine loaded on the 15th and saves on the 16th. Stamping the flag with the day of
        // the save would make it count on a day when nothing was downloaded.
        engine.saveStartUpDownloadData();
        EXPECT_NE(contents(DM::kAdvancedDefaultStartUpDownloadFile)
                      .find("\"isdownloaded\" : true, \"date\" : \"2024-03-15\""),
                  std::string::npos);
        // ...so on that later day nothing counts as downloaded.
        Engine later;
        EXPECT_EQ(reach(later).downloadedToday(), (QMap<int, bool>{{9, false}}));
    }
    {
        // The same file read on a later day.
        test::ScopedClock nextDay(at(2024, 3, 16, 9, 0));
        write(DM::kAdvancedDefaultStartUpDownloadFile,
              "{ \"name\" : \"s\", \"datas\" : [ { \"datatype\" : 9, \"daterangetype\" : 0, "
              "\"isdownloaded\" : true, \"date\" : \"2024-03-15\" } ] }");
        Engine engine;
        // The type keeps its entry, now false, rather than vanishing from the map.
        EXPECT_EQ(reach(engine).downloadedToday(), (QMap<int, bool>{{9, false}}));
        // A flag earned now is written with today's date and read back as set.
        reach(engine).markDownloadedToday(9, true);
        engine.saveStartUpDownloadData();
        Engine again;
        // This engine also loads on the 16th, so the date just written matches today and the flag
        // holds.
        EXPECT_EQ(reach(again).downloadedToday(), (QMap<int, bool>{{9, true}}));
    }
}

TEST_F(SchemeEngineFiles, ElementsToTexts)
{
    Engine engine;
    std::vector<bson::BSONElement> items =
        bson::fromjson(std::string("{ \"a\" : [ \"x\", \"中\" ] }"))["a"].Array();
    QVector<QString> texts;
    reach(engine).bsonBeVecToVec(items, texts);
    EXPECT_EQ(texts, (QVector<QString>{"x", "中"}));
}

// Preparation and storing are separate steps: readyCodeAndTime() fills in a copy of the rule and
// returns the range to store, and applyIncrementalWriteBack() puts that range into the scheme
// later. A run that fails in between thus leaves the stored range as it was, and the next run
// covers the same days.
TEST_F(SchemeEngineFiles, RulePreparationLeavesTheStoredSchemeAlone)
{
    // The stored rule ends on the first of these dates, so there is one newer trade date to fetch.
    test::ScopedTradeDates dates({20240313, 20240314});
    Engine engine;
    CAdvancedRequestParam stored;
    stored.dateRangeType = DM::DATE_RANGE_INCREMENTAL;
    // A marker value: an incremental run starts from the old end time, so preparation must replace
    // it.
    stored.startTime = 1;
    stored.endTime = DM::tradeDateToMs(20240313);
    stored.marketList[QStringLiteral("SH")].insert(QStringLiteral("指数"));
    engine.m_solutions[QStringLiteral("s")].insert(stored.getKey(), stored);

    CAdvancedRequestParam copy = stored;
    const auto back = reach(engine).readyCodeAndTime(copy);
    // 指数 picks the index alone; the stock 600000 in the same market stays out.
    EXPECT_EQ(copy.requestCodes,
              (QMap<QString, QSet<QString>>{{"SH", {QStringLiteral("000001")}}}));
    EXPECT_EQ(copy.startTime, DM::tradeDateToMs(20240313));
    // An ASSERT, because the optional is dereferenced below.
    ASSERT_TRUE(back.has_value());
    // Nothing is stored until the run applies the write-back on success.
    EXPECT_EQ(engine.m_solutions[QStringLiteral("s")].first(), stored);

    // A write-back names its scheme; a scheme or rule that is gone gets nothing.
    reach(engine).applyIncrementalWriteBack(QStringLiteral("gone"), *back);
    DM::CIncrementalWriteBack otherRule = *back;
    otherRule.ruleKey = QStringLiteral("分笔数据(分笔数据)");
    reach(engine).applyIncrementalWriteBack(QStringLiteral("s"), otherRule);
    // Looking up the absent scheme or rule with operator[] would have created it, and these key
    // lists would show that.
    EXPECT_EQ(engine.m_solutions.keys(), QList<QString>{"s"});
    EXPECT_EQ(engine.m_solutions[QStringLiteral("s")].keys(), QList<QString>{stored.getKey()});
    EXPECT_EQ(engine.m_solutions[QStringLiteral("s")].first(), stored);

    reach(engine).applyIncrementalWriteBack(QStringLiteral("s"), *back);
    const CAdvancedRequestParam updated = engine.m_solutions[QStringLiteral("s")].first();
    // The stored range has moved on by one step: it starts where the old one ended, on the 13th,
    // and ends at the latest trade date, the 14th.
    EXPECT_EQ(updated.startTime, DM::tradeDateToMs(20240313));
    EXPECT_EQ(updated.endTime, DM::tradeDateToMs(20240314));

    // A structured-fund rule keeps its codes as they came.
    CAdvancedRequestParam fund;
    fund.dataType = DM::ADVANCED_DATA_STRUCTURED_FUND;
    // Adds SH with an empty set, which means the whole market, yet no codes are resolved for this
    // data type.
    fund.marketList[QStringLiteral("SH")];
    reach(engine).readyCodeAndTime(fund);
    EXPECT_TRUE(fund.requestCodes.isEmpty());
}

}  // namespace
