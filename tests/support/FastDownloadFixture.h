#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"

namespace test {

// A small instrument store, a fixed calendar, a fixed clock and a temporary index folder,
// all restored when the fixture goes.
class FastDownloadWorld
{
public:
    // Local time of the fixed clock: 2024-03-15 10:30:00 (a Friday).
    static qint64 fixedNow();

    FastDownloadWorld();
    ~FastDownloadWorld();
    FastDownloadWorld(const FastDownloadWorld&) = delete;
    FastDownloadWorld& operator=(const FastDownloadWorld&) = delete;

    static mdservice::CInstrumentDetailPtr make(const std::string& market, const std::string& code,
                                                int typeId);
    // SH: 600000, 600004 stocks, 000001 index, 510050 ETF, 204001 repo;
    // SZ: 000001, 000002 stocks, 399001 index, 159915 ETF; SF: cu2501, al2501.
    static std::vector<mdservice::CInstrumentDetailPtr> instruments();

    void setCalendar(const std::vector<qint64>& dates);
    void setNow(qint64 ms);
    // Writes "structuredFund.csv" into the index folder.
    void writeFundFile(const QByteArray& content);
    QString indexDir() const { return m_index.path(); }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_index;
};

}  // namespace test
