/*
 * Checks that the lazily made singleton is constructed once when many threads ask for it first,
 * can be released and is then made anew on the next use. A counting class supplies the evidence
 * through two global counters. A second test counts initialisations of a real singleton user.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "client/CSmartKeyboardDialog.h"
#include "client/SingletonImpl.h"

namespace {

std::atomic<int> g_made{0};
std::atomic<int> g_gone{0};

class Counted
{
public:
    Counted()
    {
        ++g_made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // widen the race
    }
    ~Counted() { ++g_gone; }
};

}  // namespace

// Stands outside the unnamed namespace, because an explicit instantiation must be in a namespace
// that encloses the template.
template class utils::CSingletonT<Counted>;

namespace {

TEST(SingletonConcurrent, FirstUsersOnManyThreadsShareOneInstance)
{
    g_made = 0;
    g_gone = 0;
    std::vector<Counted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own element of a vector sized beforehand, so no lock is needed.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = utils::CSingletonT<Counted>::instance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(g_made.load(), 1);
    for (Counted* p : seen)
        EXPECT_EQ(p, seen[0]);

    utils::CSingletonT<Counted>::release();
    EXPECT_EQ(g_gone.load(), 1);
    utils::CSingletonT<Counted>::release();  // a second release does nothing
    EXPECT_EQ(g_gone.load(), 1);
    EXPECT_NE(utils::CSingletonT<Counted>::instance(), nullptr);  // made again on use
    EXPECT_EQ(g_made.load(), 2);
    utils::CSingletonT<Counted>::release();
}

TEST(SmartKeyboard, InitThroughTheSingletonIsCounted)
{
    DM::CSmartKeyboardDialog::resetInitCountForTest();
    utils::CSingletonT<DM::CSmartKeyboardDialog>::instance()->init();
    DM::CSmartKeyboardDialog::init();
    EXPECT_EQ(DM::CSmartKeyboardDialog::initCount(), 2);
}

}  // namespace
