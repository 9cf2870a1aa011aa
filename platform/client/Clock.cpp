#include "client/Clock.h"

#include <memory>
#include <mutex>

namespace utils {

namespace {

std::mutex& clockMutex()
{
    static auto* m = new std::mutex;  // leaked: late callers at exit still find it
    return *m;
}

std::shared_ptr<std::function<qint64()>>& clockSlot()
{
    static auto* slot = new std::shared_ptr<std::function<qint64()>>;
    return *slot;
}

}  // namespace

qint64 nowMs()
{
    std::shared_ptr<std::function<qint64()>> f;
    {
        std::lock_guard<std::mutex> lock(clockMutex());
        f = clockSlot();
    }
    // Called outside the lock: a scripted clock may itself ask for the time.
    if (f && *f)
        return (*f)();
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::LocalTime);
}

void setNowForTest(std::function<qint64()> f)
{
    auto slot = f ? std::make_shared<std::function<qint64()>>(std::move(f)) : nullptr;
    std::lock_guard<std::mutex> lock(clockMutex());
    clockSlot() = std::move(slot);
}

}  // namespace utils
