/*
 * Answers by data kind how a download is started and stopped, whether the widget stays idle
 * meanwhile, and what follows once it is done. The functions are plain lookups without state. The
 * first three take the kind number, while suppleFollowUp takes the displayed caption. Each has its
 * own fallback for unlisted kinds, so a new kind must be checked against all four.
 */
#include "module/CSuppleDataDialog/SuppleRunRules.h"

#include "module/core/SuppleMentField.h"

namespace DM {

// Gives the stop call, a tip for the user and a number. A kind that cannot be cancelled has no
// call but a tip that says so; bond information and factors have neither, since suppleWorkerCall
// starts nothing for them.
CSuppleStopRule suppleStopRule(int kind)
{
    switch (kind) {
        case SUPPLEMENT_FIELD_FINANCE:
            return {ESuppleStopCall::FinanceStop, QString(), 0};
        case SUPPLEMENT_FIELD_EX_RIGHTS:
            return {ESuppleStopCall::DrStop, QString(), 0};
        case SUPPLEMENT_FIELD_SECTOR_STOCKS:
            return {ESuppleStopCall::None, QString(), 1};
        case SUPPLEMENT_FIELD_STRUCTURED_FUND:
        case SUPPLEMENT_FIELD_TURNOVER:
            return {ESuppleStopCall::Downloader, QString(), 0};
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST:
        case SUPPLEMENT_FIELD_MAIN_CONTRACTS:
            return {ESuppleStopCall::None, QStringLiteral("过期合约列表无法取消下载"), 0};
        case SUPPLEMENT_FIELD_ETF_LIST:
            return {ESuppleStopCall::None, QStringLiteral("ETF申赎清单无法取消下载"), 0};
        case SUPPLEMENT_FIELD_BOND_INFO:
        case SUPPLEMENT_FIELD_FACTOR:
            return {ESuppleStopCall::None, QString(), 0};
        // The fallback differs from the structured-fund and turnover case only in the last value,
        // so those two cannot simply be dropped from the switch.
        default:
            return {ESuppleStopCall::Downloader, QString(), 1};
    }
}

// Whole-list kinds mostly stay idle, but the sector stocks and the all-sectors kind do not.
// Staying idle is independent of the stop rule: ex-rights data is listed here and still has a stop
// call.
bool suppleKindStaysIdle(int kind)
{
    switch (kind) {
        case SUPPLEMENT_FIELD_EX_RIGHTS:
        case SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND:
        case SUPPLEMENT_FIELD_INDUSTRY_STOCKS:
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST:
        case SUPPLEMENT_FIELD_MAIN_CONTRACTS:
        case SUPPLEMENT_FIELD_ETF_LIST:
        case SUPPLEMENT_FIELD_PRIVATE_FUND_INFO:
            return true;
        default:
            return false;
    }
}

// Kinds that share a worker call are grouped; an unlisted kind, the private-fund list among them,
// yields None, so a new download stays without effect until it is added here.
ESuppleCall suppleWorkerCall(int kind)
{
    switch (kind) {
        case SUPPLEMENT_FIELD_TICK:
        case SUPPLEMENT_FIELD_STRUCTURED_FUND:
        case SUPPLEMENT_FIELD_KLINE:
        case SUPPLEMENT_FIELD_ADVANCED:
        case SUPPLEMENT_FIELD_LONGHUBANG:
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE:
        case SUPPLEMENT_FIELD_HSGT_CAPITAL:
        case SUPPLEMENT_FIELD_LIANGRONG:
            return ESuppleCall::History;
        case SUPPLEMENT_FIELD_TURNOVER:
            return ESuppleCall::Turnover;
        case SUPPLEMENT_FIELD_FINANCE:
            return ESuppleCall::Finance;
        case SUPPLEMENT_FIELD_EX_RIGHTS:
            return ESuppleCall::DividData;
        case SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND:
            return ESuppleCall::RreDividData;
        case SUPPLEMENT_FIELD_SECTOR_STOCKS:
            return ESuppleCall::SectorStock;
        case SUPPLEMENT_FIELD_INDUSTRY_STOCKS:
            return ESuppleCall::IndustryData;
        case SUPPLEMENT_FIELD_MACRO:
            return ESuppleCall::Macro;
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST:
            return ESuppleCall::HistoryContracts;
        case SUPPLEMENT_FIELD_MAIN_CONTRACTS:
            return ESuppleCall::ChangeBondData;
        case SUPPLEMENT_FIELD_ETF_LIST:
            return ESuppleCall::InitEtf;
        case SUPPLEMENT_FIELD_ALL_SECTORS:
            return ESuppleCall::AllSectorData;
        default:
            // Bond information and multi-factor data have no download of their own.
            return ESuppleCall::None;
    }
}

// Compares the caption with the kinds' display names, as whole strings, so a shortened or
// decorated caption falls through to NotifyHost. That is also the result for tick and K-line data,
// which are not listed.
ESuppleFollowUp suppleFollowUp(const QString& caption)
{
    static const int quiet[] = {
        SUPPLEMENT_FIELD_EX_RIGHTS,       SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND,
        SUPPLEMENT_FIELD_SECTOR_STOCKS,   SUPPLEMENT_FIELD_INDUSTRY_STOCKS,
        SUPPLEMENT_FIELD_ALL_SECTORS,     SUPPLEMENT_FIELD_FINANCE,
        SUPPLEMENT_FIELD_STRUCTURED_FUND, SUPPLEMENT_FIELD_TURNOVER,
    };
    for (int kind : quiet)
        if (caption == getSuppleMentFieldName(static_cast<ESuppleMentField>(kind)))
            return ESuppleFollowUp::None;
    if (caption == getSuppleMentFieldName(SUPPLEMENT_FIELD_MACRO))
        return ESuppleFollowUp::MacroTree;
    if (caption == getSuppleMentFieldName(SUPPLEMENT_FIELD_BOND_INFO))
        return ESuppleFollowUp::CodeListChanged;
    if (caption == getSuppleMentFieldName(SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST))
        return ESuppleFollowUp::CodeListChangedAndHistory;
    return ESuppleFollowUp::NotifyHost;
}

}  // namespace DM
