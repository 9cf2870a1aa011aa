#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datasource/DataSourceCallbacks.h"
#include "datasource/FinanceParam.h"
#include "datasource/RPCHistoryDataParamD.h"

// The worker of a data-centre download: one data-source call for the kind, on a short-lived
// thread of its own. It owns copies of everything it hands to the library, so that a later
// press or the widget's destruction changes nothing the library still reads.
namespace DM {

struct CSuppleDownloadJob
{
    int kind = 0;
    rv::RPCHistoryDataParamD request;  // history and turnover kinds
    // The finance request lives on the heap: the finance callback holds it too, until
    // its last report.
    std::shared_ptr<mdservice::RPCFinanceDataParam> finance;
    std::vector<std::string> macroNames;
    bool allSectorsOffered = false;  // all sectors are one of the widget's list kinds
    // History, turnover, sector and bond-change reports. Blocking calls of kinds that show
    // progress report their outcome through it as well: (1, 1) done, (-1, 0) failed.
    rv::HistoryDataCallback callback;
    rv::FinanceDataCallback financeCallback;
    // Held while the worker runs, so the widget can tell its worker is busy.
    std::shared_ptr<void> busy;
};

// Makes the kind's call on the calling thread. Without a history downloader the history
// and turnover kinds fail at once through their callback.
void runSuppleDownload(CSuppleDownloadJob job);

// Runs the job on a new detached thread; false when no thread could be made (the job has
// not run).
bool startSuppleDownload(CSuppleDownloadJob job);

}  // namespace DM
