#pragma once

#include <QString>

// Per-kind rules of a data-centre download: how it is stopped, which data-source call its
// worker makes, whether it enters the running state, and what follows its completion.
namespace DM {

enum class ESuppleStopCall {
    None,
    FinanceStop,  // orvo::stopDownFinanceData
    DrStop,       // orvo::stopDownDrData
    Downloader,   // the history downloader's stopDownload, when there is a downloader
};

struct CSuppleStopRule
{
    ESuppleStopCall call = ESuppleStopCall::None;
    QString tip;     // shown at the cancel button when the download cannot be cancelled
    int result = 0;  // 1: only paused, the kind list stays locked; 0: stopped
};
CSuppleStopRule suppleStopRule(int kind);

class CDownloaderClaim;
// Makes the stop call; the shared downloader is stopped through the caller's claim (null
// when the caller holds none).
void callSuppleStop(ESuppleStopCall call, const CDownloaderClaim* claim);

// Kinds whose worker runs while the widget stays idle (ex-rights, industry constituents,
// the expired-contract list, main contracts, ETF lists): no progress is shown for them.
bool suppleKindStaysIdle(int kind);

enum class ESuppleCall {
    None,
    History,           // getHistoryDataAsync2
    Turnover,          // downloadTurnoverOrInterest
    Finance,           // orvo::downFinanceData
    DividData,         // orvo::downloadDividData(false)
    RreDividData,      // orvo::downRreDividData
    SectorStock,       // orvo::downSectorStock(nullptr, ...)
    IndustryData,      // orvo::downIndustryData
    Macro,             // orvo::downMacro
    HistoryContracts,  // orvo::getHistoryContracts("HISC")
    ChangeBondData,    // orvo::downChangeBondData
    InitEtf,           // orvo::initETF unless in Halden quote mode
    AllSectorData,     // orvo::downAllSectorData
};
ESuppleCall suppleWorkerCall(int kind);

enum class ESuppleFollowUp {
    None,
    MacroTree,                  // rebuild the macro tree, root only
    CodeListChanged,            // announce the code list, reload the main picker and keyboard
    CodeListChangedAndHistory,  // the same, then fetch every expired contract
    NotifyHost,                 // sigDeleverEvent(3171, ...)
};
// What a completed download of the kind with this caption does next.
ESuppleFollowUp suppleFollowUp(const QString& caption);

}  // namespace DM
