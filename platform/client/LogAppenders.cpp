/*
 * Creates two ready-to-use log appenders: a console one that formats, converts to UTF-8 and writes
 * to a C stream itself, and a log4cxx file appender configured for UTF-8.
 */
#include "client/LogAppenders.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/fileappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/spi/loggingevent.h>

#include <mutex>

namespace DM {

namespace {

// log4cxx's own console appender encodes for the locale, which turns every Chinese
// character into "?" without a UTF-8 locale: this one writes the UTF-8 bytes as they are.
class CUtf8ConsoleAppender final : public log4cxx::AppenderSkeleton
{
public:
    CUtf8ConsoleAppender(const log4cxx::LayoutPtr& layout, std::FILE* out) : m_out(out)
    {
        setLayout(layout);
    }

    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool) override
    {
        log4cxx::LogString line;
        getLayout()->format(line, event, pool);
        std::string bytes;
        log4cxx::helpers::Transcoder::encodeUTF8(line, bytes);
        // Formatting and conversion use locals, so the lock covers just the write and flush,
        // keeping this appender's lines whole. Another appender on the same stream has its own
        // mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::fwrite(bytes.data(), 1, bytes.size(), m_out);
        std::fflush(m_out);
    }
    // The stream belongs to the caller, who must keep it open while the appender is in use.
    void close() override {}
    bool requiresLayout() const override { return true; }

private:
    std::FILE* m_out;
    std::mutex m_mutex;
};

}  // namespace

log4cxx::AppenderPtr makeConsoleLogAppender(const log4cxx::LayoutPtr& layout, std::FILE* out)
{
    return std::make_shared<CUtf8ConsoleAppender>(layout, out);
}

log4cxx::AppenderPtr makeFileLogAppender(const log4cxx::LayoutPtr& layout, const std::string& path)
{
    auto appender = std::make_shared<log4cxx::FileAppender>();
    appender->setLayout(layout);
    log4cxx::LogString file;
    log4cxx::helpers::Transcoder::decodeUTF8(path, file);
    appender->setFile(file);
    appender->setAppend(true);
    appender->setEncoding(LOG4CXX_STR("UTF-8"));
    log4cxx::helpers::Pool pool;
    // The file is opened here with the options set so far, so path, append mode and encoding must
    // come first.
    appender->activateOptions(pool);
    return appender;
}

}  // namespace DM
