#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/AtomicFile.h"
#include "module/HistoryDataExport.h"
#include "module/TextSink.h"

namespace DM {

// Replaces a whole file atomically (DM::CAtomicFile) with a text handed over piece by
// piece, writing the pieces from a thread of its own: copying a piece into the file then
// overlaps the building of the next one. A text of one piece is written on the caller's
// thread and starts no thread. At most a few pieces wait at a time; the caller waits when
// the file falls behind.
class HISTORYDATA_EXPORT CWriteBehindFile final : public TextSink
{
public:
    explicit CWriteBehindFile(const std::string& path);
    ~CWriteBehindFile() override;  // without a successful commit() the old file stays

    bool ok() const { return m_file.ok(); }  // false when the file cannot be created
    void append(const char* data, std::size_t size) override;
    void take(std::string& piece) override;
    // Waits for every piece to be written, then syncs and renames; false (and the old file
    // as it was) when anything failed.
    bool commit();

private:
    Q_DISABLE_COPY(CWriteBehindFile)
    void queue(std::string& piece);
    void run();
    void stop();

    static constexpr std::size_t kMaxWaiting = 3;

    CAtomicFile m_file;  // the thread's alone while it runs
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_waiting;  // pieces to write, in order
    std::vector<std::string> m_spare;   // written pieces' buffers, for reuse
    bool m_ending = false;
    bool m_holding = false;  // m_held is the first piece, not yet queued
    bool m_direct = false;   // no thread could be started: writes on the caller's thread
    std::string m_held;
    std::thread m_thread;
};

}  // namespace DM
