/*
 * Checks how a stock list text is split into codes and how an ini file of such lists becomes one
 * entry per market.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "module/CSuppleDataDialog/core/HistoryContracts.h"

namespace {

// Blanks go from inside a part as well, so "rb 2109" becomes "rb2109".
TEST(SplitStockListTest, BlanksAndEmptyPartsGo)
{
    EXPECT_EQ(DM::splitStockList(QStringLiteral(" rb2105, rb 2109 ,,\t\nag2112,")),
              QStringList({"rb2105", "rb2109", "ag2112"}));
    EXPECT_TRUE(DM::splitStockList(QStringLiteral(" , ,")).isEmpty());
    EXPECT_TRUE(DM::splitStockList(QString()).isEmpty());
}

// A section without codes is dropped, whether its list holds only separators (DCE) or the key is
// absent (CZCE), so four sections give two. A missing file gives an empty result.
TEST(HistoryContractsFileTest, SectionsInFileOrderUpperCased)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("HistoryContracts.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[shfe]\r\nstocklist=rb2105, rb2109\r\n"
        "[DCE]\r\nstocklist= , ,\r\n"
        "[CZCE]\r\nother=1\r\n"
        "[cffex]\r\nstocklist=IF2106\r\n");
    f.close();
    const std::vector<DM::CHistoryContractSection> s = DM::readHistoryContracts(path);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].market, "SHFE");
    EXPECT_EQ(s[0].codes, (std::vector<std::string>{"rb2105", "rb2109"}));
    EXPECT_EQ(s[1].market, "CFFEX");
    EXPECT_EQ(s[1].codes, (std::vector<std::string>{"IF2106"}));
    EXPECT_TRUE(DM::readHistoryContracts(dir.filePath(QStringLiteral("missing.ini"))).empty());
}

}  // namespace
