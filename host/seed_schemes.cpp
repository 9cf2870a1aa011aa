#include <QDir>
#include <QFile>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/ConfigDir.h"
#include "client/StdFile.h"
#include "module/SchemeFiles.h"
#include "module/core/StringUtil.h"

namespace {

// The demo's configuration folder gets the default schemes the host ships, unless one
// is there already; the engine reads them while the user has no schemes of their own.
void seedDefaultSchemes(HostWindow& host)
{
    const QString path =
        DM::getConfigDir() + QDir::separator() + DM::kAdvancedSupplementDefaultSolutionFile;
    if (QFile::exists(path))
        return;
    QFile shipped(QStringLiteral(":/config/") + DM::kAdvancedSupplementDefaultSolutionFile);
    if (!shipped.open(QIODevice::ReadOnly))
        return;
    std::string text = shipped.readAll().toStdString();
    if (DM::stdWriteFile(DM::qsToS(path), text, "wb"))
        host.appendLog(QStringLiteral("写入 %1").arg(path));
}

// Runs ahead of every other start-up step, whatever the order of static registration:
// the engine reads the file when it is first built, possibly in a later step.
struct FirstHook
{
    FirstHook() { hostStartupHooks().insert(hostStartupHooks().begin(), seedDefaultSchemes); }
} s_firstHook;

}  // namespace
