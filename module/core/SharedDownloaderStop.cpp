/*
 * Keeps one process-wide list of weak references to the claims handed out. A stop gathers the
 * other live claims under the lock, stops the downloader once the lock is free, and then queues a
 * notice for each holder. The notice checks the claim again when it runs, since the holder may
 * have dropped it meanwhile.
 */
#include "module/core/SharedDownloaderStop.h"

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <mutex>
#include <vector>

#include "client/Singleton.h"
#include "datasource/HistoryDataDownloader.h"

namespace DM {

namespace {

struct CClaimRegistry
{
    std::mutex mutex;
    // Weak, so a claim ends when its holder lets go; the dead entry stays until the next claim is
    // made.
    std::vector<std::weak_ptr<CDownloaderClaim>> claims;
};

// Never destroyed: a claim released during exit still finds it.
CClaimRegistry& registry()
{
    static CClaimRegistry* r = new CClaimRegistry;
    return *r;
}

}  // namespace

CDownloaderClaim::CDownloaderClaim(QObject* receiver, std::function<void()> onStoppedElsewhere)
    : m_receiver(receiver), m_onStoppedElsewhere(std::move(onStoppedElsewhere))
{
}

CDownloaderClaim::~CDownloaderClaim() = default;

void CDownloaderClaim::notify(const std::shared_ptr<CDownloaderClaim>& claim)
{
    // The QPointer is null once the receiver is destroyed, and then nobody is left to tell.
    QObject* receiver = claim->m_receiver.data();
    if (!receiver)
        return;
    // A strong pointer in the queued call would keep a dropped claim alive and run its callback
    // for a request that has ended.
    const std::weak_ptr<CDownloaderClaim> weak = claim;
    QMetaObject::invokeMethod(
        receiver,
        [weak] {
            const std::shared_ptr<CDownloaderClaim> c = weak.lock();
            // Two stops in quick succession can queue two notices; the second finds m_told set.
            // The flag is touched only here, on the receiver's thread, and so needs no lock.
            if (!c || c->m_told || !c->m_onStoppedElsewhere)
                return;
            c->m_told = true;
            // A copy: the notice usually ends the run, which drops this claim.
            const std::function<void()> f = c->m_onStoppedElsewhere;
            f();
        },
        Qt::QueuedConnection);
}

DownloaderClaimPtr claimSharedDownloader(QObject* receiver,
                                         std::function<void()> onStoppedElsewhere)
{
    auto claim = std::make_shared<CDownloaderClaim>(receiver, std::move(onStoppedElsewhere));
    CClaimRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.claims.erase(std::remove_if(r.claims.begin(), r.claims.end(),
                                  [](const std::weak_ptr<CDownloaderClaim>& w) {
                                      return w.expired();
                                  }),
                   r.claims.end());
    r.claims.push_back(claim);
    return claim;
}

void stopSharedDownloader(const CDownloaderClaim* own)
{
    // Strong pointers keep the claims alive after the lock is released.
    std::vector<std::shared_ptr<CDownloaderClaim>> others;
    {
        CClaimRegistry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // With a null own, each live claim differs from it and is told.
        for (const auto& w : r.claims)
            if (std::shared_ptr<CDownloaderClaim> c = w.lock())
                if (c.get() != own)
                    others.push_back(std::move(c));
    }
    if (rv::HistoryDataDownloader* d = utils::CSingletonT<rv::HistoryDataDownloader>::instance())
        d->stopDownload();
    // Told even without a downloader instance: whatever they sent to it is gone as well.
    for (const auto& c : others)
        CDownloaderClaim::notify(c);
}

}  // namespace DM
