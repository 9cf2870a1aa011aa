#pragma once

#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;

namespace DM {

// The history downloader is one for the data centre, the fast download and the scheme
// engine, and its stop ends every request in flight, whoever made it; the library may
// report nothing more for them. A requester therefore holds a claim while its request is in
// flight and stops the downloader only through stopSharedDownloader: every other holder is
// told, so that it ends its run through its own failure path instead of waiting for ever.
class CDownloaderClaim final
{
    Q_DISABLE_COPY(CDownloaderClaim)

public:
    CDownloaderClaim(QObject* receiver, std::function<void()> onStoppedElsewhere);
    ~CDownloaderClaim();

private:
    friend void stopSharedDownloader(const CDownloaderClaim* own);
    // Queues the holder's notice on its receiver's thread; it runs at most once, and only
    // while the holder still keeps this claim.
    static void notify(const std::shared_ptr<CDownloaderClaim>& claim);

    QPointer<QObject> m_receiver;
    std::function<void()> m_onStoppedElsewhere;
    bool m_told = false;
};

using DownloaderClaimPtr = std::shared_ptr<CDownloaderClaim>;

// A claim for a request about to be sent. `onStoppedElsewhere` runs queued on `receiver`'s
// thread when another requester stops the downloader while the claim is still held; the
// holder drops the claim when its request ends.
DownloaderClaimPtr claimSharedDownloader(QObject* receiver,
                                         std::function<void()> onStoppedElsewhere);

// Stops the downloader, when there is one, on behalf of the holder of `own` (null for a
// requester with nothing in flight). The holder itself is not told.
void stopSharedDownloader(const CDownloaderClaim* own);

}  // namespace DM
