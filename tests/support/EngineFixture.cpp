#include "tests/support/EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace test {

using Engine = DM::CAdvancedSupplementManager;

EngineFixture::EngineFixture() = default;

EngineFixture::~EngineFixture()
{
    utils::CSingletonT<Engine>::release();
    // Late posts of workers that were still running die with the engine; let them go.
    settle(10);
}

Engine* EngineFixture::engine()
{
    if (!m_engine) {
        m_engine = utils::CSingletonT<Engine>::instance();
        QObject::connect(
            m_engine, &Engine::sigSendSupplementMsg, m_engine,
            [this](int type, int a, int b, QString text1, QString text2) {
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
    m_engine = nullptr;
}

bool EngineFixture::waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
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
    for (const auto& r : rules)
        scheme.insert(r.getKey(), r);
}

}  // namespace test
