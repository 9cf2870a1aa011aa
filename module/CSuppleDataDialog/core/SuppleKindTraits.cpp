/*
 * Keeps one row of facts per data kind and answers questions about a kind from its row. makeTable
 * fills the rows in steps: row() starts one from a panel, runs() or idleList() adds the sort of
 * download, and later assignments set what differs. suppleKindTraits builds the table on first use
 * and hands out rows that no longer change. Readers such as suppleWorkerCall return one part of a
 * row, so the job builder and the worker act on the same data. callSuppleStop turns a stop value
 * into the library call.
 */
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"

#include <algorithm>
#include <array>

#include "datasource/Orvo.h"
#include "module/core/SharedDownloaderStop.h"
#include "module/core/SuppleMentField.h"

namespace DM {

namespace {

using C = CKindPanel;
using E = CSuppleEnableRule;
using B = ESuppleBuild;
using W = ESuppleCall;
using S = ESuppleStopCall;
using F = ESuppleFollowUp;

// These are CKindPanel bits. CSuppleEnableRule gives the same names other values (PERIOD_LIST is
// bit 13 here and bit 0 there), so a C:: mask must not go into an enable rule, nor an E:: mask
// into a panel.
constexpr unsigned kButtons = C::SELECT_ALL | C::CLEAR_ALL | C::PICK_BUTTON;
constexpr unsigned kRange = C::RADIOS | C::DATES_IF_CUSTOM;

// The masks are all plain unsigned, so two swapped arguments still compile. Keep the order shown,
// enabled, disabled, cleared, greyed; hidden comes after finish.
CKindPanel makePanel(char name, unsigned shown, unsigned enabled, unsigned disabled,
                     unsigned cleared, unsigned greyed, bool finish, unsigned hidden = 0,
                     bool ownEnable = false)
{
    CKindPanel p;
    p.name = name;
    p.shown = shown;
    p.hidden = hidden;
    p.enabled = enabled;
    p.disabled = disabled;
    p.cleared = cleared;
    p.greyed = greyed;
    p.ownEnable = ownEnable;
    p.finish = finish;
    return p;
}

// The panels several kinds share; a kind with an extra of its own (the capital-flow boxes,
// the tick kind's missing end date) has a panel of its own.
struct CPanels
{
    CKindPanel finance = makePanel('F', C::SECOND_PICKER | kButtons,
                                   C::SECOND_PICKER | C::INSTRUMENT_EDIT | kButtons | kRange, 0,
                                   C::SECOND_PICKER, 0, true);
    // Lists downloaded whole: the picker only shows what the list holds. The ETF and
    // private-fund lists need no instruments either.
    CKindPanel wholeList = makePanel('W', C::MAIN_PICKER, 0, C::MAIN_PICKER | kButtons,
                                     C::MAIN_PICKER, kButtons, false);
    CKindPanel macro = makePanel('M', C::MACRO_TREE, 0, C::PICK_BUTTON, 0, 0, false);
    CKindPanel fund = makePanel('U', C::FUND_TREE, kRange, C::PICK_BUTTON, 0, 0, false);
    CKindPanel advanced = makePanel('V', C::MAIN_PICKER | C::PERIOD_LIST, kRange,
                                    C::MAIN_PICKER | kButtons, C::MAIN_PICKER, kButtons, false);
    // SELECT_ALL and CLEAR_ALL are absent here, but finish is set, and kindFinishPanel enables
    // both.
    CKindPanel turnover = makePanel('T', C::SECOND_PICKER | C::PICK_BUTTON,
                                    C::SECOND_PICKER | C::INSTRUMENT_EDIT | C::PICK_BUTTON, 0,
                                    C::SECOND_PICKER, 0, true);
    CKindPanel ranked = makePanel('R', C::SECOND_PICKER | kButtons,
                                  C::SECOND_PICKER | C::INSTRUMENT_EDIT | kButtons | kRange, 0,
                                  C::SECOND_PICKER, 0, true);
    // The ranked panel plus the capital-flow boxes. Both carry the letter R, as bars and tick
    // share P, so the letter alone does not identify a panel.
    CKindPanel capital = makePanel('R', C::SECOND_PICKER | kButtons | C::CAPITAL_BOXES,
                                   C::SECOND_PICKER | C::INSTRUMENT_EDIT | kButtons | kRange, 0,
                                   C::SECOND_PICKER, 0, true);
    // The main picker stays hidden; the finishing step enables it with the edit and the
    // pick button again.
    CKindPanel bond =
        makePanel('B', C::BOND_PICKER, 0, C::MAIN_PICKER | C::INSTRUMENT_EDIT | C::PICK_BUTTON,
                  C::MAIN_PICKER, 0, true);
    // The enabled mask is empty; the picker is switched on through ownEnable, the last argument.
    CKindPanel contract = makePanel('X', C::CONTRACT_PICKER | C::PERIOD_LABEL | C::PERIOD_LIST, 0,
                                    0, C::CONTRACT_PICKER, 0, true, 0, true);
    CKindPanel factor = makePanel('G', C::SECOND_PICKER | C::FACTOR_BOXES, C::SECOND_PICKER, 0,
                                  C::SECOND_PICKER, 0, true);
    // Nothing is cleared here or in tick, so these panels do not drop instruments already chosen
    // in the main picker.
    CKindPanel bars = makePanel('P', C::MAIN_PICKER | C::PERIOD_LABEL | C::PERIOD_LIST,
                                C::INSTRUMENT_EDIT | kRange, 0, 0, 0, true);
    // Ticks have no period to pick and end today.
    CKindPanel tick = makePanel('P', C::MAIN_PICKER, C::INSTRUMENT_EDIT | kRange, 0, 0, 0, true,
                                C::PERIOD_LABEL | C::PERIOD_LIST | C::END_DATE);
};

// A row's start: the panel, and where the kind stands among the accepted and list kinds.
CSuppleKindTraits row(const CKindPanel& panel, int acceptOrder = -1, int listValue = -1)
{
    // Stores the panel's address, so the panel must outlive the row. An order or value of -1 keeps
    // the kind out of suppleAcceptedKinds or suppleListKinds; 0 is a real position.
    CSuppleKindTraits t;
    t.panel = &panel;
    t.acceptOrder = acceptOrder;
    t.listValue = listValue;
    return t;
}

// A download that shows its progress: what it builds and what the start shows.
CSuppleKindTraits& runs(CSuppleKindTraits& t, ESuppleBuild build, bool request, bool text,
                        bool zeroBar, bool hasRange)
{
    // Edits a row already started by row() and returns it, so that the caller can chain .call. The
    // stop, followUp and staysIdle fields are left as they were.
    t.build = build;
    t.request = request;
    t.startingText = text;
    t.zeroBar = zeroBar;
    t.hasRange = hasRange;
    return t;
}

// A list fetched while the widget stays idle.
CSuppleKindTraits& idleList(CSuppleKindTraits& t, ESuppleCall call)
{
    // Resets followUp, so a list that wants a follow-up must set it after this call, as the ETF
    // list does.
    t.call = call;
    t.staysIdle = true;
    t.followUp = F::None;
    return t;
}

using Table = std::array<CSuppleKindTraits, kSuppleMentFieldCount>;

Table makeTable()
{
    // Allocated once and never freed, since the rows point into it and kindPanel hands those
    // pointers out.
    static const CPanels& p = *new CPanels;
    Table t;
    // These kinds get a panel but no accept order or list value, so suppleAcceptedKinds and
    // suppleListKinds skip them.
    for (int kind :
         {SUPPLEMENT_FIELD_MIN1, SUPPLEMENT_FIELD_MIN5, SUPPLEMENT_FIELD_EXTENDED,
          SUPPLEMENT_FIELD_DAY, SUPPLEMENT_FIELD_ADVANCED_MIN1, SUPPLEMENT_FIELD_ADVANCED_MIN5,
          SUPPLEMENT_FIELD_ADVANCED_DAY, SUPPLEMENT_FIELD_ADVANCED_TICK})
        t[kind] = row(p.bars);

    CSuppleKindTraits* r = &t[SUPPLEMENT_FIELD_TICK];
    *r = row(p.tick, 12);
    runs(*r, B::KLine, true, true, true, true).call = W::History;
    // The order is follow, disabled, pausable. The picker and custom radio switch with idle and
    // running, the end date and period list stay off in both states, and a running download can be
    // paused.
    r->enable = {E::MAIN_PICKER | E::CUSTOM_RADIO, E::END_DATE | E::PERIOD_LIST, true};

    r = &t[SUPPLEMENT_FIELD_KLINE];
    *r = row(p.bars, 10);
    runs(*r, B::KLine, true, true, true, true).call = W::History;
    r->periods = ESupplePeriods::Bars;
    r->enable = {E::PERIOD_LIST | E::MAIN_PICKER, 0, true};

    r = &t[SUPPLEMENT_FIELD_ADVANCED];
    *r = row(p.advanced, 11);
    runs(*r, B::KLine, true, true, true, true).call = W::History;
    r->periods = ESupplePeriods::Advanced;
    r->enable = {E::PERIOD_LIST, E::MAIN_PICKER | E::SELECT_ALL | E::CLEAR_ALL, false};

    r = &t[SUPPLEMENT_FIELD_FINANCE];
    *r = row(p.finance, 2);
    runs(*r, B::Finance, false, true, true, true).call = W::Finance;
    r->refusalIdles = true;
    r->stop = {S::FinanceStop, QString(), 0};
    r->followUp = F::None;
    r->enable = {0, 0, false};

    r = &t[SUPPLEMENT_FIELD_EX_RIGHTS];
    *r = row(p.wholeList, 0, 0);
    idleList(*r, W::DividData).stop = {S::DrStop, QString(), 0};

    r = &t[SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND];
    *r = row(p.wholeList, 1, 1);
    idleList(*r, W::RreDividData);

    r = &t[SUPPLEMENT_FIELD_SECTOR_STOCKS];
    *r = row(p.wholeList, 9);
    runs(*r, B::None, false, true, true, false).call = W::SectorStock;
    r->stop = {S::None, QString(), 1};
    r->followUp = F::None;

    // Accept order (5) and list value (4) are separate numberings, and the list values have gaps.
    r = &t[SUPPLEMENT_FIELD_INDUSTRY_STOCKS];
    *r = row(p.wholeList, 5, 4);
    idleList(*r, W::IndustryData);

    r = &t[SUPPLEMENT_FIELD_MACRO];
    *r = row(p.macro, 6);
    runs(*r, B::None, false, true, false, false).call = W::Macro;
    r->followUp = F::MacroTree;

    r = &t[SUPPLEMENT_FIELD_STRUCTURED_FUND];
    *r = row(p.fund, 7);
    runs(*r, B::Fund, true, true, true, true).call = W::History;
    r->stop = {S::Downloader, QString(), 0};
    r->followUp = F::None;

    r = &t[SUPPLEMENT_FIELD_TURNOVER];
    *r = row(p.turnover, 3);
    runs(*r, B::Special, true, true, true, false).call = W::Turnover;
    r->stop = {S::Downloader, QString(), 0};
    r->followUp = F::None;

    r = &t[SUPPLEMENT_FIELD_LONGHUBANG];
    *r = row(p.ranked, 13);
    runs(*r, B::SecondPicker, true, true, true, true).call = W::History;

    const QString contractsTip = QStringLiteral("过期合约列表无法取消下载");
    r = &t[SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST];
    *r = row(p.wholeList, 8, 7);
    idleList(*r, W::HistoryContracts).stop = {S::None, contractsTip, 0};
    r->followUp = F::CodeListChangedAndHistory;

    r = &t[SUPPLEMENT_FIELD_BOND_INFO];
    *r = row(p.bond, 4);
    // No call is chained on, so the row keeps the call of a fresh row; the factor row does the
    // same.
    runs(*r, B::BondPicker, false, true, false, false);
    r->refusalIdles = true;
    r->stop = {S::None, QString(), 0};
    r->followUp = F::CodeListChanged;

    r = &t[SUPPLEMENT_FIELD_MAIN_CONTRACTS];
    *r = row(p.wholeList, 14, 9);
    idleList(*r, W::ChangeBondData).stop = {S::None, contractsTip, 0};
    // Never enters the running state, so never completes: no host notice either way.
    r->followUp = F::NotifyHost;

    r = &t[SUPPLEMENT_FIELD_ETF_LIST];
    *r = row(p.wholeList, 16, 13);
    idleList(*r, W::InitEtf).stop = {S::None, QStringLiteral("ETF申赎清单无法取消下载"), 0};
    r->followUp = F::NotifyHost;

    // Being a list kind matters beyond the list itself: makeSuppleJob looks for this kind among
    // the list kinds it is given to set allSectorsOffered, without which the worker makes no call.
    r = &t[SUPPLEMENT_FIELD_ALL_SECTORS];
    *r = row(p.wholeList, 15, 10);
    runs(*r, B::AllSectors, false, true, false, false).call = W::AllSectorData;
    r->followUp = F::None;

    r = &t[SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE];
    *r = row(p.contract, 17);
    // The two false flags leave out the starting text and the zero bar; the request and the range
    // stay on.
    runs(*r, B::OutDateKLine, true, false, false, true).call = W::History;
    r->periods = ESupplePeriods::Bars;
    r->enable = {E::PERIOD_LIST, 0, false};

    r = &t[SUPPLEMENT_FIELD_FACTOR];
    *r = row(p.factor, 18);
    runs(*r, B::Factor, false, true, true, false);
    r->refusalIdles = true;
    r->stop = {S::None, QString(), 0};
    r->enable = {E::PERIOD_LIST | E::START_DATE | E::END_DATE, 0, false};

    r = &t[SUPPLEMENT_FIELD_HSGT_CAPITAL];
    *r = row(p.capital, 19);
    runs(*r, B::HSgtCapital, true, true, true, true).call = W::History;

    r = &t[SUPPLEMENT_FIELD_LIANGRONG];
    *r = row(p.ranked, 20);
    runs(*r, B::SecondPicker, true, true, true, true).call = W::History;

    // Without an accept order the kind is not among suppleAcceptedKinds. staysIdle is set
    // directly, as there is no call to hand to idleList.
    r = &t[SUPPLEMENT_FIELD_PRIVATE_FUND_INFO];
    *r = row(p.wholeList);
    r->staysIdle = true;
    r->followUp = F::NotifyHost;
    r->enable = {E::PERIOD_LIST | E::START_DATE | E::END_DATE, 0, false};

    // Must come after the rows, because each row assignment replaces the whole entry and would
    // wipe a picker set earlier.
    for (int kind :
         {SUPPLEMENT_FIELD_FINANCE, SUPPLEMENT_FIELD_TURNOVER, SUPPLEMENT_FIELD_LONGHUBANG,
          SUPPLEMENT_FIELD_FACTOR, SUPPLEMENT_FIELD_HSGT_CAPITAL, SUPPLEMENT_FIELD_LIANGRONG})
        t[kind].picker = CKindPanel::SECOND_PICKER;
    t[SUPPLEMENT_FIELD_BOND_INFO].picker = CKindPanel::BOND_PICKER;
    t[SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE].picker = CKindPanel::CONTRACT_PICKER;
    return t;
}

}  // namespace

// Takes any int: a negative kind, or one from kSuppleMentFieldCount up, gets the default row
// instead of an index outside the table. The static locals are built once, even if two threads
// arrive together, and are then only read, so a worker thread can call this without a lock.
const CSuppleKindTraits& suppleKindTraits(int kind)
{
    // Both live for the whole process: a late report at exit may still read a row.
    static const Table& table = *new Table(makeTable());
    static const CSuppleKindTraits& none = *new CSuppleKindTraits;
    return kind >= 0 && kind < kSuppleMentFieldCount ? table[static_cast<size_t>(kind)] : none;
}

std::vector<int> suppleAcceptedKinds()
{
    // Sorting (acceptOrder, kind) pairs puts the order number before the kind value: ex-rights
    // (0), ex-rights dividend (1), finance (2), turnover (3) and so on. If two kinds shared a
    // number, the lower kind would come first.
    std::vector<std::pair<int, int>> order;
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind)
        if (suppleKindTraits(kind).acceptOrder >= 0)
            order.emplace_back(suppleKindTraits(kind).acceptOrder, kind);
    std::sort(order.begin(), order.end());
    std::vector<int> kinds;
    for (const auto& o : order)
        kinds.push_back(o.second);
    return kinds;
}

std::map<int, int> suppleListKinds()
{
    std::map<int, int> kinds;
    // The test includes 0, which is the real list value of the ex-rights kind.
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind)
        if (suppleKindTraits(kind).listValue >= 0)
            kinds.emplace(kind, suppleKindTraits(kind).listValue);
    return kinds;
}

// --- the per-kind readers the rest of the module calls

const CKindPanel* kindPanel(int kind)
{
    return suppleKindTraits(kind).panel;
}

QStringList kindPeriodCaptions(int kind)
{
    switch (suppleKindTraits(kind).periods) {
        case ESupplePeriods::Bars:
            return {QStringLiteral("日线数据"), QStringLiteral("5分钟数据"),
                    QStringLiteral("1分钟数据")};
        case ESupplePeriods::Advanced:
            return {QStringLiteral("日线高级数据"), QStringLiteral("5分钟高级数据"),
                    QStringLiteral("1分钟高级数据"), QStringLiteral("分笔高级数据")};
        case ESupplePeriods::Keep:
            break;
    }
    return {};
}

bool kindPeriodListEnabled(int kind)
{
    // True exactly where kindPeriodCaptions gives items, as both read the same field.
    return suppleKindTraits(kind).periods != ESupplePeriods::Keep;
}

CSuppleStopRule suppleStopRule(int kind)
{
    return suppleKindTraits(kind).stop;
}

bool suppleKindStaysIdle(int kind)
{
    return suppleKindTraits(kind).staysIdle;
}

ESuppleCall suppleWorkerCall(int kind)
{
    return suppleKindTraits(kind).call;
}

ESuppleFollowUp suppleFollowUp(const QString& caption)
{
    // Compares display names exactly, and the lowest kind wins if a name repeats. A caption that
    // matches no kind notifies the host.
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind)
        if (caption == getSuppleMentFieldName(static_cast<ESuppleMentField>(kind)))
            return suppleKindTraits(kind).followUp;
    return ESuppleFollowUp::NotifyHost;
}

CSuppleEnableRule suppleEnableRule(int kind)
{
    return suppleKindTraits(kind).enable;
}

QString suppleStartButtonText(bool idle, bool pausable)
{
    const QStringList texts = QStringLiteral("开始,暂停,停止").split(QLatin1Char(','));
    // Idle wins over pausable: an idle button takes text 0, a running one 1 if it can pause and 2
    // if not. The indices depend on the order of the words above.
    return texts.at(idle ? 0 : (pausable ? 1 : 2));
}

void callSuppleStop(ESuppleStopCall call, const CDownloaderClaim* claim)
{
    // The claim is used in the Downloader case alone; the finance and ex-rights stops take no
    // argument.
    switch (call) {
        case ESuppleStopCall::FinanceStop:
            orvo::stopDownFinanceData();
            break;
        case ESuppleStopCall::DrStop:
            orvo::stopDownDrData();
            break;
        case ESuppleStopCall::Downloader:
            stopSharedDownloader(claim);
            break;
        case ESuppleStopCall::None:
            break;
    }
}

}  // namespace DM
