#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "HostEntry.h"
#include "client/LogAppenders.h"
#include "HostWindow.h"
#include "ux/CDesktopSetup.h"

namespace {

QtMessageHandler g_qtHandler = nullptr;

// The offscreen plugin warns of every window feature it lacks; none matters to the tour.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_qtHandler)
        g_qtHandler(type, context, text);
}

// Without a desktop session (a container, the offscreen tour) there is no runtime folder;
// a private one of our own keeps Qt from announcing the default it picks.
void ensureRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QDir::tempPath().toUtf8() + "/runtime-" + QByteArray::number(getuid());
    ::mkdir(dir.constData(), 0700);
    struct stat st {};
    if (::stat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
        (st.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", dir);
}

void configureLogging()
{
    using namespace log4cxx;
    LayoutPtr layout(new PatternLayout(LOG4CXX_STR("%d{HH:mm:ss,SSS} %-5p [%t] %m (%F:%L)%n")));
    LoggerPtr logger = Logger::getLogger("MDStdFile");
    logger->setLevel(Level::getInfo());
    logger->addAppender(DM::makeConsoleLogAppender(layout));
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/historydata-demo.log");
    logger->addAppender(DM::makeFileLogAppender(layout, file.toUtf8().toStdString()));
    std::fprintf(stderr, "log file: %s\n", file.toUtf8().constData());
}

// Runs a nested event loop, so paints, timers and deferred deletions go on during the wait.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window as a user sees it: with the popups open over it (a calendar, a list).
QPixmap grabWithPopups(QWidget* w)
{
    QPixmap shot = w->grab();
    QPainter painter(&shot);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == w || !top->isVisible() || top->windowType() != Qt::Popup)
            continue;
        painter.drawPixmap(top->geometry().topLeft() - w->geometry().topLeft(), top->grab());
    }
    return shot;
}

bool shoot(QWidget* w, const QString& dir, const QString& name)
{
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = grabWithPopups(w).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.toUtf8().constData());
    return ok;
}

// Opens each entry, lets it settle, and writes its screenshots; returns the exit code.
int runTour(HostWindow& host, const QString& dir)
{
    QDir().mkpath(dir);
    host.show();
    settle(200);
    bool ok = shoot(&host, dir, QStringLiteral("00-host"));
    for (int i = 0; i < static_cast<int>(hostEntries().size()); ++i) {
        const HostEntry& entry = hostEntries()[i];
        QWidget* w = host.openEntry(i);
        if (!w)
            continue;
        QPointer<QWidget> guard(w);
        settle(300);
        ok = shoot(w->window(), dir, entry.shotName) && ok;
        if (entry.tour && guard)
            entry.tour(host, w, [&](const QString& name) {
                settle(200);
                // A tour that closed its window and opened the entry again shows the new one.
                QWidget* target = guard ? w : (host.opened().empty() ? nullptr
                                                                     : host.opened().back());
                if (target)
                    ok = shoot(target->window(), dir, name) && ok;
            });
        if (guard)
            w->window()->close();
        else if (!host.opened().empty())
            host.opened().back()->window()->close();
        settle(50);
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QString tourDir;
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--tour") && i + 1 < argc)
            tourDir = QString::fromLocal8Bit(argv[i + 1]);
    if (!tourDir.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        g_qtHandler = qInstallMessageHandler(dropOffscreenNotices);
    ensureRuntimeDir();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("historydata-demo"));
    configureLogging();
    // The same locale, texts and fonts offscreen as under a window system.
    if (!UX::CDesktopSetup::apply())
        std::fprintf(stderr, "Qt's Chinese translations are missing in %s\n",
                     qPrintable(UX::CDesktopSetup::translationsPath()));

    int rc = 0;
    {
        HostWindow host;
        for (const auto& hook : hostStartupHooks())
            hook(host);
        if (tourDir.isEmpty()) {
            host.show();
            rc = app.exec();
        } else {
            rc = runTour(host, tourDir);
        }
        std::vector<QPointer<QWidget>> opened(host.opened().begin(), host.opened().end());
        for (auto& w : opened)
            delete w.data();
        for (const auto& hook : hostShutdownHooks())
            hook(host);
    }
    return rc;
}
