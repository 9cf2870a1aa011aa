#pragma once

#include <log4cxx/appender.h>
#include <log4cxx/layout.h>

#include <cstdio>
#include <string>

namespace DM {

// The client's log appenders. Both write UTF-8 whatever the process locale: a minimal
// system has no UTF-8 locale, and the module's log lines are Chinese.

// Writes each formatted line to `out` (the console by default).
log4cxx::AppenderPtr makeConsoleLogAppender(const log4cxx::LayoutPtr& layout,
                                            std::FILE* out = stdout);
// Appends to the file at `path` (UTF-8 bytes).
log4cxx::AppenderPtr makeFileLogAppender(const log4cxx::LayoutPtr& layout,
                                         const std::string& path);

}  // namespace DM
