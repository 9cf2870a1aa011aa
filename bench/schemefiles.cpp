// Saving and loading a large scheme file (300 schemes of ten rules with a thousand codes
// each) against its floors: for loading, libbson's own bson_new_from_json over the same
// lines; for saving, writing the same bytes with one fwrite. Targets: loading within 2x of
// its floor, saving within 3x of the plain fwrite.
//
// The saver replaces the file atomically: a temporary file, synced to disk, renamed over
// the old one. The plain fwrite does not sync, so saving is also set against an fwrite
// followed by fsync (ratio_fsync), the like-for-like floor of a durable write. A text this
// large is built on up to four threads and written from one more while it is built; the
// floors write from one thread. Saving reports the text alone as well (text_MBps, built
// into a sink that keeps nothing).
#include <benchmark/benchmark.h>
#include <bson.h>

#include <unistd.h>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "client/StdFile.h"
#include "module/SchemeFiles.h"
#include "module/StringUtil.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const DM::AdvancedSolutions& largeSchemes()
{
    static const DM::AdvancedSolutions schemes = [] {
        DM::AdvancedSolutions s;
        const qint64 periods[] = {0, 60000, 300000, 86400000, 86401000};
        for (int scheme = 0; scheme < 300; ++scheme) {
            DM::AdvancedSolution& rules =
                s[QStringLiteral("方案%1").arg(scheme, 3, 10, QLatin1Char('0'))];
            for (int r = 0; r < 10; ++r) {
                DM::CAdvancedRequestParam rule;
                rule.dataType = r < 5 ? DM::ADVANCED_DATA_KLINE : DM::ADVANCED_DATA_INNER_OUTER;
                rule.period = periods[r % 5];
                rule.dateRangeType = r % 8;
                rule.startTime = 1262275200000 + r;
                rule.endTime = 4102444800000;
                QSet<QString>& sh = rule.marketList[QStringLiteral("SH")];
                QSet<QString>& sz = rule.marketList[QStringLiteral("SZ")];
                for (int c = 0; c < 500; ++c) {
                    sh.insert(QString::number(600000 + scheme * 7 + c * 3));
                    sz.insert(QStringLiteral("%1").arg(c * 5 + r, 6, 10, QLatin1Char('0')));
                }
                sh.insert(QStringLiteral("股票"));
                rules.insert(rule.getKey(), rule);
            }
        }
        return s;
    }();
    return schemes;
}

const std::string& largeText()
{
    static const std::string text = DM::writeSolutionsText(largeSchemes());
    return text;
}

// The schemes as the engine holds them after reading the file.
const DM::AdvancedSolutions& loadedSchemes()
{
    static const DM::AdvancedSolutions schemes = [] {
        DM::AdvancedSolutions s;
        DM::readSolutionsText(largeText(), s);
        return s;
    }();
    return schemes;
}

void BM_LoadSchemeFile(benchmark::State& state)
{
    const std::string& text = largeText();
    double loadS = 0;
    double floorS = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        DM::AdvancedSolutions loaded;
        DM::readSolutionsText(text, loaded);
        benchmark::DoNotOptimize(loaded);
        const double l = secondsSince(start);

        start = Clock::now();
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
            const char* lineEnd = nl ? nl : end;
            bson_error_t error;
            bson_t* doc =
                bson_new_from_json(reinterpret_cast<const uint8_t*>(p), lineEnd - p, &error);
            benchmark::DoNotOptimize(doc);
            bson_destroy(doc);
            p = lineEnd + 1;
        }
        const double f = secondsSince(start);
        loadS += l;
        floorS += f;
        state.SetIterationTime(l + f);
    }
    const double n = static_cast<double>(state.iterations());
    const double mb = static_cast<double>(text.size()) / 1e6;
    state.counters["file_MB"] = mb;
    state.counters["load_MBps"] = mb * n / loadS;
    state.counters["floor_MBps"] = mb * n / floorS;
    state.counters["ratio"] = loadS / floorS;
}
BENCHMARK(BM_LoadSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// Counts what it is given and keeps nothing.
class DiscardingSink final : public DM::TextSink
{
public:
    void append(const char*, std::size_t size) override { bytes += size; }
    std::size_t bytes = 0;
};

void fwriteFile(const std::string& path, const std::string& text, bool sync)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    if (sync) {
        std::fflush(f);
        ::fsync(fileno(f));
    }
    std::fclose(f);
}

void saveAgainstFloors(benchmark::State& state, const DM::AdvancedSolutions& schemes)
{
    QTemporaryDir dir;
    const std::string path =
        DM::qsToS(dir.path() + QDir::separator() + DM::kAdvancedSupplementSolutionFile);
    const std::string floorPath = DM::qsToS(dir.path() + QStringLiteral("/floor.txt"));
    const std::string syncedPath = DM::qsToS(dir.path() + QStringLiteral("/synced.txt"));
    const std::string text = DM::writeSolutionsText(schemes);
    double saveS = 0;
    double textS = 0;
    double floorS = 0;
    double syncedS = 0;
    for (auto _ : state) {
        // The saver as the engine runs it: the text goes to the file while it is built.
        auto start = Clock::now();
        if (!DM::saveSolutionsFile(path, schemes))
            state.SkipWithError("save failed");
        const double s = secondsSince(start);

        start = Clock::now();
        DiscardingSink sink;
        DM::writeSolutionsText(schemes, sink);
        benchmark::DoNotOptimize(sink.bytes);
        const double t = secondsSince(start);

        start = Clock::now();
        fwriteFile(floorPath, text, false);
        const double f = secondsSince(start);

        start = Clock::now();
        fwriteFile(syncedPath, text, true);
        const double fs = secondsSince(start);

        saveS += s;
        textS += t;
        floorS += f;
        syncedS += fs;
        state.SetIterationTime(s);
    }
    const double n = static_cast<double>(state.iterations());
    const double mb = static_cast<double>(text.size()) / 1e6;
    state.counters["file_MB"] = mb;
    state.counters["save_MBps"] = mb * n / saveS;
    state.counters["text_MBps"] = mb * n / textS;
    state.counters["floor_MBps"] = mb * n / floorS;
    state.counters["ratio"] = saveS / floorS;
    state.counters["ratio_fsync"] = saveS / syncedS;
}

void BM_SaveSchemeFile(benchmark::State& state)
{
    saveAgainstFloors(state, loadedSchemes());
}
BENCHMARK(BM_SaveSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The same schemes as built in memory, code by code, each code a string of its own (the
// loader shares one string per distinct code): the saver's walk over memory is longer.
// For information; the target is on the schemes as loaded.
void BM_SaveBuiltSchemeFile(benchmark::State& state)
{
    saveAgainstFloors(state, largeSchemes());
}
BENCHMARK(BM_SaveBuiltSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
