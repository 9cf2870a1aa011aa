/*
 * Runs one engine singleton per test and records what it emits. The first engine() call makes the
 * engine and connects a direct slot, which stores each message and counts the progress reports
 * that mark a worker's end. Tests wait on that count or on the data source's calls while the event
 * loop runs, then read the messages back as copies. Messages and the end count share one mutex,
 * because the slot runs on whichever thread emits.
 */
#include "tests/support/EngineFixture.h"

#include <QCoreApplication>
#include <QThread>

#include "module/core/SupplementMsgType.h"
#include "tests/support/EventWait.h"

namespace test {

using Engine = DM::CAdvancedSupplementManager;

EngineFixture::EngineFixture() = default;

EngineFixture::~EngineFixture()
{
    // A worker still on its way to the data source would reach the next test's: let the
    // worker of the rule in flight end first.
    if (m_engine) {
        const qint64 run = DM::CAdvancedSupplementManagerProbe(m_engine).ruleRun();
        // Run 0 means no rule is in flight, so there is nothing to wait for. The result is
        // ignored: after 1000 ms teardown goes on even if the worker has not reported.
        if (run != 0)
            waitUntil([&] { return m_lastEndedRun == run; }, 1000);
    }
    utils::CSingletonT<Engine>::release();
    // Late posts of workers that were still running died with the engine.
    flushEvents();
}

Engine* EngineFixture::engine()
{
    if (!m_engine) {
        m_engine = utils::CSingletonT<Engine>::instance();
        // The engine is also the context object, so the connection ends with it and a later engine
        // gets its own.
        QObject::connect(
            m_engine, &Engine::sigSendSupplementMsg, m_engine,
            [this](int type, int a, int b, QString text1, QString text2) {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (type == DM::SUPPLEMENT_MSG_PROGRESS && a == 100 && b == 0 &&
                    text2.isEmpty()) {
                    // Delivered only while its rule is in flight: the current run is its own.
                    ++m_workerEnds;
                    m_lastEndedRun = DM::CAdvancedSupplementManagerProbe(m_engine).ruleRun();
                }
                m_messages.push_back(
                    {type, a, b, text1, text2, QThread::currentThread() == qApp->thread()});
            },
            Qt::DirectConnection);
    }
    return m_engine;
}

void EngineFixture::releaseEngine()
{
    // Release comes before the lock: a message emitted during the release would enter the slot,
    // which takes the same non-recursive mutex.
    utils::CSingletonT<Engine>::release();
    m_engine = nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_workerEnds = 0;  // a new engine's workers count afresh
}

bool EngineFixture::waitForCalls(const char* name, int n, int timeoutMs)
{
    return waitUntil([&] { return m_ds->count(name) >= n; }, timeoutMs);
}

bool EngineFixture::waitForWorkerEnds(int n, int timeoutMs)
{
    return waitUntil(
        [&] {
            // Locked per check, not around the wait: waitUntil processes events, and a message
            // emitted from one would block on a mutex this thread already held. The count is a
            // running total, so after one end n = 2 waits for one more.
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_workerEnds >= n;
        },
        timeoutMs);
}

void EngineFixture::flush()
{
    flushEvents();
}

std::vector<SupplementMsg> EngineFixture::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

std::vector<SupplementMsg> EngineFixture::messagesOfType(int type) const
{
    std::vector<SupplementMsg> out;
    for (const auto& m : messages())
        if (m.type == type)
            out.push_back(m);
    return out;
}

void EngineFixture::clearMessages()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_workerEnds = 0;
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
    for (const auto& r : rules)
        scheme.insert(r.getKey(), r);
}

}  // namespace test
