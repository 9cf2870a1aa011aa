// Built and run under ThreadSanitizer only, where it must be reported: a thread writes what a
// timer slot reads, with nothing ordering the two. The read is reached through Qt's timer
// and signal delivery, so a suppression that hid every report with a Qt frame would hide
// this one too; the test passes only when the report names the slot.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

int g_shared = 0;  // deliberately unguarded
std::atomic<bool> g_stop{false};

__attribute__((noinline)) void writeOnAThread()
{
    while (!g_stop.load(std::memory_order_relaxed))
        g_shared = g_shared + 1;
}

__attribute__((noinline)) int readInTimerSlot()
{
    return g_shared;
}

TEST(TsanCanary, ARaceThroughATimerSlotIsReported)
{
    std::thread writer(writeOnAThread);
    QEventLoop loop;
    QTimer timer;
    int reads = 0;
    int sum = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        sum += readInTimerSlot();
        if (++reads == 20)
            loop.quit();
    });
    timer.start(1);
    loop.exec();
    g_stop.store(true, std::memory_order_relaxed);
    writer.join();
    EXPECT_GE(sum, 0);
}

}  // namespace
