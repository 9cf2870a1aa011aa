/*
 * Composes a worker job from what a press gathered, ties it to the current run and starts it.
 * makeSuppleJob copies the inputs the kind's call needs and sets the callbacks that need no worker
 * token. startBoundSuppleJob then lets bindSuppleJob add the token and the sector callback before
 * the thread starts, and reports a failed start through the job's own callback.
 */
#include "module/CSuppleDataDialog/core/SuppleJobBuild.h"

#include <memory>

#include "datasource/Orvo.h"
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/CSuppleDataDialog/core/SuppleRunController.h"
#include "module/core/SuppleMentField.h"

namespace DM {

CSuppleDownloadJob makeSuppleJob(int kind, const CSuppleJobInput& in,
                                 const CSuppleRunController& run)
{
    CSuppleDownloadJob job;
    job.kind = kind;
    switch (suppleKindTraits(kind).call) {
        case ESuppleCall::History:
            // CSuppleJobInput holds references to the caller's data, so the job must take copies
            // here to outlast the press.
            job.request = in.request;
            job.callback = run.historyCallback("suppledata");
            break;
        case ESuppleCall::Turnover:
            job.request = in.request;
            job.callback = run.turnoverCallback();
            break;
        case ESuppleCall::Finance: {
            auto param = std::make_shared<mdservice::RPCFinanceDataParam>();
            param->markets = in.financeMarkets;
            param->codes = in.financeCodes;
            param->startTime = in.start;
            param->endTime = in.end;
            param->tableIds = in.tableIds;
            job.finance = param;
            // The callback keeps the request alive for as long as the library may read it.
            job.financeCallback = run.financeCallback(param, [] { orvo::saveCapitalData(); });
            break;
        }
        case ESuppleCall::Macro:
            job.macroNames = in.macroNames;
            job.callback = run.historyCallback("suppledata");
            break;
        case ESuppleCall::AllSectorData:
            job.allSectorsOffered = in.listKinds.count(SUPPLEMENT_FIELD_ALL_SECTORS) != 0;
            job.callback = run.historyCallback("suppledata");
            break;
        // The sector and main-contract lists pass here without a callback; bindSuppleJob gives
        // them theirs.
        default:
            break;
    }
    return job;
}

void bindSuppleJob(CSuppleDownloadJob& job, CSuppleRunController& run)
{
    const CSuppleKindTraits& traits = suppleKindTraits(job.kind);
    if (traits.staysIdle) {
        // The job holds the token while its worker runs. The main-contract callback gets it as
        // well, because that call may return before its last report.
        std::shared_ptr<void> token = run.claimWorker(job.kind);
        job.busy = token;
        if (traits.call == ESuppleCall::ChangeBondData)
            job.callback = run.sectorCallback(token);
    } else if (traits.call == ESuppleCall::SectorStock) {
        job.callback = run.sectorCallback(nullptr);
    }
}

int suppleExpectedReports(int kind, size_t instruments)
{
    // Five instruments give 5 for finance or turnover, and 0 for a K-line download.
    const ESuppleCall call = suppleKindTraits(kind).call;
    return call == ESuppleCall::Finance || call == ESuppleCall::Turnover
               ? static_cast<int>(instruments)
               : 0;
}

void startBoundSuppleJob(CSuppleDownloadJob job, CSuppleRunController& run)
{
    bindSuppleJob(job, run);
    // Copied after binding, which may replace the callback, and before the move below, which gives
    // the job away. A finance job has no history callback, so its failure goes to the second
    // branch; a job with neither callback reports nothing.
    rv::HistoryDataCallback failed = job.callback;
    rv::FinanceDataCallback financeFailed = job.financeCallback;
    if (startSuppleDownload(std::move(job)))
        return;
    if (failed)
        failed(-1, 0, std::string());
    else if (financeFailed)
        financeFailed(-1, 0, std::string(), std::string());
}

}  // namespace DM
