// Log lines are UTF-8 whatever the process locale: a minimal system runs with none.
#include <gtest/gtest.h>

#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <string>

#include "client/LogAppenders.h"
#include "module/core/MDLog.h"

namespace {

// The POSIX locale for character conversions while it lives.
class ScopedPosixCType final
{
public:
    // setlocale with a null locale only queries. The answer is copied into a string at once,
    // because the next setlocale call may overwrite the storage it points to.
    ScopedPosixCType() : m_old(std::setlocale(LC_CTYPE, nullptr))
    {
        std::setlocale(LC_CTYPE, "C");
    }
    ~ScopedPosixCType() { std::setlocale(LC_CTYPE, m_old.c_str()); }
    // A copy would restore the locale a second time, so copying is ruled out.
    ScopedPosixCType(const ScopedPosixCType&) = delete;
    ScopedPosixCType& operator=(const ScopedPosixCType&) = delete;

private:
    std::string m_old;
};

// The stream was last written to, so it must be rewound before reading. Appending by byte count
// keeps any zero bytes.
std::string readAll(std::FILE* f)
{
    std::string out;
    std::rewind(f);
    char buf[512];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    return out;
}

}  // namespace

TEST(LogEncoding, ChineseLinesReachConsoleAndFileAsUtf8InThePosixLocale)
{
    // Declared first, so it is destroyed last: appenders are built, used and released under the
    // POSIX locale.
    ScopedPosixCType posix;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/md.log");
    std::FILE* console = std::tmpfile();
    ASSERT_NE(console, nullptr);

    // With this pattern an info message "x" becomes the line "INFO x" plus a newline, the form
    // compared below.
    const log4cxx::LayoutPtr layout(new log4cxx::PatternLayout(LOG4CXX_STR("%p %m%n")));
    const log4cxx::AppenderPtr toConsole = DM::makeConsoleLogAppender(layout, console);
    const log4cxx::AppenderPtr toFile =
        DM::makeFileLogAppender(layout, path.toUtf8().toStdString());
    const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("MDStdFile");
    logger->setLevel(log4cxx::Level::getAll());
    logger->addAppender(toConsole);
    logger->addAppender(toFile);
    MD_LOG_INFO(boost::format("下载名称:%1% 0/100 K线数据") % "龙虎榜数据");
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] %1%") % "下载错误");
    // The logger is found by name and outlives this test. Both appenders must be off it before the
    // stream is closed and the directory is deleted.
    logger->removeAppender(toConsole);
    logger->removeAppender(toFile);
    // Closed before the file is read back, so nothing is still held for writing.
    toFile->close();

    const std::string expected =
        u8"INFO 下载名称:龙虎榜数据 0/100 K线数据\n"
        u8"ERROR [CAdvancedSupplementManager] 下载错误\n";
    EXPECT_EQ(readAll(console), expected);
    std::fclose(console);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected);
}
