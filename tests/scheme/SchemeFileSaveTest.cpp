#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>

#include "bson/bson.h"
#include "client/StdFile.h"
#include "module/core/SchemeFiles.h"
#include "module/core/StringUtil.h"

namespace {

using DM::AdvancedSolutions;
using DM::CAdvancedRequestParam;

// The text of one string as the generic JSON writer writes it: UTF-8, then escaped.
std::string quoted(const QString& text)
{
    const std::string utf8 = DM::qsToS(text);
    std::string out = "\"";
    bson::JsonWriter::escape(out, utf8.data(), utf8.size());
    return out + "\"";
}

// The scheme line of one default rule whose only market "SH" holds `codes`, its array
// in ascending order of the codes.
std::string lineWithCodes(const QSet<QString>& codes)
{
    std::string array = "[]";
    if (!codes.isEmpty()) {
        array = "[ ";
        bool first = true;
        QStringList sorted = codes.values();
        std::sort(sorted.begin(), sorted.end());
        for (const QString& code : sorted) {
            if (!first)
                array += ", ";
            first = false;
            array += quoted(code);
        }
        array += " ]";
    }
    return "{ \"name\" : \"s\", \"datas\" : [ { \"key\" : \"K线数据(日线数据)\", \"datatype\" : 0, "
           "\"daterangetype\" : 6, \"period\" : 86400000, \"metaid\" : 3001, \"starttime\" : 0, "
           "\"endtime\" : 0, \"tableId\" : [], \"SH\" : " +
           array + ", \"marketlist\" : [ \"SH\" ], \"markets\" : [], \"secotrs\" : [] } ] }";
}

AdvancedSolutions schemeWithCodes(const QSet<QString>& codes)
{
    CAdvancedRequestParam r;
    r.marketList[QStringLiteral("SH")] = codes;
    AdvancedSolutions s;
    s[QStringLiteral("s")].insert(r.getKey(), r);
    return s;
}

// Codes are copied byte for byte when every character is plain ASCII; anything else takes
// the escaping path. Every length up to past the fast path's buffer, with a character that
// must not be copied at every position, must come out as the generic writer writes it.
TEST(SchemeFilesCodes, EveryLengthAndPositionOfAnOddCharacter)
{
    const QChar odd[] = {QLatin1Char('"'), QLatin1Char('\\'), QLatin1Char('\t'), QChar(0x01),
                         QChar(0x1F),      QChar(0x7F),       QChar(0xE9),       QChar(0x4E2D),
                         QChar(0xD83D),    QChar(0x0000),     QChar(0x20),       QLatin1Char('~')};
    for (int length = 0; length <= 40; ++length) {
        const QString plain(length, QLatin1Char('7'));
        EXPECT_EQ(DM::writeSolutionsText(schemeWithCodes({plain})), lineWithCodes({plain}))
            << length;
        for (int at = 0; at < length; ++at) {
            for (QChar c : odd) {
                QString code = plain;
                code[at] = c;
                EXPECT_EQ(DM::writeSolutionsText(schemeWithCodes({code})), lineWithCodes({code}))
                    << "length " << length << " at " << at << " char " << c.unicode();
            }
        }
    }
    // Long texts (beyond the plain fast path) and surrogate pairs.
    const QString longPlain(300, QLatin1Char('x'));
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const QString& code : {longPlain, longPlain + QLatin1Char('"'), pair, pair + pair})
        EXPECT_EQ(DM::writeSolutionsText(schemeWithCodes({code})), lineWithCodes({code}));
}

// Enough codes to fill the writer's stack buffer many times, odd ones in between.
TEST(SchemeFilesCodes, ALargeSetOfMixedCodes)
{
    QSet<QString> codes;
    for (int i = 0; i < 5000; ++i) {
        QString code = QString::number(i * 7919);
        if (i % 13 == 0)
            code += QStringLiteral("股");
        if (i % 29 == 0)
            code += QLatin1Char('"');
        if (i % 31 == 0)
            code = QString(60 + i % 9, QLatin1Char('a'));
        codes.insert(code);
    }
    EXPECT_EQ(DM::writeSolutionsText(schemeWithCodes(codes)), lineWithCodes(codes));

    // The same codes held in a set of another capacity, inserted the other way round, iterate
    // in another order; the text is the same.
    QSet<QString> other;
    other.reserve(4 * codes.size());
    QStringList reversed = codes.values();
    std::reverse(reversed.begin(), reversed.end());
    for (const QString& code : reversed)
        other.insert(code);
    ASSERT_NE(other.values(), codes.values());
    EXPECT_EQ(DM::writeSolutionsText(schemeWithCodes(other)),
              DM::writeSolutionsText(schemeWithCodes(codes)));
}

// A file's codes recur across rules and schemes: they are read into one shared string each,
// which keeps a large file's memory to a fraction. The values are what was written.
TEST(SchemeFilesRead, SharesOneStringPerDistinctCode)
{
    const QString longCode(100, QLatin1Char('9'));
    AdvancedSolutions written;
    for (const char* scheme : {"a", "b"}) {
        for (int type : {0, 1}) {
            CAdvancedRequestParam r;
            r.dataType = static_cast<DM::EAdvancedDataType>(type);
            r.marketList[QStringLiteral("SH")] = {QStringLiteral("600000"), longCode,
                                                  QStringLiteral("股票")};
            r.marketList[QStringLiteral("SZ")] = {QStringLiteral("600000")};
            written[QString::fromLatin1(scheme)].insert(r.getKey(), r);
        }
    }
    AdvancedSolutions back;
    EXPECT_EQ(DM::readSolutionsText(DM::writeSolutionsText(written), back), 0);
    ASSERT_EQ(back.keys(), written.keys());
    std::vector<const QChar*> shared;
    for (const QString& scheme : written.keys()) {
        ASSERT_EQ(back[scheme].keys(), written[scheme].keys());
        for (const CAdvancedRequestParam& r : back[scheme]) {
            EXPECT_EQ(r.marketList, written[scheme].first().marketList);
            for (const QSet<QString>& set : r.marketList)
                shared.push_back(set.constFind(QStringLiteral("600000"))->constData());
        }
    }
    ASSERT_EQ(shared.size(), 8u);
    for (const QChar* p : shared)
        EXPECT_EQ(p, shared.front());
}

// --- saving straight into the file

// A scheme collection whose text spans several batches and pieces, so that the saver
// builds it on several threads and writes it from its own.
AdvancedSolutions largeSchemes()
{
    AdvancedSolutions s;
    for (int scheme = 0; scheme < 48; ++scheme) {
        for (int type : {0, 7}) {
            CAdvancedRequestParam r;
            r.dataType = static_cast<DM::EAdvancedDataType>(type);
            r.startTime = 1262275200000 + scheme;
            QSet<QString>& sh = r.marketList[QStringLiteral("SH")];
            QSet<QString>& sz = r.marketList[QStringLiteral("SZ")];
            for (int c = 0; c < 1000; ++c) {
                sh.insert(QString::number(600000 + scheme * 7 + c * 3));
                sz.insert(QStringLiteral("%1").arg(c * 5 + type, 6, 10, QLatin1Char('0')));
            }
            sh.insert(QStringLiteral("股票"));
            sz.insert(QStringLiteral("a\"b"));
            s[QStringLiteral("方案%1").arg(scheme)].insert(r.getKey(), r);
        }
    }
    s[QStringLiteral("空")];
    return s;
}

class SchemeFileSaveAsync : public ::testing::Test
{
protected:
    std::string path(const char* name) const { return DM::qsToS(m_dir.path()) + "/" + name; }
    std::string contents(const std::string& p) const
    {
        std::string text;
        DM::stdReadFile(p, text);
        return text;
    }
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(SchemeFileSaveAsync, WritesTheSameBytesAsTheText)
{
    const AdvancedSolutions one = schemeWithCodes({QStringLiteral("600000")});
    const AdvancedSolutions large = largeSchemes();
    const std::string p = path("schemes.txt");
    for (const AdvancedSolutions* s : {&large, &one, &large}) {
        ASSERT_TRUE(DM::saveSolutionsFile(p, *s));
        EXPECT_EQ(contents(p), DM::writeSolutionsText(*s));
    }
    EXPECT_GT(contents(p).size(), 1024u * 1024);  // several batches

    DM::CStartUpFlags flags;
    flags.downloaded = {{0, true}, {7, false}};
    flags.earnedOn = {{0, QDate(2024, 3, 14)}};
    const std::string q = path("startup.txt");
    ASSERT_TRUE(DM::saveStartUpFile(q, large, flags, QDate(2024, 3, 15)));
    EXPECT_EQ(contents(q), DM::writeStartUpText(large, flags, QDate(2024, 3, 15)));

    // No schemes: a file of zero bytes.
    ASSERT_TRUE(DM::saveSolutionsFile(p, {}));
    EXPECT_EQ(contents(p), "");
    EXPECT_EQ(entries(), (QStringList{"schemes.txt", "startup.txt"}));  // no temporary left
}

// The disk fills up half-way (here the file-size limit): the old file stays whole.
TEST_F(SchemeFileSaveAsync, AFailedWriteLeavesTheOldFile)
{
    const std::string p = path("schemes.txt");
    AdvancedSolutions old;
    old[QStringLiteral("old")];
    ASSERT_TRUE(DM::saveSolutionsFile(p, old));
    const AdvancedSolutions large = largeSchemes();

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 300 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = DM::saveSolutionsFile(p, large);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(contents(p), "{ \"name\" : \"old\", \"datas\" : [] }");
    EXPECT_EQ(entries(), QStringList{"schemes.txt"});
    EXPECT_FALSE(DM::saveSolutionsFile(path("missing/schemes.txt"), large));
    EXPECT_FALSE(DM::saveSolutionsFile(DM::qsToS(m_dir.path()), old));
}

}  // namespace
