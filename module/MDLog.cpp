#include "module/MDLog.h"

#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

namespace DM {

void writeLog(int level, const std::string& message, const char* file, const char* function,
              int line)
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("MDStdFile");
    const log4cxx::LevelPtr lvl = level >= kLogError ? log4cxx::Level::getError() : log4cxx::Level::getInfo();
    if (!logger->isEnabledFor(lvl))
        return;
    // The message is UTF-8: decoded as such, not through the process locale, which may
    // have no UTF-8 at all.
    log4cxx::LogString text;
    log4cxx::helpers::Transcoder::decodeUTF8(message, text);
    logger->forcedLogLS(lvl, text, log4cxx::spi::LocationInfo(file, file, function, line));
}

}  // namespace DM
