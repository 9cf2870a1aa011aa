// Feeds arbitrary bytes to the three loaders and checks that whatever they accept is
// written so that it reads back to the same maps, without a parse failure, that the
// streaming writers hand on the same text, and that every log record stays one short line.
// Some inputs are also scaled up past the size at which the writer builds its text in
// batches on several threads, and saved through the whole-file write.
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/StdFile.h"
#include "module/core/SchemeFiles.h"

namespace {

const QDate kToday(2024, 3, 15);

// Member names of a rule object: a market of one of these names collides with the format
// itself and cannot round-trip.
bool collides(const DM::AdvancedSolutions& solutions)
{
    static const char* const kNames[] = {
        "key",     "datatype",   "daterangetype", "period",  "metaid",       "starttime", "endtime",
        "tableId", "marketlist", "markets",       "secotrs", "isdownloaded", "date"};
    for (const auto& rules : solutions)
        for (const auto& rule : rules)
            for (const QString& market : rule.marketList.keys())
                for (const char* name : kNames)
                    if (market == QLatin1String(name))
                        return true;
    return false;
}

// Request codes are not stored; compare without them.
DM::AdvancedSolutions withoutCodes(DM::AdvancedSolutions s)
{
    for (auto& rules : s)
        for (auto& rule : rules)
            rule.requestCodes.clear();
    return s;
}

// The pieces a streaming writer hands on, joined.
class JoiningSink final : public DM::TextSink
{
public:
    void append(const char* data, std::size_t size) override { text.append(data, size); }
    std::string text;
};

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "round trip failed: %s\n", what);
        std::abort();
    }
}

// Every record must be one line of bounded size, whatever the input held.
class RecordCheck final : public log4cxx::AppenderSkeleton
{
public:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        const std::string& message = event->getRenderedMessage();
        require(message.size() < 4096, "a log record is not an excerpt");
        for (const char c : message)
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                    "a log record holds a control byte");
    }
    void close() override {}
    bool requiresLayout() const override { return false; }
};

std::string g_savePath;

// The schemes repeated under new names until their text passes a few batches of the writer.
DM::AdvancedSolutions scaledUp(const DM::AdvancedSolutions& solutions)
{
    DM::AdvancedSolutions out;
    std::size_t size = 0;
    const std::size_t once = DM::writeSolutionsText(solutions).size() + 1;
    for (int copy = 0; size < (3u << 19); ++copy) {
        for (auto it = solutions.cbegin(); it != solutions.cend(); ++it)
            out[QStringLiteral("%1 %2").arg(copy, 8, 10, QLatin1Char('0')).arg(it.key())] =
                it.value();
        size += once + 16 * static_cast<std::size_t>(solutions.size());
    }
    return out;
}

void checkLargeSave(const DM::AdvancedSolutions& solutions)
{
    const DM::AdvancedSolutions large = scaledUp(solutions);
    const std::string written = DM::writeSolutionsText(large);
    JoiningSink streamed;
    DM::writeSolutionsText(large, streamed);
    require(streamed.text == written, "large schemes: streamed text differs");
    require(DM::saveSolutionsFile(g_savePath, large), "large schemes: save failed");
    std::string saved;
    require(DM::stdReadFile(g_savePath, saved) && saved == written,
            "large schemes: saved file differs");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const auto logger = log4cxx::Logger::getLogger("MDStdFile");
    logger->setLevel(log4cxx::Level::getAll());
    logger->setAdditivity(false);
    logger->addAppender(log4cxx::AppenderPtr(new RecordCheck));
    char folder[] = "/tmp/fuzz_schemefiles.XXXXXX";
    require(::mkdtemp(folder) != nullptr, "no folder for the saves");
    g_savePath = std::string(folder) + "/schemes.txt";
    static const std::string kFolder = folder;
    std::atexit([] {
        std::remove(g_savePath.c_str());
        std::remove(kFolder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    DM::AdvancedSolutions solutions;
    DM::readSolutionsText(text, solutions);
    if (!collides(solutions)) {
        const std::string written = DM::writeSolutionsText(solutions);
        JoiningSink streamed;
        DM::writeSolutionsText(solutions, streamed);
        require(streamed.text == written, "schemes: streamed text differs");
        DM::AdvancedSolutions back;
        require(DM::readSolutionsText(written, back) == 0, "schemes: written text fails");
        require(back == solutions, "schemes: values differ");
        // One input in sixty-four, by its bytes, takes the slow road of a large file.
        std::uint32_t h = 2166136261u;
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ data[i]) * 16777619u;
        if (!solutions.isEmpty() && (h & 63) == 0)
            checkLargeSave(solutions);
    }

    DM::AdvancedSolutions startUp;
    DM::CStartUpFlags flags;
    QList<DM::CAdvancedRequestParam> queue;
    DM::readStartUpText(text, kToday, nullptr, startUp, flags, queue);
    if (!collides(startUp)) {
        const std::string written = DM::writeStartUpText(startUp, flags, kToday);
        JoiningSink streamed;
        DM::writeStartUpText(startUp, flags, kToday, streamed);
        require(streamed.text == written, "start-up: streamed text differs");
        DM::AdvancedSolutions back;
        DM::CStartUpFlags backFlags;
        QList<DM::CAdvancedRequestParam> backQueue;
        require(DM::readStartUpText(written, kToday, nullptr, back, backFlags, backQueue) == 0,
                "start-up: written text fails");
        require(withoutCodes(back) == withoutCodes(startUp), "start-up: values differ");
        // A flag whose rules all failed to parse is not written again.
        QMap<int, bool> kept;
        for (const auto& rules : startUp)
            for (const auto& rule : rules)
                kept[rule.dataType] = flags.downloaded.value(rule.dataType);
        require(backFlags.downloaded == kept, "start-up: flags differ");
    }

    QMap<QString, QString> settings;
    if (DM::readSettingsText(text, settings)) {
        QMap<QString, QString> back;
        const std::string written = DM::writeSettingsText(settings);
        require(written.empty() || DM::readSettingsText(written, back), "settings: text fails");
        require(back == settings, "settings: values differ");
    }
    return 0;
}
