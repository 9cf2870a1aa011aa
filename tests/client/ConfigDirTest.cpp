/*
 * Checks the order in which the two configuration folders are resolved: a folder pinned by the
 * test seam beats the environment variables, and these beat a default under the user's generic
 * config location. One test walks the three levels below a single temporary root, so each stage
 * relies on the variables set or cleared before it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "client/ConfigDir.h"
#include "tests/support/PlatformSeams.h"

namespace {

TEST(ConfigDir, SeamThenEnvironmentThenDefault)
{
    QTemporaryDir root;
    const QString envConfig = root.path() + QStringLiteral("/env/config");
    const QString envIndex = root.path() + QStringLiteral("/env/index");
    setenv("MD_CONFIG_DIR", envConfig.toUtf8().constData(), 1);
    setenv("MD_INDEX_CONFIG_DIR", envIndex.toUtf8().constData(), 1);
    EXPECT_EQ(DM::getConfigDir(), envConfig);
    EXPECT_EQ(DM::getIndexConfigDir(), envIndex);
    EXPECT_TRUE(QDir(envConfig).exists());  // created on first use

    {
        // The override lasts only to the closing brace; afterwards the environment must count
        // again, so an earlier answer may not stick.
        test::ScopedConfigDirs dirs;
        EXPECT_EQ(DM::getConfigDir(), dirs.configDir());
        EXPECT_EQ(DM::getIndexConfigDir(), dirs.indexDir());
    }
    EXPECT_EQ(DM::getConfigDir(), envConfig);

    unsetenv("MD_CONFIG_DIR");
    unsetenv("MD_INDEX_CONFIG_DIR");
    // The default lies under the user's config folder; keep the test out of the real one.
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    const QString xdg = root.path() + QStringLiteral("/xdg");
    qputenv("XDG_CONFIG_HOME", xdg.toUtf8());
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(base, xdg);
    EXPECT_EQ(DM::getConfigDir(), xdg + QStringLiteral("/historydata/config"));
    EXPECT_EQ(DM::getIndexConfigDir(), xdg + QStringLiteral("/historydata/index"));
    // A null array means the variable was unset, which differs from set but empty, so it has to be
    // removed again.
    if (savedXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedXdg);
}

}  // namespace
