// Reading the library's reports and the service's messages, without a widget.
#include <gtest/gtest.h>

#include <QDateTime>

#include "client/TimeSeq.h"
#include "module/CSuppleDataDialog/core/MissingDataReport.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleServiceMessage.h"

namespace {

using namespace DM;
using E = ESuppleProgressEnd;

// Runs tables of raw numbers and strings through plain functions and compares what comes back. A
// report's numbers become a step with an end state, a service message becomes total, done, key and
// item, and a paused instrument becomes the number of instruments before it. The remaining tests
// cover the texts shown to the user and the JSON and time range of the missing-data report. The
// one running value is the report count, which the caller owns and passes in.
TEST(SuppleProgressReadingTest, ReportsToSteps)
{
    struct Row
    {
        int number, done, offset;
        bool stagesLeft;
        E end;
        int total, shown;
    };
    // The offset is added to both numbers: 2 of 5 after one item is shown as 3 of 6. A run ends
    // only when done equals number, so 9 of 8 is no end. Stages left turn that end from Complete
    // into NextStage.
    const Row rows[] = {
        {10, 3, 0, false, E::None, 10, 3},
        {10, 10, 0, false, E::Complete, 10, 10},
        {5, 2, 1, false, E::None, 6, 3},  // resumed after one item
        {5, 5, 1, false, E::Complete, 6, 6},
        {-1, 0, 0, false, E::Failure, 0, 0},
        {-1, 0, 4, true, E::Failure, 0, 0},  // whatever the offset
        // A capital-flow stage ends with its last item; the next one waits.
        {8, 8, 0, true, E::NextStage, 8, 8},
        {8, 7, 0, true, E::None, 8, 7},
        {8, 9, 0, true, E::None, 8, 9},
        {0, 0, 0, false, E::Complete, 0, 0},  // nothing to download
    };
    for (const Row& r : rows) {
        const CSuppleProgressStep s = readSuppleProgress(r.number, r.done, r.offset, r.stagesLeft);
        EXPECT_EQ(s.end, r.end) << r.number << "/" << r.done;
        // A failure has no meaningful totals, so the zeros in those rows are not compared.
        if (r.end != E::Failure) {
            EXPECT_EQ(s.total, r.total);
            EXPECT_EQ(s.done, r.shown);
        }
    }
}

TEST(SuppleProgressReadingTest, CountedReportsEndWithTheirInstruments)
{
    // Owned by the caller and changed by each call.
    int count = 0;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(countSuppleReport(count, 4));
    // In the library's (total, done) form the first report, done 1, is no end.
    EXPECT_EQ(shown, std::vector<int>({1, 2, 3, 4}));
    // The last call returns 4 but has already set the count back to 0, so a caller must use the
    // returned value and not read the count afterwards.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(countSuppleReport(count, 4), 1);  // a new count
    // Nothing expected: the first report ends it.
    count = 0;
    // The result 0 of 0 is the pair that readSuppleProgress takes as Complete.
    EXPECT_EQ(countSuppleReport(count, 0), 0);
    EXPECT_EQ(count, 0);
}

TEST(SuppleProgressReadingTest, Texts)
{
    // The "1" after the colon is fixed text and not the done count: 3 of 10 still reads "1...
    // 3/10".
    EXPECT_EQ(suppleProgressText(QStringLiteral("K线数据"), 3, 10),
              QStringLiteral("正在下载K线数据:1... 3/10"));
    EXPECT_EQ(suppleStartingText(QStringLiteral("融资融券")),
              QStringLiteral("正在下载融资融券 ..."));
    // Only an empty text gets the default message; any other is shown unchanged.
    EXPECT_EQ(suppleFailureText(QString()), QStringLiteral("下载失败,请重试!"));
    EXPECT_EQ(suppleFailureText(QStringLiteral("超时")), QStringLiteral("超时"));
}

TEST(SuppleProgressReadingTest, RangeText)
{
    CSuppleRangeTextInput in;
    in.start = QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toMSecsSinceEpoch();
    in.end = quoter::TimeSeq::TIME_LASTED;
    // Start and end are already set here, so it is hasRange alone that keeps the text empty.
    EXPECT_EQ(suppleRangeText(in), QString());  // a kind without a range
    in.hasRange = true;
    // 2100 is past the 32-bit second count.
    EXPECT_EQ(suppleRangeText(in), QStringLiteral("2024-03-05_2100-01-01"));
    // The typed dates now win, although start and end are still filled in.
    in.custom = true;
    in.startText = QStringLiteral("2020-1-2");
    in.endText = QStringLiteral("2020-3-4");
    // Month and day are padded to two digits, so "2020-1-2" becomes "2020-01-02".
    EXPECT_EQ(suppleRangeText(in), QStringLiteral("2020-01-02_2020-03-04"));
}

TEST(SuppleServiceMessageTest, ProgressMessageParts)
{
    struct Row
    {
        const char* text;
        bool ok;
        int total, done, key;
        const char* item;
    };
    // A missing key reads as 1, but a key that is no number, such as "k", reads as 0. Total and
    // done must be whole numbers, so "5_2x" is refused rather than read as 5 and 2.
    const Row rows[] = {
        {"10_3", true, 10, 3, 1, ""},   {"10_3_7_SH600000", true, 10, 3, 7, "SH600000"},
        {"10_3_k", true, 10, 3, 0, ""}, {"-1_0_1_超时", true, -1, 0, 1, "超时"},
        {"10", false, 0, 0, 0, ""},     {"", false, 0, 0, 0, ""},
        {"x_y", false, 0, 0, 0, ""},  // would read as a completed (0, 0)
        {"5_", false, 0, 0, 0, ""},     {"_5", false, 0, 0, 0, ""},
        {"5_2x", false, 0, 0, 0, ""},
    };
    for (const Row& r : rows) {
        const auto m = parseSuppleProgressMessage(r.text);
        ASSERT_EQ(m.has_value(), r.ok) << r.text;
        // A refused message has no value to read.
        if (!m)
            continue;
        EXPECT_EQ(m->total, r.total) << r.text;
        EXPECT_EQ(m->done, r.done) << r.text;
        EXPECT_EQ(m->key, r.key) << r.text;
        EXPECT_EQ(m->item, QString::fromUtf8(r.item)) << r.text;
    }
}

TEST(SuppleServiceMessageTest, PausePositionWalk)
{
    // Three markets but only two code lists, so the walk must not index a list for SZ.
    const std::vector<std::string> markets{"SH", "SHFE", "SZ"};
    const std::vector<std::vector<std::string>> codes{{"600000", "600001"}, {"rb2105"}};
    // Adds an X to SHFE codes only, so a match on "rb2105X" shows that the code went through this
    // query.
    const COrvoCodeQuery orvo = [](const std::string& m, const std::string& c) {
        return m == "SHFE" ? c + "X" : c;
    };
    struct Row
    {
        // named: the text splits into exchange and code. found: that pair is in the lists.
        // skipped: how many instruments come before it, or all 3 when it is not found.
        const char* text;
        bool named, found;
        int skipped;
    };
    // "SF.rb2105X" passes the two SH codes and matches the third, so 2 are skipped. "SHFE.rb2105X"
    // uses the list's own market name, matches nothing and counts all 3.
    const Row rows[] = {
        {"SH.600000", true, true, 0},
        {"SH.600001", true, true, 1},
        {"SF.rb2105X", true, true, 2},  // exchange and code as the service names them
        {"SHFE.rb2105X", true, false, 3},
        {"SZ.000002", true, false, 3},  // the third market has no code list
        {"SH.600001.extra", true, true, 1},
        {"SH600000", false, false, 0},
        {"", false, false, 0},
    };
    for (const Row& r : rows) {
        const CSupplePausePosition p = findSupplePausePosition(markets, codes, r.text, orvo);
        EXPECT_EQ(p.named, r.named) << r.text;
        EXPECT_EQ(p.found, r.found) << r.text;
        EXPECT_EQ(p.skipped, r.skipped) << r.text;
    }
}

std::shared_ptr<rv::FormulaQuoteData> row(const std::string& code, const std::string& name,
                                          qint64 start, int count)
{
    auto r = std::make_shared<rv::FormulaQuoteData>();
    r->code = code;
    r->market = "SH";
    r->name = name;
    r->startTime = start;
    // One day in milliseconds after the start.
    r->endTime = start + 86400000;
    r->count = count;
    return r;
}

TEST(MissingDataReportTest, Json)
{
    EXPECT_EQ(missingDataReportJson({}), QStringLiteral("null"));
    // Null rows are left out, and a list with nothing else gives the same result as an empty one.
    EXPECT_EQ(missingDataReportJson({nullptr}), QStringLiteral("null"));
    // The first row has a quote to escape and times beyond 32 bits; the second shows that an empty
    // name and a zero count are kept.
    EXPECT_EQ(missingDataReportJson(
                  {row("600000", "浦发\"银行", 4102444800000LL, 2), row("600001", "", 0, 0)}),
              QStringLiteral("[[\"600000\",\"SH\",\"浦发\\\"银行\",4102444800000,4102531200000,"
                             "2],[\"600001\",\"SH\",\"\",0,86400000,0]]"));
    // Bad UTF-8 from the library is replaced, not thrown.
    QString text;
    EXPECT_NO_THROW(text = missingDataReportJson({row("60\xff", "\xe6\xb5", 0, 1)}));
    // The cut-off two-byte sequence becomes a single replacement character, not one for each byte.
    EXPECT_EQ(text, QStringLiteral("[[\"60\uFFFD\",\"SH\",\"\uFFFD\",0,86400000,1]]"));
}

TEST(MissingDataReportTest, Range)
{
    const std::vector<qint64> cal{1000, 2000, 3000, 4000, 5000};
    // The trailing 123 ms make it visible that the start is rounded down when the calendar is
    // empty.
    const qint64 now = 1718416800123;
    struct Row
    {
        int days;
        bool custom;
        qint64 cs, ce;
        std::vector<qint64> calendar;
        qint64 start, end;
    };
    // Days count back from the calendar's end: 2 of 5 entries gives 4000, and 30 stops at the
    // first entry, 1000. With -1 the start is the earliest time. Custom dates apply only with days
    // at 0, so 3 days win over 11 and 22, and custom dates of 0 mean the full range.
    const Row rows[] = {
        {2, false, 0, 0, cal, 4000, quoter::TimeSeq::TIME_LASTED},
        {30, false, 0, 0, cal, 1000, quoter::TimeSeq::TIME_LASTED},
        {7, false, 0, 0, {}, 1718416800000, quoter::TimeSeq::TIME_LASTED},
        {-1, false, 0, 0, cal, quoter::TimeSeq::TIME_START2, quoter::TimeSeq::TIME_LASTED},
        {0, true, 11, 22, cal, 11, 22},
        {0, true, 0, 0, cal, quoter::TimeSeq::TIME_START2, quoter::TimeSeq::TIME_LASTED},
        {3, true, 11, 22, cal, 3000, quoter::TimeSeq::TIME_LASTED},
    };
    for (const Row& r : rows) {
        CMissingDataRangeInput in;
        in.days = r.days;
        in.custom = r.custom;
        in.customStart = r.cs;
        in.customEnd = r.ce;
        in.calendarMs = r.calendar;
        in.nowMs = now;
        const CMissingDataRange got = missingDataRange(in);
        EXPECT_EQ(got.start, r.start) << r.days;
        EXPECT_EQ(got.end, r.end) << r.days;
    }
}

}  // namespace
