/*
 * Collects log events in memory through an appender attached to one logger. Logging threads add to
 * the appender's list and tests read copies of it, both under the appender's mutex.
 */
#include "LogCapture.h"

#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

namespace test {

class LogCapture::Appender : public log4cxx::AppenderSkeleton
{
public:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back({event->getLevel()->toInt(), event->getRenderedMessage()});
    }
    void close() override {}
    bool requiresLayout() const override { return false; }

    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture()
{
    m_raw = new Appender;
    // m_appender holds the reference that keeps the object alive; m_raw only gives typed access to
    // it.
    m_appender = log4cxx::AppenderPtr(m_raw);
    auto logger = log4cxx::Logger::getLogger("MDStdFile");
    // Open all levels, or the logger would drop low ones before they reach the appender.
    logger->setLevel(log4cxx::Level::getAll());
    logger->addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    log4cxx::Logger::getLogger("MDStdFile")->removeAppender(m_appender);
}

std::vector<LogLine> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_raw->mutex);
    return m_raw->lines;
}

// Matches the level exactly, not as a threshold: asking for INFO leaves out WARN.
std::vector<std::string> LogCapture::messages(int level) const
{
    std::vector<std::string> out;
    for (const auto& l : lines())
        if (l.level == level)
            out.push_back(l.message);
    return out;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_raw->mutex);
    m_raw->lines.clear();
}

}  // namespace test
