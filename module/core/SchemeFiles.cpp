/*
 * Turns scheme collections into text and back, and saves them as files. Plain solutions and
 * start-up schemes go through the same line writer and reader; what sets them apart is the flags
 * pointer, null for the plain kind, and today's date, which the plain kind leaves empty. Saving
 * gathers the batched pieces in one string and writes that in a single call. The typed getters
 * read one BSON field each and leave the output untouched when they return false.
 */
#include "module/core/SchemeFiles.h"

#include "client/StdFile.h"
#include "module/core/LineChanges.h"
#include "module/core/SchemeFormat.h"
#include "module/core/SchemeTextBatches.h"

namespace DM {

// These are bare names without a directory; the save functions below take a complete path, so
// joining the two is up to the caller.
const QString kAdvancedSupplementSolutionFile = QStringLiteral("advancedSupplementSolution.txt");
const QString kAdvancedSupplementDefaultSolutionFile =
    QStringLiteral("advancedSupplementDefaultSolution.txt");
const QString kAdvancedDefaultStartUpDownloadFile =
    QStringLiteral("advancedDefaultStartUpDownload.txt");
const QString kAdvancedSupplementSolutionTimeDownloadFile =
    QStringLiteral("advancedSupplementSolutionTimeDownload.txt");

namespace {

// Serves only to reserve memory: an estimate that is too low costs a reallocation, not a wrong
// text.
std::size_t estimatedSize(const AdvancedSolutions& solutions)
{
    std::size_t size = 0;
    for (const AdvancedSolution& rules : solutions)
        size += estimatedLineSize(rules);
    return size;
}

std::string writeLines(const AdvancedSolutions& solutions, const CStartUpFlags* flags,
                       const QDate& today)
{
    std::string out;
    out.reserve(estimatedSize(solutions));
    writeSchemeLines(solutions.cbegin(), solutions.cend(), flags, schemeDateText(today), out,
                     nullptr);
    return out;
}

// Same content arguments as the overload above, but the text reaches the sink in pieces instead of
// being returned as one string.
void writeLines(const AdvancedSolutions& solutions, const CStartUpFlags* flags, const QDate& today,
                TextSink& sink)
{
    writeSchemeTextInBatches(solutions, flags, schemeDateText(today), sink);
}

// Collects the pieces into one text reserved up front.
class StringSink final : public TextSink
{
public:
    explicit StringSink(std::string& out) : m_out(out) {}
    void append(const char* data, std::size_t size) override { m_out.append(data, size); }

private:
    // Not owned: the string has to outlive the sink, as the local text in saveLines does.
    std::string& m_out;
};

// The text is built (in batches, by a few threads when large) and written through the
// client's whole-file write, which replaces the file atomically.
bool saveLines(const std::string& path, const AdvancedSolutions& solutions,
               const CStartUpFlags* flags, const QDate& today, std::string* reason)
{
    std::string text;
    text.reserve(estimatedSize(solutions));
    StringSink sink(text);
    writeLines(solutions, flags, today, sink);
    return stdWriteFile(path, text, "wb", reason);
}

}  // namespace

// Accepts the three numeric BSON types; any other type, a missing field included, returns false
// and keeps the caller's value, so a default can be set beforehand.
bool safeGetInt(int& value, const bson::BSONObj& obj, const char* name)
{
    const bson::BSONElement e = obj.getField(name);
    switch (e.type()) {
        case bson::NumberDouble: {
            const double d = e.Double();
            // Outside this window (or NaN) the truncated value has no int.
            if (!(d > -2147483649.0 && d < 2147483648.0))
                return false;
            // The cast truncates toward zero: 2147483647.9 gives 2147483647 and -2147483648.9
            // gives -2147483648, which is why the window reaches almost one past each end.
            value = static_cast<int>(d);
            return true;
        }
        case bson::NumberInt:
            value = e.Int();
            return true;
        case bson::NumberLong:
            // Keeps the low 32 bits, so 4294967297 gives 1; unlike the double case, no range is
            // checked.
            value = static_cast<int>(static_cast<std::uint32_t>(e.Long()));
            return true;
        default:
            return false;
    }
}

bool safeGetLong(long long& value, const bson::BSONObj& obj, const char* name)
{
    const bson::BSONElement e = obj.getField(name);
    switch (e.type()) {
        case bson::NumberDouble: {
            const double d = e.Double();
            // Both bounds are powers of two that a double holds exactly. The lower one is itself a
            // valid long long and is let in; the upper one is one past the maximum and is kept
            // out. NaN fails the comparison.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
                return false;
            value = static_cast<long long>(d);
            return true;
        }
        case bson::NumberInt:
            value = e.Int();
            return true;
        case bson::NumberLong:
            value = e.Long();
            return true;
        default:
            return false;
    }
}

// Strict about the type: a number is not turned into text but returns false.
bool safeGetString(std::string& value, const bson::BSONObj& obj, const char* name)
{
    const bson::BSONElement e = obj.getField(name);
    if (e.type() != bson::String)
        return false;
    value = e.String();
    return true;
}

// Whatever texts held before is replaced: it is resized to the element count and each slot is
// overwritten, so positions match those in elements.
void bsonElementsToTexts(std::vector<bson::BSONElement>& elements, QVector<QString>& texts)
{
    texts.resize(static_cast<int>(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i)
        texts[static_cast<int>(i)] = elementText(elements[i]);
}

std::string writeSolutionsText(const AdvancedSolutions& solutions)
{
    return writeLines(solutions, nullptr, QDate());
}

std::string writeStartUpText(const AdvancedSolutions& solutions, const CStartUpFlags& flags,
                             const QDate& today)
{
    return writeLines(solutions, &flags, today);
}

void writeSolutionsText(const AdvancedSolutions& solutions, TextSink& sink)
{
    writeLines(solutions, nullptr, QDate(), sink);
}

void writeStartUpText(const AdvancedSolutions& solutions, const CStartUpFlags& flags,
                      const QDate& today, TextSink& sink)
{
    writeLines(solutions, &flags, today, sink);
}

bool saveSolutionsFile(const std::string& path, const AdvancedSolutions& solutions,
                       std::string* reason)
{
    return saveLines(path, solutions, nullptr, QDate(), reason);
}

bool saveStartUpFile(const std::string& path, const AdvancedSolutions& solutions,
                     const CStartUpFlags& flags, const QDate& today, std::string* reason)
{
    return saveLines(path, solutions, &flags, today, reason);
}

std::string writeSettingsText(const QMap<QString, QString>& settings)
{
    return writeSettingsObject(settings);
}

int readSolutionsText(const std::string& text, AdvancedSolutions& solutions)
{
    return readSchemeLines(text, nullptr, nullptr, solutions, [](CAdvancedRequestParam&) {});
}

// Each rule the reader passes to the callback is also appended to queue, which is not cleared
// here, so entries already in it stay in front.
int readStartUpText(const std::string& text, const QDate& today,
                    const std::function<void(CAdvancedRequestParam&)>& expand,
                    AdvancedSolutions& solutions, CStartUpFlags& flags,
                    QList<CAdvancedRequestParam>& queue)
{
    const QString todayText = schemeDateText(today);
    return readSchemeLines(text, &todayText, &flags, solutions, [&](CAdvancedRequestParam& rule) {
        // Cleared before expand runs, so that codes read from the text do not mix with those it
        // may fill in.
        rule.requestCodes.clear();
        // An empty std::function is allowed and means no expansion; calling it would throw. The
        // copy for the queue is made afterwards, so it carries the changes made by expand.
        if (expand)
            expand(rule);
        queue.push_back(rule);
    });
}

bool readSettingsText(const std::string& text, QMap<QString, QString>& settings, bool* whole)
{
    return readSettingsObject(text, settings, whole);
}

}  // namespace DM
