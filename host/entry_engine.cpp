// The scheme engine in the demo: its start-up run once after start, the host's service
// messages, a small panel to run a scheme now or at a time one minute ahead, and release()
// at exit.

#include <log4cxx/logger.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/Clock.h"
#include "client/ConfigDir.h"
#include "client/StdFile.h"
#include "module/CAdvancedSupplementManager.h"
#include "module/SupplementMsgType.h"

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

// A small panel that drives the engine: run a scheme now, or time it a minute ahead.
QWidget* openPanel(HostWindow& host)
{
    auto* panel = new QWidget(&host, Qt::Window);
    panel->setObjectName(QStringLiteral("scheme_engine_panel"));
    panel->setWindowTitle(QStringLiteral("方案引擎"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(panel);
    auto* row = new QHBoxLayout;
    auto* schemes = new QComboBox(panel);
    for (const QString& name : engine()->m_solutions.keys())
        schemes->addItem(name);
    row->addWidget(new QLabel(QStringLiteral("方案:"), panel));
    row->addWidget(schemes, 1);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("开始"), panel);
    auto* stop = new QPushButton(QStringLiteral("停止"), panel);
    auto* timed = new QPushButton(QStringLiteral("一分钟后定时下载"), panel);
    auto* startUp = new QPushButton(QStringLiteral("启动下载"), panel);
    for (auto* b : {run, stop, timed, startUp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    auto* status = new QLabel(panel);
    status->setObjectName(QStringLiteral("scheme_engine_status"));
    layout->addWidget(status);

    QObject::connect(run, &QPushButton::clicked, panel, [schemes] {
        engine()->setStarted(true);
        engine()->supplementSolution(schemes->currentText());
    });
    QObject::connect(stop, &QPushButton::clicked, panel, [] {
        engine()->setStarted(false);
        engine()->stopSupplement();
    });
    QObject::connect(timed, &QPushButton::clicked, panel, [schemes, status, &host] {
        const QString at = utils::now().time().addSecs(60).toString(QStringLiteral("hh:mm"));
        Engine* e = engine();
        e->m_timeDownloadSettings[QStringLiteral("timeDownload")] = QStringLiteral("1");
        e->m_timeDownloadSettings[QStringLiteral("time")] = at;
        e->m_timeDownloadSettings[QStringLiteral("solutionName")] = schemes->currentText();
        e->autoTimerDownloadData();
        const QString line = QStringLiteral("定时下载 %1 于 %2").arg(schemes->currentText(), at);
        status->setText(line);
        host.appendLog(line);
        hostLog(line);
    });
    QObject::connect(startUp, &QPushButton::clicked, panel,
                     [] { engine()->startDownloadStartUpData(); });
    QObject::connect(engine(), &Engine::sigSendSupplementMsg, status,
                     [status](int type, int a, int b, QString text1, QString text2) {
                         status->setText(describe(type, a, b, text1, text2));
                     });
    panel->resize(520, 120);
    return panel;
}

}  // namespace

HOST_STARTUP(startEngine);
HOST_SHUTDOWN([](HostWindow&) { utils::CSingletonT<Engine>::release(); });
HOST_ENTRY(90, QStringLiteral("方案引擎"), QStringLiteral("90-scheme-engine"), openPanel, nullptr);
