#pragma once

#include "client/Singleton.h"
#include "datasource/DataSourceCallbacks.h"
#include "datasource/RPCHistoryDataParamD.h"

namespace rv {

// The history downloader, reached through utils::CSingletonT<rv::HistoryDataDownloader>
// ::instance(), which may be null (no data service; the test seam can make it so).
class HistoryDataDownloader final
{
public:
    HistoryDataDownloader() = default;
    HistoryDataDownloader(const HistoryDataDownloader&) = delete;
    HistoryDataDownloader& operator=(const HistoryDataDownloader&) = delete;

    // Start a download and return at once; the request is copied before the call
    // returns. Reports follow on a library thread (see HistoryDataCallback).
    void getHistoryDataAsync2(const RPCHistoryDataParamD& request,
                              const HistoryDataCallback& callback);
    void downloadTurnoverOrInterest(const RPCHistoryDataParamD& request,
                                    const HistoryDataCallback& callback);
    // Ends every running history and turnover download; none reports afterwards.
    void stopDownload();
};

}  // namespace rv

namespace utils {
template <>
rv::HistoryDataDownloader* CSingletonT<rv::HistoryDataDownloader>::instance();
}
