/*
 * Declares an in-memory log recorder and the record it keeps for a message, so tests can check
 * output by level.
 */
#pragma once

#include <log4cxx/appenderskeleton.h>

#include <mutex>
#include <string>
#include <vector>

namespace test {

struct LogLine
{
    int level;
    std::string message;
};

// Records what reaches the "MDStdFile" logger while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy, which stays valid while other threads go on logging.
    std::vector<LogLine> lines() const;
    std::vector<std::string> messages(int level) const;
    void clear();

private:
    class Appender;
    log4cxx::AppenderPtr m_appender;
    Appender* m_raw = nullptr;
};

}  // namespace test
