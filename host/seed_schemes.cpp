#include <QDir>
#include <QFile>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/ConfigDir.h"
#include "client/StdFile.h"

namespace {

// The demo's configuration folder gets the default schemes the host ships, unless one
// is there already; the engine reads them while the user has no schemes of their own.
void seedDefaultSchemes(HostWindow& host)
{
    // The engine's file of default schemes, under the name the host ships it.
    const QString name = QStringLiteral("advancedSupplementDefaultSolution.txt");
    const QString path = DM::getConfigDir() + QDir::separator() + name;
    if (QFile::exists(path))
        return;
    QFile shipped(QStringLiteral(":/config/") + name);
    if (!shipped.open(QIODevice::ReadOnly))
        return;
    std::string text = shipped.readAll().toStdString();
    if (DM::stdWriteFile(path.toStdString(), text, "wb"))
        host.appendLog(QStringLiteral("写入 %1").arg(path));
}

// Runs ahead of every other start-up step, whatever the order of static registration:
// the engine reads the file when it is first built, possibly in a later step.
struct FirstHook
{
    FirstHook() { hostStartupHooks().insert(hostStartupHooks().begin(), seedDefaultSchemes); }
} s_firstHook;

}  // namespace
