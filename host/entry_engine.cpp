// The scheme engine in the demo: its start-up run once after start, the host's service
// messages, and release() at exit. The scheme dialog (entry_schemes.cpp) drives it.

#include <log4cxx/logger.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/ConfigDir.h"
#include "client/StdFile.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/SupplementMsgType.h"

namespace {

using Engine = DM::CAdvancedSupplementManager;

Engine* engine()
{
    return utils::CSingletonT<Engine>::instance();
}

// The host's own lines in the module's log, so the console and the log file show what the
// engine reports.
void hostLog(const QString& line)
{
    static log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("MDStdFile");
    LOG4CXX_INFO(logger, "[demo host] " << line.toStdString());
}

QString describe(int type, int a, int b, const QString& text1, const QString& text2)
{
    switch (type) {
        case DM::SUPPLEMENT_MSG_FINISHED:
            return QStringLiteral("方案下载完成");
        case DM::SUPPLEMENT_MSG_ERROR:
            return QStringLiteral("方案下载错误: %1").arg(text1);
        default:
            return QStringLiteral("方案下载进度 %1/%2 %3 %4").arg(b).arg(a).arg(text1, text2);
    }
}

// A start-up scheme for the demo unless the user keeps one: daily bars of the SH indices
// and the top-trader lists of three stocks.
void seedStartUpFile(HostWindow& host)
{
    const QString path = DM::getConfigDir() + QDir::separator() +
                         QStringLiteral("advancedDefaultStartUpDownload.txt");
    if (QFile::exists(path))
        return;
    QDir().mkpath(DM::getConfigDir());
    std::string text =
        "{ \"name\" : \"默认方案\", \"datas\" : [ "
        "{ \"datatype\" : 0, \"daterangetype\" : 3, \"period\" : 86400000, \"metaid\" : 3001, "
        "\"SH\" : [ \"指数\" ], \"marketlist\" : [ \"SH\" ], \"markets\" : [], \"secotrs\" : [] }, "
        "{ \"datatype\" : 9, \"daterangetype\" : 3, \"period\" : 86400000, \"metaid\" : 5002, "
        "\"SH\" : [ \"600000\", \"600001\", \"600002\" ], \"marketlist\" : [ \"SH\" ], "
        "\"markets\" : [], \"secotrs\" : [] } ] }";
    if (DM::stdWriteFile(path.toStdString(), text, "wb"))
        host.appendLog(QStringLiteral("写入 %1").arg(path));
}

void startEngine(HostWindow& host)
{
    // After every start-up step has run (the config folder is seeded first), the engine
    // reads its files and the start-up run begins.
    QTimer::singleShot(0, &host, [&host] {
        seedStartUpFile(host);
        Engine* e = engine();
        QObject::connect(
            e, &Engine::sigSendSupplementMsg, &host,
            [&host](int type, int a, int b, QString text1, QString text2) {
                const QString line = describe(type, a, b, text1, text2);
                host.appendLog(line);
                // The log file gets the call of each rule and its end.
                if (type != DM::SUPPLEMENT_MSG_PROGRESS || a == b || (a == 100 && b == 0))
                    hostLog(line);
            });
        host.addReceiver(e,
                         [e](int code, const std::string& text) { e->onReceiveMsg(code, text); });
        host.appendLog(QStringLiteral("方案引擎: 启动下载"));
        hostLog(QStringLiteral("start-up run asked for"));
        e->startDownloadStartUpData();
    });
}

}  // namespace

HOST_STARTUP(startEngine);
HOST_SHUTDOWN([](HostWindow&) { utils::CSingletonT<Engine>::release(); });
