// The worker job of a press: each kind's call gets its own copies of what the press gathered
// and callbacks that report as the current run; idle kinds hold their worker busy.
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

#include "module/CSuppleDataDialog/core/SuppleJobBuild.h"
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleRunController.h"
#include "module/core/SuppleMentField.h"
#include "tests/support/EventWait.h"

namespace {

using DM::CSuppleDownloadJob;
using DM::CSuppleJobInput;
using DM::CSuppleReport;

// Takes the report of each event, as the widget does.
class Owner final : public QObject
{
public:
    // The controller gets this object as the receiver of its events, so reports come back through
    // customEvent.
    Owner() : run(this, DM::kSuppleProgressEventType) {}

    DM::CSuppleRunController run;
    std::vector<CSuppleReport> taken;

protected:
    // takeReport must come before isCurrent in the condition, because it fills the report whose
    // run number is then checked. A report of an ended run is taken but not recorded.
    void customEvent(QEvent* e) override
    {
        CSuppleReport r;
        if (e->type() == static_cast<QEvent::Type>(DM::kSuppleProgressEventType) &&
            run.takeReport(r) && run.isCurrent(r.run))
            taken.push_back(r);
    }
};

// A press's gathered values, each distinct so a copy from the wrong one shows.
struct Draft
{
    rv::RPCHistoryDataParamD request;
    std::vector<std::string> financeMarkets{"SH", "SZ"};
    std::vector<std::string> financeCodes{"600000", "000001"};
    std::vector<int> tableIds{24501, 24503};
    std::vector<std::string> macroNames{"GDP"};
    // Empty unless a test fills it, so by default no kind counts as a list kind.
    std::map<int, int> listKinds;

    Draft()
    {
        request.markets = {"SH"};
        request.codes = {{"600000", "600004"}};
    }
    // The values go in by position. 1000 and 2000 are the finance start and end times, which the
    // job must hand on unchanged.
    CSuppleJobInput input() const
    {
        return {request, financeMarkets, financeCodes, 1000, 2000, tableIds, macroNames, listKinds};
    }
};

// The flags say which parts of the job are filled for the kind; a part whose flag is false must
// stay empty, even though the draft offers values for all of them.
struct JobCase
{
    const char* name;
    DM::ESuppleMentField kind;
    bool request;   // the history request is the job's
    bool callback;  // a history-style callback
    bool finance;   // the finance request and its callback
    bool macro;     // the macro names
};

class SuppleJobTest : public ::testing::TestWithParam<JobCase>
{
};

// The draft is changed after the job is built and before anything is compared. If the job only
// referred to the draft, "changed" would show up in the codes or names.
TEST_P(SuppleJobTest, TheKindsCallGetsItsOwnCopiesOfWhatThePressGathered)
{
    const JobCase& c = GetParam();
    Owner owner;
    Draft draft;
    const CSuppleDownloadJob job = DM::makeSuppleJob(c.kind, draft.input(), owner.run);
    // Later presses change the widget's values, never the job's.
    draft.request.codes = {{"changed"}};
    draft.financeCodes = {"changed"};
    draft.macroNames = {"changed"};

    EXPECT_EQ(job.kind, c.kind);
    using Codes = std::vector<std::vector<std::string>>;
    const Codes asked{{"600000", "600004"}};
    EXPECT_EQ(job.request.codes, c.request ? asked : Codes());
    EXPECT_EQ(static_cast<bool>(job.callback), c.callback);
    // An assertion and not an expectation, because the block below dereferences the pointer.
    ASSERT_EQ(job.finance != nullptr, c.finance);
    EXPECT_EQ(static_cast<bool>(job.financeCallback), c.finance);
    if (c.finance) {
        EXPECT_EQ(job.finance->markets, (std::vector<std::string>{"SH", "SZ"}));
        EXPECT_EQ(job.finance->codes, (std::vector<std::string>{"600000", "000001"}));
        EXPECT_EQ(job.finance->startTime, 1000);
        EXPECT_EQ(job.finance->endTime, 2000);
        EXPECT_EQ(job.finance->tableIds, (std::vector<int>{24501, 24503}));
    }
    const std::vector<std::string> names{"GDP"};
    EXPECT_EQ(job.macroNames, c.macro ? names : std::vector<std::string>());
}

// SectorStocks and ExRights get neither a request nor a callback from makeSuppleJob. Macro and
// AllSectors have a callback without the request, so the one does not imply the other.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SuppleJobTest,
    ::testing::Values(
        JobCase{"KLine", DM::SUPPLEMENT_FIELD_KLINE, true, true, false, false},
        JobCase{"Tick", DM::SUPPLEMENT_FIELD_TICK, true, true, false, false},
        JobCase{"Turnover", DM::SUPPLEMENT_FIELD_TURNOVER, true, true, false, false},
        JobCase{"Finance", DM::SUPPLEMENT_FIELD_FINANCE, false, false, true, false},
        JobCase{"Macro", DM::SUPPLEMENT_FIELD_MACRO, false, true, false, true},
        JobCase{"AllSectors", DM::SUPPLEMENT_FIELD_ALL_SECTORS, false, true, false, false},
        JobCase{"SectorStocks", DM::SUPPLEMENT_FIELD_SECTOR_STOCKS, false, false, false, false},
        JobCase{"ExRights", DM::SUPPLEMENT_FIELD_EX_RIGHTS, false, false, false, false}),
    [](const ::testing::TestParamInfo<JobCase>& i) { return std::string(i.param.name); });

// The job is built after beginRun, so its callback belongs to that run. The second run has the
// same kind and arguments, which leaves the run itself as the only thing that can tell the two
// apart.
TEST(SuppleJobReportTest, AJobsCallbackReportsAsTheCurrentRunAndNotAsALaterOne)
{
    Owner owner;
    Draft draft;
    owner.run.beginRun(DM::SUPPLEMENT_FIELD_KLINE, 0, true);
    const CSuppleDownloadJob job =
        DM::makeSuppleJob(DM::SUPPLEMENT_FIELD_KLINE, draft.input(), owner.run);
    job.callback(10, 3, "SH600000");
    // The report travels as an event, so nothing is in taken until the queue has been worked off.
    test::flushEvents();
    ASSERT_EQ(owner.taken.size(), 1u);
    EXPECT_EQ(owner.taken[0].total, 10);
    EXPECT_EQ(owner.taken[0].done, 3);
    EXPECT_EQ(owner.taken[0].extra, "suppledata");

    // A job of an ended run reports nothing to the next one.
    owner.run.endRun();
    owner.run.beginRun(DM::SUPPLEMENT_FIELD_KLINE, 0, true);
    job.callback(10, 4, "SH600000");
    test::flushEvents();
    // Still the one report from before: the late call with 4 done was not recorded.
    EXPECT_EQ(owner.taken.size(), 1u);
}

// The same kind is built twice, first with an empty map and then with the real list kinds, so the
// difference in allSectorsOffered can only come from listKinds.
TEST(SuppleJobReportTest, AllSectorsAreOfferedOnlyWhenTheyAreAListKind)
{
    Owner owner;
    Draft draft;
    EXPECT_FALSE(DM::makeSuppleJob(DM::SUPPLEMENT_FIELD_ALL_SECTORS, draft.input(), owner.run)
                     .allSectorsOffered);
    draft.listKinds = DM::suppleListKinds();
    // Makes sure the kind really is in the map, or the last check would fail for a reason of its
    // own.
    ASSERT_TRUE(draft.listKinds.count(DM::SUPPLEMENT_FIELD_ALL_SECTORS));
    EXPECT_TRUE(DM::makeSuppleJob(DM::SUPPLEMENT_FIELD_ALL_SECTORS, draft.input(), owner.run)
                    .allSectorsOffered);
}

// The busy mark hangs on the job: bindSuppleJob sets it for kinds that stay idle, and destroying
// the job takes it away, with no separate call to forget. For other kinds busy stays null and
// workerBusy is false throughout.
TEST(SuppleJobBindTest, AnIdleKindsWorkerIsBusyForAsLongAsItsJobLives)
{
    for (int kind = DM::SUPPLEMENT_FIELD_MIN1; kind < DM::kSuppleMentFieldCount; ++kind) {
        SCOPED_TRACE(kind);
        Owner owner;
        Draft draft;
        // Held by pointer so that the test can end the job's life while the controller is still
        // there to be asked.
        auto job =
            std::make_unique<CSuppleDownloadJob>(DM::makeSuppleJob(kind, draft.input(), owner.run));
        DM::bindSuppleJob(*job, owner.run);
        const bool idle = DM::suppleKindTraits(kind).staysIdle;
        EXPECT_EQ(job->busy != nullptr, idle);
        EXPECT_EQ(owner.run.workerBusy(kind), idle);
        const DM::ESuppleCall call = DM::suppleKindTraits(kind).call;
        // The sector list and the main-contract list report through the sector callback.
        if (call == DM::ESuppleCall::SectorStock || call == DM::ESuppleCall::ChangeBondData) {
            EXPECT_TRUE(job->callback);
        }
        // From here on no kind may be busy, whether or not it was before.
        job.reset();
        EXPECT_FALSE(owner.run.workerBusy(kind));
    }
}

struct ExpectedCase
{
    DM::ESuppleMentField kind;
    int expected;
};

// Seven instruments are asked for each time. Finance and turnover give 7 back as the number of
// reports to expect; the other kinds give 0, so for them the result says nothing about how much
// was asked for.
TEST(SuppleExpectedReportsTest, CountedKindsCountTheInstrumentsAskedFor)
{
    const ExpectedCase cases[] = {
        {DM::SUPPLEMENT_FIELD_FINANCE, 7}, {DM::SUPPLEMENT_FIELD_TURNOVER, 7},
        {DM::SUPPLEMENT_FIELD_KLINE, 0},   {DM::SUPPLEMENT_FIELD_FACTOR, 0},
        {DM::SUPPLEMENT_FIELD_MACRO, 0},   {DM::SUPPLEMENT_FIELD_SECTOR_STOCKS, 0},
    };
    for (const ExpectedCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(DM::suppleExpectedReports(c.kind, 7), c.expected);
    }
}

}  // namespace
