/*
 * Runs the engine singleton for tests and records what it emits. EngineAccess reaches the engine's
 * protected state and handlers, while EngineFixture creates the engine on demand, collects its
 * messages and pumps the event loop until the awaited work has arrived. Messages may be recorded
 * from several threads, so m_messages is only touched under m_mutex.
 */
#include "tests/support/EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace test {

using Engine = DM::CAdvancedSupplementManager;

bool EngineAccess::exists()
{
    // Reads the instance pointer directly, because instance() would create the engine and spoil
    // the answer.
    return s_pInstance.load() != nullptr;
}

EngineAccess::Rules& EngineAccess::pendingRules(Engine* e)
{
    // A protected member may only be named through the derived class here, yet the resulting
    // pointer has the base class's member type. It can thus be applied to an engine that is not an
    // EngineAccess, without a cast. The accessors and calls below use the same route.
    return e->*(&EngineAccess::m_pendingRules);
}

DM::CAdvancedRequestParam& EngineAccess::currentRule(Engine* e)
{
    return e->*(&EngineAccess::m_currentRule);
}

QString& EngineAccess::runningSolution(Engine* e)
{
    return e->*(&EngineAccess::m_runningSolution);
}

bool& EngineAccess::supplementing(Engine* e)
{
    return e->*(&EngineAccess::m_supplementing);
}

QList<DM::CAdvancedRequestParam>& EngineAccess::startUpQueue(Engine* e)
{
    return e->*(&EngineAccess::m_startUpQueue);
}

QMap<int, bool>& EngineAccess::downloadedToday(Engine* e)
{
    return e->*(&EngineAccess::m_downloadedToday);
}

void EngineAccess::callSuppleProgress(Engine* e, int first, int second, const QString& key,
                                      int dataType)
{
    (e->*(&EngineAccess::suppleProgress))(first, second, key, QString(), dataType);
}

void EngineAccess::callSlotTimerout(Engine* e)
{
    (e->*(&EngineAccess::slotTimerout))();
}

// Runs the handler directly on the calling thread, with the key fixed to "advancedsuppledata" and
// an empty fourth argument.
void EngineAccess::callStartUpDownloadProgress(Engine* e, int first, int second, int dataType)
{
    (e->*(&EngineAccess::startUpDownloadProgress))(
        first, second, QStringLiteral("advancedsuppledata"), QString(), dataType);
}

void EngineAccess::callFinanceProgress(Engine* e, int first, int second, int dataType,
                                       std::vector<std::string> codes)
{
    (e->*(&EngineAccess::financeProgress))(first, second, std::string(), std::string(), dataType,
                                           std::move(codes));
}

void EngineAccess::callSuppleSectorStockDataProgress(Engine* e, int first, int second, int dataType)
{
    (e->*(&EngineAccess::suppleSectorStockDataProgress))(first, second, std::string(),
                                                         std::string(), dataType);
}

EngineFixture::EngineFixture() = default;

EngineFixture::~EngineFixture()
{
    // Released in the destructor body, before the members go, so the engine never outlives the
    // temporary folders, data source and instruments it was using.
    utils::CSingletonT<Engine>::release();
    // Late posts of workers that were still running die with the engine; let them go.
    settle(10);
}

Engine* EngineFixture::engine()
{
    // The cached pointer makes sure the recorder is connected once per engine; a second connection
    // would record every message twice.
    if (!m_engine) {
        m_engine = utils::CSingletonT<Engine>::instance();
        QObject::connect(
            m_engine, &Engine::sigSendSupplementMsg, m_engine,
            [this](int type, int a, int b, QString text1, QString text2) {
                // With a direct connection this runs in the emitting thread, which is why it needs
                // the lock and why the current thread tells whether the emission came from the UI
                // thread.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_messages.push_back(
                    {type, a, b, text1, text2, QThread::currentThread() == qApp->thread()});
            },
            Qt::DirectConnection);
    }
    return m_engine;
}

void EngineFixture::releaseEngine()
{
    utils::CSingletonT<Engine>::release();
    // Clearing the pointer makes the next engine() connect the recorder to the new instance.
    // Messages already recorded stay until clearMessages().
    m_engine = nullptr;
}

bool EngineFixture::waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without running
    // any events, even with a timeout of 0.
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

bool EngineFixture::waitForCalls(const char* name, int n, int timeoutMs)
{
    return waitUntil([&] { return m_ds->count(name) >= n; }, timeoutMs);
}

void EngineFixture::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Runs for the full time even when no events are pending, since a worker may still post one.
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

std::vector<SupplementMsg> EngineFixture::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

std::vector<SupplementMsg> EngineFixture::messagesOfType(int type) const
{
    std::vector<SupplementMsg> out;
    // Works on the copy from messages(), which takes the lock itself; locking here as well would
    // deadlock, as std::mutex is not recursive.
    for (const auto& m : messages())
        if (m.type == type)
            out.push_back(m);
    return out;
}

void EngineFixture::clearMessages()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}

int EngineFixture::downloads() const
{
    return m_ds->count("getHistoryDataAsync2") + m_ds->count("downFinanceData2");
}

DM::CAdvancedRequestParam EngineFixture::rule(int dataType, qint64 period, int rangeId)
{
    DM::CAdvancedRequestParam r;
    r.dataType = static_cast<DM::EAdvancedDataType>(dataType);
    r.period = period;
    r.dateRangeType = rangeId;
    r.marketList[QStringLiteral("SH")].insert(QStringLiteral("600000"));
    r.name = DM::getDataTypeName(dataType);
    return r;
}

void EngineFixture::addScheme(const QString& name,
                              const std::vector<DM::CAdvancedRequestParam>& rules)
{
    auto& scheme = engine()->m_solutions[name];
    // Rules with equal keys replace one another, so the later one wins. Calling this again with
    // the same name adds to the existing scheme.
    for (const auto& r : rules)
        scheme.insert(r.getKey(), r);
}

}  // namespace test
