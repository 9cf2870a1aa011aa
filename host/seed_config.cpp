#include <QDir>
#include <QFile>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/ConfigDir.h"
#include "client/DefaultUniverse.h"
#include "client/StdFile.h"

namespace {

// The demo's index folder gets the structured-fund list that matches the generated
// instruments, unless the user already keeps one there.
void seedIndexConfig(HostWindow& host)
{
    const QString path = DM::getIndexConfigDir() + QDir::separator() +
                         QStringLiteral("structuredFund.csv");
    if (QFile::exists(path))
        return;
    QDir().mkpath(DM::getIndexConfigDir());
    std::string text = DM::sampleStructuredFundCsv();
    if (DM::stdWriteFile(path.toStdString(), text, "wb"))
        host.appendLog(QStringLiteral("写入 %1").arg(path));
}

}  // namespace

HOST_STARTUP(seedIndexConfig);
