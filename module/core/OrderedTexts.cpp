/*
 * Builds numbered texts on several threads while the calling thread alone feeds the sink, in index
 * order. All threads share one state under one mutex: a claim takes the next index, the build runs
 * unlocked, and the result goes into its slot. Each hand-over moves the window on and wakes the
 * waiting threads. The first build exception stops the work and is rethrown after the joins.
 */
#include "module/core/OrderedTexts.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace DM {

namespace {

class OrderedBuild
{
public:
    OrderedBuild(std::size_t count, const std::function<void(std::size_t, std::string&)>& build,
                 std::size_t ahead)
        : m_build(build), m_texts(count), m_built(count, false), m_ahead(ahead < 1 ? 1 : ahead)
    {}

    // A helper thread: builds whatever text is free to build until none is left.
    void help()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock,
                           [this] { return m_stop || m_next == m_texts.size() || mayClaim(); });
            if (m_stop || m_next == m_texts.size())
                return;
            buildOne(lock);
        }
    }

    // The calling thread: hands the texts on in order, building one itself while the next
    // to hand on is not ready.
    void deliver(TextSink& sink)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_handed < m_texts.size()) {
            // A failed text never gets its m_built flag, so without this check the loop would wait
            // for it forever. Texts built but not yet handed on are dropped.
            if (m_failure)
                return;
            if (m_built[m_handed]) {
                std::string text;
                text.swap(m_texts[m_handed]);
                // Advanced before the sink runs, so that helpers can claim one more text while the
                // sink is busy.
                ++m_handed;
                m_changed.notify_all();
                lock.unlock();
                sink.take(text);
                lock.lock();
                if (m_spare.size() < m_ahead)
                    m_spare.push_back(std::move(text));  // the sink's buffer, for reuse
            } else if (m_next < m_texts.size() && mayClaim()) {
                buildOne(lock);
            } else {
                m_changed.wait(lock);
            }
        }
    }

    void stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }

    std::exception_ptr failure() const { return m_failure; }

private:
    // With m_ahead 2 and m_handed 0, texts 0 and 1 can be claimed; text 2 waits until text 0 is on
    // its way to the sink.
    bool mayClaim() const { return m_next < m_handed + m_ahead; }

    // Called with the lock held; builds text m_next without it.
    void buildOne(std::unique_lock<std::mutex>& lock)
    {
        const std::size_t i = m_next++;
        std::string text;
        if (!m_spare.empty()) {
            text.swap(m_spare.back());
            m_spare.pop_back();
        }
        lock.unlock();
        std::exception_ptr failure;
        try {
            text.clear();
            m_build(i, text);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) {
            if (!m_failure)
                m_failure = failure;
            m_stop = true;
        } else {
            m_texts[i].swap(text);
            m_built[i] = true;
        }
        m_changed.notify_all();
    }

    const std::function<void(std::size_t, std::string&)>& m_build;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
    // Touched only under m_mutex: vector<bool> packs its flags into shared words, so even
    // different indices would race.
    std::vector<bool> m_built;
    std::vector<std::string> m_spare;
    const std::size_t m_ahead;
    std::size_t m_next = 0;    // the next text to build
    std::size_t m_handed = 0;  // the next text to hand on
    bool m_stop = false;
    std::exception_ptr m_failure;
};

}  // namespace

void buildTextsInOrder(std::size_t count,
                       const std::function<void(std::size_t, std::string&)>& build, TextSink& sink,
                       unsigned helpers, std::size_t ahead)
{
    OrderedBuild work(count, build, ahead);
    std::vector<std::thread> threads;
    // The caller builds too, so count 3 starts at most two helpers and count 0 or 1 starts none.
    for (unsigned i = 0; i < helpers && i + 1 < count; ++i) {
        try {
            threads.emplace_back([&work] { work.help(); });
        } catch (const std::system_error&) {
            break;  // fewer hands
        }
    }
    std::exception_ptr failure;
    try {
        work.deliver(sink);
    } catch (...) {
        failure = std::current_exception();
    }
    // Needed also when the sink threw: helpers waiting for the window to move would otherwise
    // sleep on and the joins would hang.
    work.stop();
    for (std::thread& t : threads)
        t.join();
    // An exception from the sink wins over one from a build. Reading without the lock is fine once
    // the helpers are joined.
    if (!failure)
        failure = work.failure();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace DM
