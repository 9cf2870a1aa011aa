#pragma once

#include <boost/format.hpp>
#include <string>

#include "module/HistoryDataExport.h"

namespace DM {

// Writes one message to the client's "MDStdFile" logger with its source position.
HISTORYDATA_EXPORT void writeLog(int level, const std::string& message, const char* file,
                                 const char* function, int line);

constexpr int kLogInfo = 20000;
constexpr int kLogError = 40000;

}  // namespace DM

// Usage: MD_LOG_INFO(boost::format("...%1%") % value);
#define MD_LOG_INFO(fmt) ::DM::writeLog(::DM::kLogInfo, (fmt).str(), __FILE__, __func__, __LINE__)
#define MD_LOG_ERROR(fmt) ::DM::writeLog(::DM::kLogError, (fmt).str(), __FILE__, __func__, __LINE__)
