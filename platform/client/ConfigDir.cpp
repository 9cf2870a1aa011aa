/*
 * Works out both folders afresh on each call, so a changed override or environment variable takes
 * effect at the next one. The overrides are shared between threads under one mutex.
 */
#include "client/ConfigDir.h"

#include <QDir>
#include <QStandardPaths>
#include <mutex>

namespace DM {

namespace {

struct Overrides
{
    std::mutex mutex;
    QString config;
    QString index;
};

Overrides& overrides()
{
    // Never deleted, so calls made during program exit still find the mutex and the texts.
    static auto* o = new Overrides;
    return *o;
}

QString resolve(QString seam, const char* env, const char* leaf)
{
    QString dir = seam;
    if (dir.isEmpty())
        dir = QString::fromLocal8Bit(qgetenv(env));
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QStringLiteral("/historydata/") + QLatin1String(leaf);
    }
    // Drops a trailing separator: "/tmp/cfg/" becomes "/tmp/cfg".
    dir = QDir::cleanPath(dir);
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

QString getConfigDir()
{
    QString seam;
    {
        // Held only for the copy; the file system work in resolve() runs unlocked.
        std::lock_guard<std::mutex> lock(overrides().mutex);
        seam = overrides().config;
    }
    return resolve(seam, "MD_CONFIG_DIR", "config");
}

QString getIndexConfigDir()
{
    QString seam;
    {
        std::lock_guard<std::mutex> lock(overrides().mutex);
        seam = overrides().index;
    }
    return resolve(seam, "MD_INDEX_CONFIG_DIR", "index");
}

void setConfigDirsForTest(const QString& config, const QString& index)
{
    std::lock_guard<std::mutex> lock(overrides().mutex);
    overrides().config = config;
    overrides().index = index;
}

}  // namespace DM
