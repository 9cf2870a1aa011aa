/*
 * Writes small fund files, reads them back as lines and as funds, and then checks how chosen funds
 * are turned into code lists by market. Loading depends on the line reader's clean-up of quotes
 * and line ends, and the key made from a row's first two fields is what a later choice names.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include "module/core/StructuredFundFile.h"

namespace {

class StructuredFundFileTest : public ::testing::Test
{
protected:
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The file is UTF-8 whatever the locale says.
        savedCodec = QTextCodec::codecForLocale();
        // In Latin-1 each byte becomes a character of its own, so a reader that relied on the
        // locale would garble the Chinese name and miss its key.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    }
    // The locale codec belongs to the whole process; left changed, it would reach the tests that
    // run later.
    void TearDown() override { QTextCodec::setCodecForLocale(savedCodec); }

    // The file object closes on return, which flushes the bytes before the caller reads the path.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("structuredFund.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    QTextCodec* savedCodec = nullptr;
};

// Four funds remain: the header and the row of four fields drop out, and the two rows for 150009
// share a key once the stray quotes are gone.
TEST_F(StructuredFundFileTest, RowsBecomeFundsByTheirKey)
{
    const QString path = write(
        "\"id\",\"name\",\"mother\",\"a\",\"b\"\r\n"
        "\"150001\",\"\xe7\x91\x9e\xe7\xa6\x8f\",\"161001.OF\",\"150001.SZ\",\"150002.SZ\"\r\n"
        "150003,short,161003.OF,150003.SZ\r\n"               // four fields: skipped
        "150005,empties,,,\r\n"                              // five fields, some empty: kept
        "150007,long,161007.OF,150007.SZ,150008.SZ,x,y\r\n"  // seven fields: first five
        "1500\"09\",dup,old.OF,old.SZ,old.SZ\n"
        "150009,dup,new.OF,new.SZ,new.SZ\n"  // same key: the later one wins
        "\n");
    const QMap<QString, DM::CStructuredFund> funds = DM::loadStructuredFunds(path);
    ASSERT_EQ(funds.size(), 4);
    const QString ruifu = QStringLiteral("150001 瑞福");
    ASSERT_TRUE(funds.contains(ruifu));
    EXPECT_EQ(funds[ruifu].motherCode(), QStringLiteral("161001.OF"));
    EXPECT_EQ(funds[ruifu].fundBCode(), QStringLiteral("150002.SZ"));  // no carriage return
    EXPECT_EQ(funds[QStringLiteral("150005 empties")].fields,
              QStringList({"150005", "empties", "", "", ""}));
    EXPECT_EQ(funds[QStringLiteral("150007 long")].fields.size(), 5);
    EXPECT_EQ(funds[QStringLiteral("150009 dup")].motherCode(), QStringLiteral("new.OF"));
    EXPECT_FALSE(funds.contains(QStringLiteral("id name")));
}

// The byte order mark goes, doubled quotes go entirely and do not become one, and a last line
// without a line end is still read.
TEST_F(StructuredFundFileTest, LinesKeepTheHeaderAndLoseQuotesAndLineEnds)
{
    const QString path = write("\xef\xbb\xbf\"h1\",h2\r\n\"a\"\"b\",c\r\nlast");
    EXPECT_EQ(DM::readStructuredFundLines(path), QStringList({"h1,h2", "ab,c", "last"}));
}

TEST_F(StructuredFundFileTest, MissingFileGivesNothing)
{
    const QString path = dir.filePath(QStringLiteral("none.csv"));
    EXPECT_TRUE(DM::readStructuredFundLines(path).isEmpty());
    EXPECT_TRUE(DM::loadStructuredFunds(path).isEmpty());
}

DM::CStructuredFund fund(const QStringList& fields)
{
    DM::CStructuredFund f;
    f.fields = fields;
    return f;
}

// With the flag true all funds go out in key order, whatever the list adds. With false the list
// decides the order: "2 b" comes first, so 161002 precedes 161001, and its repeat adds nothing.
// "bad" and "x.y.z" do not split into two parts and are skipped, while ".SH" does and gives an
// empty code.
TEST(StructuredFundCodesTest, ChosenFundsByMarketEachCodeOnce)
{
    QMap<QString, DM::CStructuredFund> funds;
    for (const DM::CStructuredFund& f : {fund({"1", "a", "161001.OF", "150001.SZ", "150002.SZ"}),
                                         fund({"2", "b", "161002.OF", "150003.SZ", "bad"}),
                                         fund({"3", "c", "502000.SH", "x.y.z", ".SH"})})
        funds.insert(f.key(), f);

    using Codes = std::map<std::string, std::vector<std::string>>;
    // The root and a fund's own row both name fund "1 a": its codes go out once.
    EXPECT_EQ(DM::structuredFundCodes(funds, true, {"1 a", "missing"}),
              (Codes{{"OF", {"161001", "161002"}},
                     {"SH", {"502000", ""}},
                     {"SZ", {"150001", "150002", "150003"}}}));
    EXPECT_EQ(DM::structuredFundCodes(funds, false, {"2 b", "1 a", "2 b"}),
              (Codes{{"OF", {"161002", "161001"}}, {"SZ", {"150003", "150001", "150002"}}}));
    EXPECT_TRUE(DM::structuredFundCodes(funds, false, {"missing"}).empty());
    EXPECT_TRUE(DM::structuredFundCodes({}, true, {}).empty());
}

}  // namespace
