#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "client/InstrumentDetail.h"

namespace test {

// Pins utils::nowMs() for its lifetime.
class ScopedClock final
{
public:
    explicit ScopedClock(qint64 ms);
    explicit ScopedClock(std::function<qint64()> f);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// A fixed "SH" calendar (yyyymmdd dates) for its lifetime.
class ScopedTradeDates final
{
public:
    explicit ScopedTradeDates(const std::vector<qint64>& dates);
    ~ScopedTradeDates();
    ScopedTradeDates(const ScopedTradeDates&) = delete;
    ScopedTradeDates& operator=(const ScopedTradeDates&) = delete;
};

// Fixture instruments in place of the generated universe for its lifetime.
class ScopedInstruments final
{
public:
    explicit ScopedInstruments(const std::vector<mdservice::CInstrumentDetailPtr>& list);
    ~ScopedInstruments();
    ScopedInstruments(const ScopedInstruments&) = delete;
    ScopedInstruments& operator=(const ScopedInstruments&) = delete;
};

// Fresh temporary configuration and index folders for its lifetime.
class ScopedConfigDirs final
{
public:
    ScopedConfigDirs();
    ~ScopedConfigDirs();
    ScopedConfigDirs(const ScopedConfigDirs&) = delete;
    ScopedConfigDirs& operator=(const ScopedConfigDirs&) = delete;

    QString configDir() const;
    QString indexDir() const;

private:
    QTemporaryDir m_root;
};

// An instrument for fixtures.
mdservice::CInstrumentDetailPtr instrument(const char* market, const char* code, int typeId,
                                           const char* name = "");

}  // namespace test
