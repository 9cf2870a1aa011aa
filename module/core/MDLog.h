#pragma once

#include <boost/format.hpp>
#include <cstddef>
#include <string>

namespace DM {

// Writes one message to the client's "MDStdFile" logger with its source position. The
// message is made safe for one record (see logSafeText) on the way.
void writeLog(int level, const std::string& message, const char* file, const char* function,
              int line);

// The text with every control byte and every byte that is not part of valid UTF-8 written
// as an escape (\n, \r, \t, else \xNN; C1 controls and the line and paragraph separators as
// \uNNNN), so that a record never breaks a line or stops at a zero byte.
std::string logSafeText(const char* data, std::size_t size);

// Outside input as it goes into a record: its first kLogExcerptBytes bytes (never cutting a
// character), escaped as above, followed by "... (N bytes)" when it was cut, so a huge bad
// line costs the log a few hundred bytes.
constexpr std::size_t kLogExcerptBytes = 300;
std::string logExcerpt(const char* data, std::size_t size);
inline std::string logExcerpt(const std::string& text)
{
    return logExcerpt(text.data(), text.size());
}

constexpr int kLogInfo = 20000;
constexpr int kLogWarn = 30000;
constexpr int kLogError = 40000;

}  // namespace DM

// Usage: MD_LOG_INFO(boost::format("...%1%") % value);
#define MD_LOG_INFO(fmt) ::DM::writeLog(::DM::kLogInfo, (fmt).str(), __FILE__, __func__, __LINE__)
#define MD_LOG_WARN(fmt) ::DM::writeLog(::DM::kLogWarn, (fmt).str(), __FILE__, __func__, __LINE__)
#define MD_LOG_ERROR(fmt) ::DM::writeLog(::DM::kLogError, (fmt).str(), __FILE__, __func__, __LINE__)
