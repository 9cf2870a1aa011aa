// Loading and saving a large scheme file (300 schemes of ten rules with a thousand codes
// each), the file on disk on both sides.
//
// Load. Module: DM::stdReadFile and DM::readSolutionsText, as the engine loads its file,
// building the schemes' maps. Floors: simdjson (the fastest JSON parser Debian packages,
// its DOM parser reused line by line) over the file read into one padded buffer, building
// the same maps with the same keys, texts and code sets; and the memory limit: the file
// read into one buffer and split into lines with memchr. ratio = module / simdjson; the
// peak memory of each (measured in a forked child: the growth of its resident set while
// it loads, the maps included) is reported against the file's size.
//
// Save. Module: DM::saveSolutionsFile, as the engine saves (the text built and written
// through the client's whole-file write, which replaces the file atomically and durably).
// Floor: the durable write of the same bytes: open, write, fsync, close; its rate is the
// disk's own. ratio = module / floor. The schemes saved are loaded from a file another
// process wrote, from the text of this process, and built in memory code by code.
//
// Where the module stands (15 cores, medians of five): the load about 0.9 of simdjson's time.
// Its peak memory is about 5 times the file, and all of it is the maps the load keeps: each
// code is a node of a QSet<QString> (a heap node, its bucket and, where the text pool cannot
// share it, a string block: some 40 bytes) against some 10 bytes of file, so no loader that
// builds these maps gets near 3 times; the text pool halves it (without it 9.7 times, as
// simdjson's). The save takes about 1.9 to 2.2 times the durable write: it writes the whole
// text through the client's whole-file write, so the text is built before the first byte is
// written; sorting each set's codes and reaching them in memory is most of that, spread
// over up to eight threads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <simdjson.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "client/StdFile.h"
#include "module/core/SchemeFiles.h"
#include "module/core/StringUtil.h"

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

// The file of the large schemes, written once.
const std::string& largeFile()
{
    static QTemporaryDir* dir = new QTemporaryDir;  // leaked: lives for the whole run
    static const std::string path = [] {
        const std::string p = DM::qsToS(dir->path() + QStringLiteral("/schemes.txt"));
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(largeText().data(), 1, largeText().size(), f);
        std::fclose(f);
        return p;
    }();
    return path;
}

void moduleLoad(const std::string& path, DM::AdvancedSolutions& out)
{
    std::string text;
    DM::stdReadFile(path, text);
    DM::readSolutionsText(text, out);
}

QString fromView(std::string_view v)
{
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}

QList<QString> viewTexts(simdjson::dom::element e)
{
    QList<QString> out;
    simdjson::dom::array a;
    if (e.get(a))
        return out;
    for (simdjson::dom::element item : a) {
        std::string_view v;
        if (!item.get(v))
            out.push_back(fromView(v));
    }
    return out;
}

bool floorRule(simdjson::dom::object o, DM::CAdvancedRequestParam& r)
{
    int64_t v = 0;
    if (o["datatype"].get(v))
        return false;
    r.dataType = static_cast<DM::EAdvancedDataType>(v);
    if (o["daterangetype"].get(v))
        return false;
    r.dateRangeType = static_cast<int>(v);
    if (!o["period"].get(v))
        r.period = v;
    if (!o["starttime"].get(v))
        r.startTime = v;
    if (!o["endtime"].get(v))
        r.endTime = v;
    if (!o["metaid"].get(v))
        r.metaId = static_cast<int>(v);
    r.markets = viewTexts(o["markets"].value_unsafe());
    r.sectors = viewTexts(o["secotrs"].value_unsafe());
    simdjson::dom::array list;
    if (!o["marketlist"].get(list)) {
        for (simdjson::dom::element item : list) {
            std::string_view market;
            if (item.get(market))
                return false;
            QSet<QString> codes;
            simdjson::dom::array items;
            if (!o[market].get(items)) {
                codes.reserve(static_cast<int>(items.size()));
                for (simdjson::dom::element code : items) {
                    std::string_view c;
                    if (code.get(c))
                        return false;
                    codes.insert(fromView(c));
                }
            }
            r.marketList.insert(fromView(market), codes);
        }
    }
    simdjson::dom::array tables;
    if (!o["tableId"].get(tables))
        for (simdjson::dom::element id : tables)
            if (!id.get(v))
                r.tableIds.push_back(static_cast<int>(v));
    return true;
}

void simdjsonLoad(const std::string& path, DM::AdvancedSolutions& out)
{
    simdjson::padded_string file;
    if (simdjson::padded_string::load(path).get(file))
        return;
    simdjson::dom::parser parser;
    const char* p = file.data();
    const char* end = p + file.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* lineEnd = nl ? nl : end;
        // The rest of the file and its padding follow each line: no copy is needed.
        simdjson::dom::element line;
        if (!parser.parse(p, static_cast<size_t>(lineEnd - p), false).get(line)) {
            std::string_view name;
            simdjson::dom::array datas;
            if (!line["name"].get(name)) {
                DM::AdvancedSolution& solution = out[fromView(name)];
                if (!line["datas"].get(datas))
                    for (simdjson::dom::element item : datas) {
                        simdjson::dom::object o;
                        DM::CAdvancedRequestParam rule;
                        if (item.get(o) || !floorRule(o, rule))
                            break;
                        solution.insert(rule.getKey(), rule);
                    }
            }
        }
        p = lineEnd + 1;
    }
}

std::size_t memchrLines(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return 0;
    text.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t got = ::read(fd, &text[0], text.size());
    ::close(fd);
    if (got != static_cast<ssize_t>(text.size()))
        return 0;
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
        ++lines;
        p = nl + 1;
    }
    return lines + 1;
}

std::size_t schemeCodes(const DM::AdvancedSolutions& s)
{
    std::size_t n = 0;
    for (const DM::AdvancedSolution& rules : s)
        for (const DM::CAdvancedRequestParam& r : rules)
            for (const QSet<QString>& codes : r.marketList)
                n += static_cast<std::size_t>(codes.size());
    return n;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const char* field)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':')
            kb = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(f);
    return kb;
}

struct Growth
{
    double peak = 0;  // bytes, the most resident at once
    double kept = 0;  // bytes still resident when the work is done
};

// The growth of the resident set while `work` runs, measured in a forked child so that
// nothing the parent holds is reused. What the work keeps is never freed: the child exits.
Growth residentGrowth(const std::function<void()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return Growth();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // Free memory goes back first, then the peak restarts from what is resident.
        malloc_trim(0);
        std::FILE* refs = std::fopen("/proc/self/clear_refs", "w");
        if (!refs || std::fputs("5", refs) < 0 || std::fclose(refs) != 0)
            _exit(1);
        const long before = statusKb("VmRSS");
        work();
        Growth grown;
        grown.kept = static_cast<double>(statusKb("VmRSS") - before) * 1024.0;
        grown.peak = static_cast<double>(statusKb("VmHWM") - before) * 1024.0;
        if (::write(fds[1], &grown, sizeof grown) != sizeof grown)
            _exit(1);
        _exit(0);
    }
    ::close(fds[1]);
    Growth grown;
    if (child < 0 || ::read(fds[0], &grown, sizeof grown) != sizeof grown)
        grown = Growth();
    ::close(fds[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return grown;
}

void BM_LoadSchemeFile(benchmark::State& state)
{
    const std::string& path = largeFile();
    double loadS = 0;
    double floorS = 0;
    double linesS = 0;
    std::size_t codes = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            DM::AdvancedSolutions loaded;
            moduleLoad(path, loaded);
            codes = schemeCodes(loaded);
        }
        const double l = secondsSince(start);

        start = Clock::now();
        {
            DM::AdvancedSolutions loaded;
            simdjsonLoad(path, loaded);
            if (schemeCodes(loaded) != codes) {
                state.SkipWithError("the module and the floor disagree");
                break;
            }
        }
        const double f = secondsSince(start);

        start = Clock::now();
        benchmark::DoNotOptimize(memchrLines(path));
        const double m = secondsSince(start);
        loadS += l;
        floorS += f;
        linesS += m;
        state.SetIterationTime(l);
    }
    const double n = static_cast<double>(state.iterations());
    const double bytes = static_cast<double>(largeText().size());
    const double mb = bytes / 1e6;
    state.counters["file_MB"] = mb;
    state.counters["load_MBps"] = mb * n / loadS;
    state.counters["simdjson_MBps"] = mb * n / floorS;
    state.counters["lines_MBps"] = mb * n / linesS;
    state.counters["ratio"] = loadS / floorS;
    // Peak memory while loading, and what the loaded maps themselves hold, per file byte.
    const Growth module = residentGrowth([&path] { moduleLoad(path, *new DM::AdvancedSolutions); });
    const Growth floor = residentGrowth([&path] { simdjsonLoad(path, *new DM::AdvancedSolutions); });
    const Growth lines =
        residentGrowth([&path] { benchmark::DoNotOptimize(memchrLines(path)); });
    state.counters["mem_x_file"] = module.peak / bytes;
    state.counters["maps_x_file"] = module.kept / bytes;
    state.counters["simdjson_mem_x_file"] = floor.peak / bytes;
    state.counters["simdjson_maps_x_file"] = floor.kept / bytes;
    state.counters["lines_mem_x_file"] = lines.peak / bytes;
}
BENCHMARK(BM_LoadSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// open, write, fsync, close: the cheapest durable write of the bytes.
bool durableWrite(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                    ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

void saveAgainstFloor(benchmark::State& state, const DM::AdvancedSolutions& schemes)
{
    QTemporaryDir dir;
    const std::string path =
        DM::qsToS(dir.path() + QDir::separator() + DM::kAdvancedSupplementSolutionFile);
    const std::string floorPath = DM::qsToS(dir.path() + QStringLiteral("/floor.txt"));
    const std::string text = DM::writeSolutionsText(schemes);
    double saveS = 0;
    double floorS = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!DM::saveSolutionsFile(path, schemes)) {
            state.SkipWithError("save failed");
            break;
        }
        const double s = secondsSince(start);

        start = Clock::now();
        if (!durableWrite(floorPath, text)) {
            state.SkipWithError("the floor's write failed");
            break;
        }
        const double f = secondsSince(start);
        saveS += s;
        floorS += f;
        state.SetIterationTime(s);
    }
    const double n = static_cast<double>(state.iterations());
    const double mb = static_cast<double>(text.size()) / 1e6;
    state.counters["file_MB"] = mb;
    state.counters["save_MBps"] = mb * n / saveS;
    state.counters["disk_MBps"] = mb * n / floorS;
    state.counters["ratio"] = saveS / floorS;
}

// The schemes as the engine holds them after reading a file that another process wrote.
DM::AdvancedSolutions schemesFromAnotherProcess()
{
    QTemporaryDir dir;
    const std::string path = DM::qsToS(dir.path() + QStringLiteral("/written.txt"));
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string text = DM::writeSolutionsText(largeSchemes());
        _exit(durableWrite(path, text) ? 0 : 1);
    }
    int status = 0;
    DM::AdvancedSolutions s;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0)
        moduleLoad(path, s);
    return s;
}

void BM_SaveSchemeFile(benchmark::State& state)
{
    static const DM::AdvancedSolutions fromFile = schemesFromAnotherProcess();
    saveAgainstFloor(state, fromFile);
}
BENCHMARK(BM_SaveSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The same schemes read from this process's own text.
void BM_SaveLoadedSchemeFile(benchmark::State& state)
{
    saveAgainstFloor(state, loadedSchemes());
}
BENCHMARK(BM_SaveLoadedSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The same schemes as built in memory, code by code, each code a string of its own (the
// loader shares one string per distinct code): the saver's walk over memory is longer.
void BM_SaveBuiltSchemeFile(benchmark::State& state)
{
    saveAgainstFloor(state, largeSchemes());
}
BENCHMARK(BM_SaveBuiltSchemeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
