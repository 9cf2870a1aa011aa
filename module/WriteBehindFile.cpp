/*
 * Holds the first piece back and starts a writer thread when a second one arrives. Pieces then
 * pass through a bounded queue under m_mutex, and emptied buffers return to the caller through
 * m_spare. commit joins the thread before it writes a piece still held and commits the file.
 */
#include "module/WriteBehindFile.h"

#include <system_error>
#include <utility>

namespace DM {

CWriteBehindFile::CWriteBehindFile(const std::string& path) : m_file(path) {}

CWriteBehindFile::~CWriteBehindFile()
{
    stop();
}

void CWriteBehindFile::append(const char* data, std::size_t size)
{
    std::string piece(data, size);
    take(piece);
}

void CWriteBehindFile::take(std::string& piece)
{
    if (!m_thread.joinable() && !m_direct) {
        // Only a text of more than one piece is worth a thread.
        if (!m_holding) {
            m_held.swap(piece);
            m_holding = true;
            piece.clear();
            return;
        }
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            m_direct = true;
        }
    }
    if (m_direct) {
        // The held piece is the start of the text, so it has to be written before the new one.
        if (m_holding) {
            m_file.write(m_held);
            m_holding = false;
        }
        m_file.write(piece);
        piece.clear();
        return;
    }
    if (m_holding) {
        queue(m_held);
        m_holding = false;
    }
    queue(piece);
}

void CWriteBehindFile::queue(std::string& piece)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.size() < kMaxWaiting; });
    m_waiting.emplace_back();
    m_waiting.back().swap(piece);
    piece.clear();
    // Gives the caller a used buffer, whose capacity spares allocations while the next piece is
    // built.
    if (!m_spare.empty()) {
        piece.swap(m_spare.back());
        m_spare.pop_back();
    }
    m_changed.notify_all();
}

void CWriteBehindFile::run()
{
    std::string piece;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;  // ending, and everything written
        piece.swap(m_waiting.front());
        m_waiting.pop_front();
        // The slot is freed before the write, so three pieces can wait while a fourth is being
        // written.
        m_changed.notify_all();
        // The piece has left the queue and belongs to this thread, so the caller can go on
        // queueing during the slow write.
        lock.unlock();
        m_file.write(piece);
        piece.clear();
        lock.lock();
        m_spare.emplace_back();
        m_spare.back().swap(piece);
    }
}

void CWriteBehindFile::stop()
{
    if (!m_thread.joinable())
        return;
    {
        // Set under the lock so that the writer cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool CWriteBehindFile::commit()
{
    stop();
    if (m_holding) {
        m_file.write(m_held);
        m_holding = false;
    }
    return m_file.commit();
}

}  // namespace DM
