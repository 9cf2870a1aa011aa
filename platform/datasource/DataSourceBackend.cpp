/*
 * Keeps the installed backend behind a mutex and falls back to the demo backend when there is
 * none. Callers receive their own shared_ptr, so a backend that is replaced during a call stays
 * alive until the caller lets go.
 */
#include "datasource/DataSourceBackend.h"

#include <mutex>

#include "datasource/DemoDataSource.h"

namespace rv {

DataSourceBackend::~DataSourceBackend() = default;

namespace {

struct Slot
{
    std::mutex mutex;
    std::shared_ptr<DataSourceBackend> installed;
};

Slot& slot()
{
    static auto* s = new Slot;  // leaked: library threads may still ask at exit
    return *s;
}

}  // namespace

std::shared_ptr<DataSourceBackend> dataSourceBackend()
{
    {
        std::lock_guard<std::mutex> lock(slot().mutex);
        if (slot().installed)
            return slot().installed;
    }
    return DemoDataSource::instance();
}

void setDataSourceBackendForTest(std::shared_ptr<DataSourceBackend> backend)
{
    std::lock_guard<std::mutex> lock(slot().mutex);
    slot().installed = std::move(backend);
}

}  // namespace rv
