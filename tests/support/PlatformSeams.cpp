/*
 * Swaps shared inputs of the client code (clock, trade calendar, instruments, folders) for test
 * values. The constructors set an override and the destructors reset it. The reset goes back to
 * the default, not to an earlier override, so guards of one kind should not overlap: the first to
 * end drops the override for both.
 */
#include "tests/support/PlatformSeams.h"

#include <QDir>

#include "client/Clock.h"
#include "client/ConfigDir.h"
#include "client/DataCenter.h"
#include "client/SHMStockListCache.h"

namespace test {

ScopedClock::ScopedClock(qint64 ms)
{
    utils::setNowForTest([ms] { return ms; });
}

ScopedClock::ScopedClock(std::function<qint64()> f)
{
    utils::setNowForTest(std::move(f));
}

ScopedClock::~ScopedClock()
{
    utils::setNowForTest(nullptr);
}

ScopedTradeDates::ScopedTradeDates(const std::vector<qint64>& dates)
{
    DM::SHMStockListCache::setTradeDatesForTest(dates);
}

ScopedTradeDates::~ScopedTradeDates()
{
    DM::SHMStockListCache::restoreTradeDates();
}

ScopedInstruments::ScopedInstruments(const std::vector<mdservice::CInstrumentDetailPtr>& list)
{
    DM::DataCenter::setInstrumentsForTest(list);
}

ScopedInstruments::~ScopedInstruments()
{
    DM::DataCenter::restoreDefaultInstruments();
}

ScopedConfigDirs::ScopedConfigDirs()
{
    QDir(m_root.path()).mkpath(QStringLiteral("config"));
    QDir(m_root.path()).mkpath(QStringLiteral("index"));
    // Set only after both folders were created, so client code does not meet missing paths.
    DM::setConfigDirsForTest(configDir(), indexDir());
}

ScopedConfigDirs::~ScopedConfigDirs()
{
    // m_root is destroyed after this body runs, so the override is gone before the folders are
    // deleted.
    DM::setConfigDirsForTest(QString(), QString());
}

QString ScopedConfigDirs::configDir() const
{
    return m_root.path() + QStringLiteral("/config");
}

QString ScopedConfigDirs::indexDir() const
{
    return m_root.path() + QStringLiteral("/index");
}

mdservice::CInstrumentDetailPtr instrument(const char* market, const char* code, int typeId,
                                           const char* name)
{
    return std::make_shared<mdservice::CInstrumentDetail>(market, code, name, typeId);
}

}  // namespace test
