/*
 * Sends messages to one log4cxx logger, as errors from level 40000 up and as info below that.
 */
#include "module/MDLog.h"

#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

namespace DM {

void writeLog(int level, const std::string& message, const char* file, const char* function,
              int line)
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("MDStdFile");
    const log4cxx::LevelPtr lvl = level >= kLogError ? log4cxx::Level::getError() : log4cxx::Level::getInfo();
    // forcedLog does not check the level itself, so disabled messages must stop here.
    if (!logger->isEnabledFor(lvl))
        return;
    logger->forcedLog(lvl, message, log4cxx::spi::LocationInfo(file, file, function, line));
}

}  // namespace DM
