#include "datasource/HistoryDataDownloader.h"

#include "client/SingletonImpl.h"
#include "datasource/AuthCenter.h"
#include "datasource/DataSourceBackend.h"

namespace rv {

void HistoryDataDownloader::getHistoryDataAsync2(const RPCHistoryDataParamD& request,
                                                 const HistoryDataCallback& callback)
{
    dataSourceBackend()->getHistoryDataAsync2(request, callback);
}

void HistoryDataDownloader::downloadTurnoverOrInterest(const RPCHistoryDataParamD& request,
                                                       const HistoryDataCallback& callback)
{
    dataSourceBackend()->downloadTurnoverOrInterest(request, callback);
}

void HistoryDataDownloader::stopDownload()
{
    dataSourceBackend()->stopDownload();
}

}  // namespace rv

namespace utils {

// The downloader exists only while the backend offers one (the data service is
// reachable); the object itself is made once and kept.
template <>
rv::HistoryDataDownloader* CSingletonT<rv::HistoryDataDownloader>::instance()
{
    if (!rv::dataSourceBackend()->downloaderAvailable())
        return nullptr;
    rv::HistoryDataDownloader* p = s_pInstance.load(std::memory_order_acquire);
    if (p)
        return p;
    boost::unique_lock<boost::shared_mutex> lock(s_mutex());
    p = s_pInstance.load(std::memory_order_relaxed);
    if (!p) {
        p = new rv::HistoryDataDownloader();
        s_pInstance.store(p, std::memory_order_release);
    }
    return p;
}

}  // namespace utils

template class utils::CSingletonT<rv::HistoryDataDownloader>;
template class utils::CSingletonT<rv::CAuthCenter>;
