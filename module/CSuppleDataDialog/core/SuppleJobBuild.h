#pragma once

#include <map>
#include <string>
#include <vector>

#include "datasource/RPCHistoryDataParamD.h"
#include "module/CSuppleDataDialog/core/SuppleDownloadJob.h"

// The worker job of a data-centre press, composed from what the press gathered: the kind's
// call, copies of its request and callbacks bound to the current run.
namespace DM {

class CSuppleRunController;

// What a press gathered, as the widget holds it.
struct CSuppleJobInput
{
    const rv::RPCHistoryDataParamD& request;
    const std::vector<std::string>& financeMarkets;
    const std::vector<std::string>& financeCodes;
    qint64 start;
    qint64 end;
    const std::vector<int>& tableIds;
    const std::vector<std::string>& macroNames;
    const std::map<int, int>& listKinds;
};

// The job of the kind's worker call; a kind without a call gets a job that does nothing.
CSuppleDownloadJob makeSuppleJob(int kind, const CSuppleJobInput& in,
                                 const CSuppleRunController& run);

// Binds a job to the run it starts: a kind whose worker runs while the widget stays idle
// claims its worker (the main-contract list is busy until its last report); the sector list
// reports through the sector callback.
void bindSuppleJob(CSuppleDownloadJob& job, CSuppleRunController& run);

// Binds the job and starts its worker. A worker that cannot start is reported as the
// library's own failure, so the run ends the usual way.
void startBoundSuppleJob(CSuppleDownloadJob job, CSuppleRunController& run);

// What a run's counted reports (finance, turnover) are counted against: the instruments
// asked for; 0 for the other kinds.
int suppleExpectedReports(int kind, size_t instruments);

}  // namespace DM
