// Feeds arbitrary bytes to the three loaders and checks that whatever they accept is
// written so that it reads back to the same maps, without a parse failure, and that the
// streaming writers hand on the same text.
#include <log4cxx/logger.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "module/SchemeFiles.h"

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Parse failures are expected by the million; keep them out of the way.
    log4cxx::Logger::getLogger("MDStdFile")->setLevel(log4cxx::Level::getOff());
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
