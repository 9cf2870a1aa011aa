/*
 * Installs a fixed set of instruments, trade dates, time and folders in process-wide hooks, and
 * puts the hooks back on destruction. Tests may replace the calendar or clock in between. As the
 * hooks are shared, two of these objects alive at once would overwrite each other's setup.
 */
#include "tests/support/FastDownloadFixture.h"

#include <QDateTime>
#include <QFile>

#include "client/Clock.h"
#include "client/ConfigDir.h"
#include "client/DataCenter.h"
#include "client/SHMStockListCache.h"

namespace test {

qint64 FastDownloadWorld::fixedNow()
{
    // Built from local time, so the hour reads 10:30 in every time zone while the millisecond
    // value differs.
    return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)).toMSecsSinceEpoch();
}

FastDownloadWorld::FastDownloadWorld()
{
    DM::DataCenter::setInstrumentsForTest(instruments());
    DM::SHMStockListCache::setTradeDatesForTest({20240312, 20240313, 20240314, 20240315});
    setNow(fixedNow());
    DM::setConfigDirsForTest(m_config.path(), m_index.path());
}

FastDownloadWorld::~FastDownloadWorld()
{
    // The paths are withdrawn before the QTemporaryDir members delete their folders, which happens
    // after this body.
    DM::setConfigDirsForTest(QString(), QString());
    utils::setNowForTest({});
    DM::SHMStockListCache::restoreTradeDates();
    DM::DataCenter::restoreDefaultInstruments();
}

mdservice::CInstrumentDetailPtr FastDownloadWorld::make(const std::string& market,
                                                        const std::string& code, int typeId)
{
    // The name is built from market and code, for example "SH600000名".
    return std::make_shared<mdservice::CInstrumentDetail>(market, code, market + code + "名",
                                                          typeId);
}

std::vector<mdservice::CInstrumentDetailPtr> FastDownloadWorld::instruments()
{
    // Code 000001 appears twice, as an index in "SH" and a stock in "SZ", so a lookup that ignores
    // the market would confuse them.
    return {
        make("SH", "600000", 100003), make("SH", "600004", 100003), make("SH", "000001", 100005),
        make("SH", "510050", 100015), make("SH", "204001", 126),    make("SZ", "000001", 100003),
        make("SZ", "000002", 100003), make("SZ", "399001", 100005), make("SZ", "159915", 100015),
        make("SF", "cu2501", 0),      make("SF", "al2501", 0)};
}

void FastDownloadWorld::setCalendar(const std::vector<qint64>& dates)
{
    DM::SHMStockListCache::setTradeDatesForTest(dates);
}

void FastDownloadWorld::setNow(qint64 ms)
{
    // Captures the value, so time stands still until the next setNow().
    utils::setNowForTest([ms] { return ms; });
}

void FastDownloadWorld::writeFundFile(const QByteArray& content)
{
    QFile f(m_index.path() + QStringLiteral("/structuredFund.csv"));
    // Truncating makes each call replace the earlier content instead of appending to it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

}  // namespace test
