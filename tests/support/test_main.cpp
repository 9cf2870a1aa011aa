#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <ctime>

// Every test binary runs offscreen in the exchange's time zone, so dates and
// widgets behave the same on any machine.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
