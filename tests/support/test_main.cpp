#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <ctime>

#include "ux/CDesktopSetup.h"

// Every test binary runs offscreen in the exchange's time zone, on the client's
// desktop (locale, Qt's texts, fonts), so dates and widgets behave the same on any
// machine and as the user sees them.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    UX::CDesktopSetup::apply();
    return RUN_ALL_TESTS();
}
