// Saving and loading a large scheme file (300 schemes of ten rules with a thousand codes
// each) against its floors: for loading, libbson's own bson_new_from_json over the same
// lines; for saving, writing the same bytes with one fwrite. Saving also reports the text
// alone (text_MBps) and the whole-file write alone (write_ratio).
#include <benchmark/benchmark.h>
#include <bson.h>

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

void BM_SaveSchemeFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path =
        DM::qsToS(dir.path() + QDir::separator() + DM::kAdvancedSupplementSolutionFile);
    const std::string floorPath = DM::qsToS(dir.path() + QStringLiteral("/floor.txt"));
    const DM::AdvancedSolutions& schemes = loadedSchemes();
    double saveS = 0;
    double textS = 0;
    double floorS = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The saver: build the text, then the atomic whole-file write.
        auto start = Clock::now();
        std::string text = DM::writeSolutionsText(schemes);
        const double t = secondsSince(start);
        DM::stdWriteFile(path, text, "wb");
        const double s = secondsSince(start);
        textS += t;
        bytes = text.size();

        start = Clock::now();
        std::FILE* f = std::fopen(floorPath.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        const double fl = secondsSince(start);
        saveS += s;
        floorS += fl;
        state.SetIterationTime(s + fl);
    }
    const double n = static_cast<double>(state.iterations());
    const double mb = static_cast<double>(bytes) / 1e6;
    state.counters["file_MB"] = mb;
    state.counters["save_MBps"] = mb * n / saveS;
    state.counters["text_MBps"] = mb * n / textS;  // building the text alone
    state.counters["floor_MBps"] = mb * n / floorS;
    state.counters["ratio"] = saveS / floorS;
    // The atomic whole-file write alone (temporary file, copy, sync, rename) against the floor.
    state.counters["write_ratio"] = (saveS - textS) / floorS;
}
BENCHMARK(BM_SaveSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
