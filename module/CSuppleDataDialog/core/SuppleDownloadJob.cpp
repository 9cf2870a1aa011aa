/*
 * Carries out one download job by making the data-source call that belongs to its kind.
 * startSuppleDownload moves the job onto a detached thread, where runSuppleDownload looks up the
 * call and makes it. Some calls get the job's callback and report through it; for the blocking
 * macro and all-sector calls the result is reported here with reportOutcome.
 */
#include "module/CSuppleDataDialog/core/SuppleDownloadJob.h"

#include <system_error>
#include <thread>

#include "client/Singleton.h"
#include "datasource/HistoryDataDownloader.h"
#include "datasource/Orvo.h"
#include "module/core/MDLog.h"
#include "module/CSuppleDataDialog/core/SuppleRunRules.h"

namespace DM {

namespace {

void reportOutcome(const rv::HistoryDataCallback& callback, bool ok)
{
    // The callback may be unset, and then the outcome is dropped.
    if (!callback)
        return;
    if (ok)
        callback(1, 1, std::string());
    else
        callback(-1, 0, std::string());
}

}  // namespace

void runSuppleDownload(CSuppleDownloadJob job)
{
    switch (suppleWorkerCall(job.kind)) {
        case ESuppleCall::History:
        case ESuppleCall::Turnover: {
            rv::HistoryDataDownloader* downloader =
                utils::CSingletonT<rv::HistoryDataDownloader>::instance();
            if (!downloader) {
                MD_LOG_ERROR(boost::format("data centre: no history downloader for kind %1%") %
                             job.kind);
                reportOutcome(job.callback, false);
                break;
            }
            // Both kinds share this case for the downloader check, so the call is looked up again
            // to tell them apart.
            if (suppleWorkerCall(job.kind) == ESuppleCall::History)
                downloader->getHistoryDataAsync2(job.request, job.callback);
            else
                downloader->downloadTurnoverOrInterest(job.request, job.callback);
            break;
        }
        case ESuppleCall::Finance:
            orvo::downFinanceData(job.finance.get(), job.financeCallback);
            break;
        case ESuppleCall::DividData:
            orvo::downloadDividData(false);
            break;
        case ESuppleCall::RreDividData:
            orvo::downRreDividData();
            break;
        case ESuppleCall::SectorStock:
            orvo::downSectorStock(nullptr, job.callback);
            break;
        case ESuppleCall::IndustryData:
            orvo::downIndustryData();
            break;
        case ESuppleCall::Macro: {
            // The fetched series ends with this block; what leaves it is the success flag.
            rv::MacroSeries series;
            reportOutcome(job.callback, orvo::downMacro(job.macroNames, series));
            break;
        }
        case ESuppleCall::HistoryContracts:
            orvo::getHistoryContracts("HISC");
            break;
        case ESuppleCall::ChangeBondData:
            orvo::downChangeBondData(job.callback);
            break;
        case ESuppleCall::InitEtf:
            if (!orvo::isHaldenQuoteMode())
                orvo::initETF();
            break;
        case ESuppleCall::AllSectorData:
            // When all sectors are not offered, there is neither a call nor a report.
            if (job.allSectorsOffered)
                reportOutcome(job.callback, orvo::downAllSectorData());
            break;
        case ESuppleCall::None:
            break;
    }
}

bool startSuppleDownload(CSuppleDownloadJob job)
{
    // The catch covers making the thread. An exception that left the job on the new thread would
    // end the process, so runSuppleDownload must let none out.
    try {
        // mutable allows the captured job to be moved on into runSuppleDownload, whose parameter
        // then holds the busy token and drops it when the call returns.
        std::thread([job = std::move(job)]() mutable {
            runSuppleDownload(std::move(job));
        }).detach();
        return true;
    } catch (const std::system_error& e) {
        MD_LOG_ERROR(boost::format("data centre: no worker thread: %1%") % e.what());
        return false;
    }
}

}  // namespace DM
