#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "module/core/CAdvancedSupplementManager.h"
#include "tests/support/AdvancedSupplementManagerProbe.h"
#include "tests/support/PlatformSeams.h"
#include "tests/support/RecordingDataSource.h"

namespace test {

// One emission of sigSendSupplementMsg.
struct SupplementMsg
{
    int type = 0;
    int a = 0;
    int b = 0;
    QString text1;
    QString text2;
    bool onUiThread = false;
};

// A fresh engine singleton over a temporary configuration folder, a recording data
// source, a few fixture instruments and a short calendar; released after each test.
class EngineFixture : public ::testing::Test
{
protected:
    EngineFixture();
    ~EngineFixture() override;

    // Creates the engine on first use (after the test has written its files).
    DM::CAdvancedSupplementManager* engine();
    // Test access to engine()'s run state.
    DM::CAdvancedSupplementManagerProbe probe()
    {
        return DM::CAdvancedSupplementManagerProbe(engine());
    }
    // Releases the engine; the next engine() makes a new one.
    void releaseEngine();
    // Runs the event loop until the data source saw `name` n times.
    bool waitForCalls(const char* name, int n, int timeoutMs = 5000);
    // Runs the event loop until n workers have ended since the last clearMessages() or
    // releaseEngine(): a worker's last post is its "call made" message (100, 0). Only a
    // worker whose rule is still in flight is sure to send it.
    bool waitForWorkerEnds(int n, int timeoutMs = 5000);
    // Delivers what is already queued: reports fired on this thread or on a joined one, and
    // what they lead to.
    static void flush();

    std::vector<SupplementMsg> messages() const;
    std::vector<SupplementMsg> messagesOfType(int type) const;
    void clearMessages();
    // Calls of the data source's asynchronous downloads, history and finance.
    int downloads() const;

    // A rule of the type over one "SH" instrument.
    static DM::CAdvancedRequestParam rule(int dataType, qint64 period = 86400000, int rangeId = 6);
    // Stores a scheme of the given rules, each under its key.
    void addScheme(const QString& name, const std::vector<DM::CAdvancedRequestParam>& rules);

    ScopedConfigDirs m_dirs;
    ScopedRecordingDataSource m_ds;
    ScopedTradeDates m_dates{{20240311, 20240312, 20240313, 20240314, 20240315}};
    ScopedInstruments m_instruments{
        {instrument("SH", "600000", 100003), instrument("SH", "600001", 100003),
         instrument("SH", "000001", 100005), instrument("SZ", "000002", 100003)}};

private:
    DM::CAdvancedSupplementManager* m_engine = nullptr;
    mutable std::mutex m_mutex;
    std::vector<SupplementMsg> m_messages;
    int m_workerEnds = 0;
    qint64 m_lastEndedRun = 0;  // the rule run whose worker ended last
};

}  // namespace test
