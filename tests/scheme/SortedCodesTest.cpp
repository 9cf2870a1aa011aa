/*
 * Compares two ways of sorting the same set of codes: through the precomputed keys of
 * DM::sortCodes and through QString's own comparison, which serves as the reference. The cases aim
 * at places where a short key could lose information, such as length, zero characters and
 * characters wider than a byte. A large generated set then mixes these features.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "module/core/SortedCodes.h"

namespace {

// The sorted entries refer to their strings by pointer, so the texts are copied out while the set
// is still in scope.
QStringList sortedByKeys(const QSet<QString>& set)
{
    std::vector<DM::CSortedCode> sorted;
    DM::sortCodes(set, sorted);
    QStringList out;
    for (const DM::CSortedCode& code : sorted)
        out.push_back(*code.text);
    return out;
}

// QString's operator< compares UTF-16 code units without regard to locale, and this is the order
// to be matched.
QStringList sortedWhole(const QSet<QString>& set)
{
    QStringList out = set.values();
    std::sort(out.begin(), out.end());
    return out;
}

// Builds a string from raw code units, so it can hold zero characters and lone surrogates that a
// plain literal can't express safely.
QString units(std::initializer_list<ushort> list)
{
    QString s;
    for (ushort u : list)
        s.append(QChar(u));
    return s;
}

// The keys hold the first seven characters when each fits in a byte: every way two codes can
// differ around that edge must still come out in QString's own order.
TEST(SortedCodes, OrdersAsQStringDoes)
{
    const QChar zero(0);
    // Seven zero characters, nine of them and the empty string differ only in length. A character
    // written as a surrogate pair sorts below 0xE000 by code unit, though its code point is
    // higher.
    const struct
    {
        const char* what;
        QSet<QString> codes;
    } cases[] = {
        {"prefixes", {"6", "60", "600", "6000", "60000", "600000", "6000000", "60000000"}},
        {"trailing zero characters",
         {"a", QString("a") + zero, QString("a") + zero + zero, QString(7, zero), QString(9, zero),
          QString()}},
        {"alike past seven characters",
         {"10002345", "10002344", "1000234", "100023", "10002345a", "1000234" + QString(zero)}},
        {"Latin-1 and wider characters in the key",
         {units({0xFF}), units({0x100}), units({0x7F}), units({0x80}), units({'a', 0x4E2D}),
          units({'a', 0xFF}), QStringLiteral("股票"), QStringLiteral("股"), "a", units({'a', 0xFF, 'z'}),
          units({'a', 0x100, 'a'}), units({'a', 0xFE, 'z'}), units({'a', 0xFF, 0})}},
        {"a wide character past the key",
         {units({'a', 'a', 'a', 'a', 'a', 'a', 'a', 0x4E2D}),
          units({'a', 'a', 'a', 'a', 'a', 'a', 'a', 0x41}), "aaaaaaa", "aaaaaab"}},
        {"surrogates and the top unit",
         {QString::fromUtf8("\xF0\x9F\x98\x80"), units({0xFFFF}), units({0xE000}), units({0xD7FF}),
          "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedByKeys(c.codes), sortedWhole(c.codes)) << c.what;
}

TEST(SortedCodes, ALargeMixedSetAndTheEmptySet)
{
    QSet<QString> codes;
    for (int i = 0; i < 20000; ++i) {
        // The largest product is 19999 * 7919 = 158372081, which fits in an int.
        QString code = QString::number(i * 7919 % 100003);
        // The steps below overlap: i = 0 takes all four and becomes nine zeros with 0xE9 before
        // them and 0x4E2D and a zero character after them. Padding to nine characters pushes the
        // end of a code past the seven that a key holds.
        if (i % 7 == 0)
            code = code.leftJustified(9, QLatin1Char('0'));
        if (i % 11 == 0)
            code += QChar(0x4E2D + i % 3);
        if (i % 13 == 0)
            code.prepend(QChar(0xE9));
        if (i % 17 == 0)
            code += QChar(0);
        codes.insert(code);
    }
    EXPECT_EQ(sortedByKeys(codes), sortedWhole(codes));
    EXPECT_TRUE(sortedByKeys({}).isEmpty());
}

}  // namespace
