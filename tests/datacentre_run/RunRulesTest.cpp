// The per-kind tables of a data-centre download, without a widget.
#include <gtest/gtest.h>

#include <map>

#include "client/TimeSeq.h"
#include "module/CSuppleDataDialog/core/SuppleRequestBuild.h"
#include "module/CSuppleDataDialog/core/SuppleRunRules.h"
#include "module/core/SuppleMentField.h"

namespace {

using namespace DM;
using Codes = std::vector<std::vector<std::string>>;
constexpr qint64 kUnset = rv::RPCHistoryDataParamD::kUnset64;

// Period captions with their length in seconds. The map is built once and handed out by reference.
const QMap<QString, int>& rangePeriods()
{
    static const QMap<QString, int> m{{QStringLiteral("1分钟数据"), 60},
                                      {QStringLiteral("5分钟数据"), 300},
                                      {QStringLiteral("日线成交数据"), 86400}};
    return m;
}

TEST(SuppleRequestTest, PeriodListCaptionToMilliseconds)
{
    // The map holds seconds and the result is in milliseconds: 60 * 1000 = 60000.
    EXPECT_EQ(periodMsOfCaption(QStringLiteral("1分钟数据"), rangePeriods()), 60000);
    EXPECT_EQ(periodMsOfCaption(QStringLiteral("5分钟数据"), rangePeriods()), 300000);
    // The period list's "日线数据" is no key of the range periods: daily bars.
    EXPECT_EQ(periodMsOfCaption(QStringLiteral("日线数据"), rangePeriods()), kDayMs);
    // An empty caption is no key either and falls back to daily bars in the same way.
    EXPECT_EQ(periodMsOfCaption(QString(), rangePeriods()), kDayMs);
}

// The request of every kind that sends one.
TEST(SuppleRequestTest, RequestOfEveryKind)
{
    // Both ends are in milliseconds and fall on midnight at UTC+8.
    const qint64 s = 1704124800000;  // 2024-01-02 local
    const qint64 e = 1718380800000;
    // One kind and the request expected for it. The inputs are nearly the same for all rows, so
    // the differences between rows come from the kind.
    struct Row
    {
        int kind;
        bool incremental;
        std::vector<std::string> markets;
        Codes codes;
        qint64 period;
        int dataCode;
        qint64 start;
        qint64 end;
    };
    const std::vector<std::string> sh{"SH"};
    const Codes one{{"600000"}};
    // The period shows three patterns. K-line, advanced and expired-contract kinds keep the 60000
    // of the input, several others are fixed to kDayMs, and tick data has 0. Turnover ignores the
    // given range and has -1 at both ends, while expired contracts get the whole range of TimeSeq.
    const std::vector<Row> rows = {
        {SUPPLEMENT_FIELD_TICK, false, sh, one, 0, 3000, s, e},
        {SUPPLEMENT_FIELD_KLINE, true, sh, one, 60000, 3001, s, e},
        {SUPPLEMENT_FIELD_ADVANCED, false, sh, one, 60000, 4002, s, e},
        {SUPPLEMENT_FIELD_STRUCTURED_FUND, false, sh, one, kDayMs, 5003, s, e},
        {SUPPLEMENT_FIELD_TURNOVER,
         true,
         {"SH", "SZ"},
         {{"600000", "600001"}, {"000002"}},
         kDayMs,
         6000,
         -1,
         -1},
        {SUPPLEMENT_FIELD_LONGHUBANG, false, sh, one, kDayMs, 5002, s, e},
        {SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE,
         false,
         {"SHFE", "DCE"},
         {{"rb2105"}, {}},
         60000,
         3001,
         quoter::TimeSeq::TIME_START,
         quoter::TimeSeq::TIME_LASTED},
        {SUPPLEMENT_FIELD_HSGT_CAPITAL, false, sh, one, 0, 2014, s, e},
        {SUPPLEMENT_FIELD_LIANGRONG, true, sh, one, kDayMs, 2016, s, e},
    };
    for (const Row& row : rows) {
        CSuppleRequestInput in;
        in.kind = row.kind;
        // Only the expired-contract kind gets futures exchanges here, since its code lists are
        // looked up per exchange.
        in.markets = row.kind == SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE
                         ? std::vector<std::string>{"SHFE", "DCE"}
                         : sh;
        // Set for the expired-contract and turnover rows too, whose expected codes differ: those
        // kinds take their codes from historyContracts and from the finance lists.
        in.codes = one;
        // Given to each kind, so a row that expects kDayMs or 0 proves that the kind overrides the
        // chosen period.
        in.periodMs = 60000;
        in.start = s;
        in.end = e;
        in.incremental = row.incremental;
        // The two finance lists run in parallel, entry by entry: SH with 600000, SZ with 000002,
        // SH with 600001. Turnover groups them by market into {600000, 600001} and {000002}.
        in.financeMarkets = {"SH", "SZ", "SH"};
        in.financeCodes = {"600000", "000002", "600001"};
        // The capital-flow kind takes its data code and period from these two stage fields. The
        // other kinds must not pick them up.
        in.stageDataCode = 2014;
        in.stagePeriod = 0;
        // Asked with the short market code, so SHFE arrives as "SF". For DCE the list stays empty
        // and the lookup returns false, which must give an empty code list and not cancel the
        // request. Of the three SF entries only rb2105.SF has exactly two parts.
        in.historyContracts = [](const std::string& market, std::vector<std::string>& list) {
            if (market == "SF")
                list = {"rb2105.SF", "bad", "a.b.c"};
            return !list.empty();
        };
        const auto r = buildSuppleRequest(in);
        SCOPED_TRACE(row.kind);
        // Fatal on purpose, because the lines below read through r. A failure here leaves the
        // test, so the later rows go unchecked.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->markets, row.markets);
        EXPECT_EQ(r->codes, row.codes);
        EXPECT_EQ(r->period, row.period);
        EXPECT_EQ(r->dataCode, row.dataCode);
        EXPECT_EQ(r->startTime, row.start);
        EXPECT_EQ(r->endTime, row.end);
        EXPECT_EQ(r->incremental, row.incremental);
        EXPECT_EQ(r->reserved, 0);
    }
    // Kinds without a history request.
    for (int kind : {SUPPLEMENT_FIELD_MIN1, SUPPLEMENT_FIELD_FINANCE, SUPPLEMENT_FIELD_EX_RIGHTS,
                     SUPPLEMENT_FIELD_SECTOR_STOCKS, SUPPLEMENT_FIELD_MACRO,
                     SUPPLEMENT_FIELD_BOND_INFO, SUPPLEMENT_FIELD_ALL_SECTORS,
                     SUPPLEMENT_FIELD_FACTOR, SUPPLEMENT_FIELD_PRIVATE_FUND_INFO}) {
        CSuppleRequestInput in;
        in.kind = kind;
        EXPECT_FALSE(buildSuppleRequest(in).has_value()) << kind;
    }
}

TEST(SuppleRequestTest, TurnoverTakesOnlyShanghaiAndShenzhen)
{
    // Filled beforehand to show that a refused call leaves the caller's lists as they were.
    Codes lists{{"kept"}};
    // One market outside SH and SZ refuses the whole input, even though the first pair is good.
    EXPECT_FALSE(turnoverCodeLists({"SH", "OF"}, {"600000", "161001"}, lists));
    // Two markets with one code: the lists must be equally long, as they are read in pairs.
    EXPECT_FALSE(turnoverCodeLists({"SH", "SZ"}, {"600000"}, lists));
    EXPECT_EQ(lists, Codes{{"kept"}});
    // No instruments at all is accepted. The old content is replaced by two empty lists, the first
    // for SH and the second for SZ.
    EXPECT_TRUE(turnoverCodeLists({}, {}, lists));
    EXPECT_EQ(lists, Codes({{}, {}}));

    CSuppleRequestInput in;
    in.kind = SUPPLEMENT_FIELD_TURNOVER;
    // The refusal carries through to the builder: it gives no request at all instead of one for
    // the SH part alone.
    in.financeMarkets = {"SH", "HK"};
    in.financeCodes = {"600000", "00700"};
    EXPECT_FALSE(buildSuppleRequest(in).has_value());
}

TEST(SuppleRequestTest, ExpiredContractsPerExchange)
{
    // Keeps the market codes in the order in which the lookup is asked for them.
    std::vector<std::string> asked;
    // The result has one list for each exchange in the given order, empty where there are no
    // contracts, so the lists stay lined up with the markets of the request.
    const auto lists = expiredContractCodeLists(
        {"SHFE", "CZCE", "HKEX"}, [&](const std::string& market, std::vector<std::string>& list) {
            asked.push_back(market);
            // After splitting at the dots, "nodot" has one part and "a..b" has three, so both are
            // dropped. ".SF" has two parts, the first of them empty, so it stays as an empty code.
            if (market == "SF")
                list = {"rb2105.SF", "rb2109.SF", "nodot", "a..b", ".SF"};
            return true;
        });
    // The lookup uses other market codes than the request does: SHFE becomes SF, CZCE becomes ZF
    // and HKEX becomes HKIF.
    EXPECT_EQ(asked, std::vector<std::string>({"SF", "ZF", "HKIF"}));
    // An entry that is not exactly two parts adds nothing; an empty code is still a code.
    EXPECT_EQ(lists, Codes({{"rb2105", "rb2109", ""}, {}, {}}));
}

TEST(SuppleRequestTest, FinanceTablesAndFactors)
{
    const std::array<bool, 6> none{};
    const std::array<bool, 6> some{true, false, true, false, false, true};
    EXPECT_TRUE(financeTableIds(false, none).empty());
    // Three flags give five table ids, so a flag can stand for more than one table. The result's
    // size is not the number of flags set.
    EXPECT_EQ(financeTableIds(false, some), std::vector<int>({24501, 24503, 24508, 24509, 24510}));
    const std::vector<int> all{24501, 24502, 24503, 24504, 24506, 24508, 24509, 24510};
    EXPECT_EQ(financeTableIds(true, none), all);
    // With the first argument true the flags no longer matter: none set and some set both give the
    // full list.
    EXPECT_EQ(financeTableIds(true, some), all);

    std::array<bool, 16> factors{};
    EXPECT_TRUE(factorIds(factors).empty());
    factors[0] = factors[15] = true;
    // Each of the two set flags adds one entry. The entry is not the flag's index: the first and
    // the last flag both give 0.
    EXPECT_EQ(factorIds(factors), std::vector<int>({0, 0}));
}

TEST(SuppleRequestTest, CapitalFlowStagesInDataCodeOrder)
{
    // The map goes from data code to period. QMap keeps its keys sorted, so the first stage is the
    // one with the lowest code, 2013 before 2014.
    QMap<int, int> stages = capitalFlowStages(true, true);
    int code = 0;
    // Starts at -1 so that the period 0 of stage 2014 is seen to be written and not left over.
    qint64 period = -1;
    ASSERT_TRUE(takeFirstCapitalStage(stages, code, period));
    EXPECT_EQ(code, 2013);
    EXPECT_EQ(period, kDayMs);
    ASSERT_TRUE(takeFirstCapitalStage(stages, code, period));
    EXPECT_EQ(code, 2014);
    EXPECT_EQ(period, 0);
    // Each successful take removes its stage, so after two takes the map is empty and the call
    // returns false.
    EXPECT_FALSE(takeFirstCapitalStage(stages, code, period));

    EXPECT_EQ(capitalFlowStages(false, true), (QMap<int, int>{{2014, 0}}));
    EXPECT_TRUE(capitalFlowStages(false, false).isEmpty());
}

TEST(SuppleRunRulesTest, StopOfEveryKind)
{
    using C = ESuppleStopCall;
    const QString contracts = QStringLiteral("过期合约列表无法取消下载");
    const QString etf = QStringLiteral("ETF申赎清单无法取消下载");
    // The kinds that differ from the common rule, each with its stop call, its tip and its result.
    // Structured funds and turnover still stop through the downloader and differ in the result
    // alone.
    const std::map<int, CSuppleStopRule> special = {
        {SUPPLEMENT_FIELD_FINANCE, {C::FinanceStop, QString(), 0}},
        {SUPPLEMENT_FIELD_EX_RIGHTS, {C::DrStop, QString(), 0}},
        {SUPPLEMENT_FIELD_SECTOR_STOCKS, {C::None, QString(), 1}},
        {SUPPLEMENT_FIELD_STRUCTURED_FUND, {C::Downloader, QString(), 0}},
        {SUPPLEMENT_FIELD_TURNOVER, {C::Downloader, QString(), 0}},
        {SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST, {C::None, contracts, 0}},
        {SUPPLEMENT_FIELD_MAIN_CONTRACTS, {C::None, contracts, 0}},
        {SUPPLEMENT_FIELD_ETF_LIST, {C::None, etf, 0}},
        {SUPPLEMENT_FIELD_BOND_INFO, {C::None, QString(), 0}},
        {SUPPLEMENT_FIELD_FACTOR, {C::None, QString(), 0}},
    };
    // Goes through all kinds, not just the table. A kind that is missing from the table must
    // follow the common rule: the downloader's stop, no tip, result 1.
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind) {
        const auto it = special.find(kind);
        const CSuppleStopRule want =
            it != special.end() ? it->second : CSuppleStopRule{C::Downloader, QString(), 1};
        const CSuppleStopRule got = suppleStopRule(kind);
        EXPECT_EQ(got.call, want.call) << kind;
        EXPECT_EQ(got.tip, want.tip) << kind;
        EXPECT_EQ(got.result, want.result) << kind;
    }
}

TEST(SuppleRunRulesTest, WorkerCallsAndIdleKinds)
{
    using W = ESuppleCall;
    // The call the worker makes for each kind. Many kinds share the history call, and a kind left
    // out of this table must give None.
    const std::map<int, W> calls = {
        {SUPPLEMENT_FIELD_TICK, W::History},
        {SUPPLEMENT_FIELD_STRUCTURED_FUND, W::History},
        {SUPPLEMENT_FIELD_KLINE, W::History},
        {SUPPLEMENT_FIELD_ADVANCED, W::History},
        {SUPPLEMENT_FIELD_LONGHUBANG, W::History},
        {SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE, W::History},
        {SUPPLEMENT_FIELD_HSGT_CAPITAL, W::History},
        {SUPPLEMENT_FIELD_LIANGRONG, W::History},
        {SUPPLEMENT_FIELD_TURNOVER, W::Turnover},
        {SUPPLEMENT_FIELD_FINANCE, W::Finance},
        {SUPPLEMENT_FIELD_EX_RIGHTS, W::DividData},
        {SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND, W::RreDividData},
        {SUPPLEMENT_FIELD_SECTOR_STOCKS, W::SectorStock},
        {SUPPLEMENT_FIELD_INDUSTRY_STOCKS, W::IndustryData},
        {SUPPLEMENT_FIELD_MACRO, W::Macro},
        {SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST, W::HistoryContracts},
        {SUPPLEMENT_FIELD_MAIN_CONTRACTS, W::ChangeBondData},
        {SUPPLEMENT_FIELD_ETF_LIST, W::InitEtf},
        {SUPPLEMENT_FIELD_ALL_SECTORS, W::AllSectorData},
    };
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind) {
        const auto it = calls.find(kind);
        EXPECT_EQ(suppleWorkerCall(kind), it == calls.end() ? W::None : it->second) << kind;
    }
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind) {
        // Staying idle is separate from having a worker call: private fund info is idle here
        // although the table above gives it no call.
        const bool idle =
            kind == SUPPLEMENT_FIELD_EX_RIGHTS || kind == SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND ||
            kind == SUPPLEMENT_FIELD_INDUSTRY_STOCKS ||
            kind == SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST ||
            kind == SUPPLEMENT_FIELD_MAIN_CONTRACTS || kind == SUPPLEMENT_FIELD_ETF_LIST ||
            kind == SUPPLEMENT_FIELD_PRIVATE_FUND_INFO;
        EXPECT_EQ(suppleKindStaysIdle(kind), idle) << kind;
    }
}

TEST(SuppleRunRulesTest, FollowUpByCaption)
{
    using F = ESuppleFollowUp;
    std::map<int, F> want;
    // Notifying the host is the default. Each kind is first set to it and the exceptions are
    // written over it, so a newly added kind is expected to notify until it is listed here.
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind)
        want[kind] = F::NotifyHost;
    for (int kind : {SUPPLEMENT_FIELD_EX_RIGHTS, SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND,
                     SUPPLEMENT_FIELD_SECTOR_STOCKS, SUPPLEMENT_FIELD_INDUSTRY_STOCKS,
                     SUPPLEMENT_FIELD_ALL_SECTORS, SUPPLEMENT_FIELD_FINANCE,
                     SUPPLEMENT_FIELD_STRUCTURED_FUND, SUPPLEMENT_FIELD_TURNOVER})
        want[kind] = F::None;
    want[SUPPLEMENT_FIELD_MACRO] = F::MacroTree;
    want[SUPPLEMENT_FIELD_BOND_INFO] = F::CodeListChanged;
    want[SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST] = F::CodeListChangedAndHistory;
    // The follow-up is looked up by the kind's caption, not its number. A caption changed on one
    // side only would fail here, and two kinds with the same caption could not have different
    // follow-ups.
    for (const auto& w : want)
        EXPECT_EQ(suppleFollowUp(getSuppleMentFieldName(static_cast<ESuppleMentField>(w.first))),
                  w.second)
            << w.first;
}

}  // namespace
