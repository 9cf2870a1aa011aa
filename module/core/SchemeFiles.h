#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>
#include <functional>
#include <string>
#include <vector>

#include "bson/bson.h"
#include "module/core/CAdvancedRequestParam.h"
#include "module/core/TextSink.h"

// The text formats of the scheme engine's four files, apart from the engine so that they
// are tested, fuzzed and measured on their own. Their grammar is in SchemeFormat.h.
namespace DM {

// File names in the configuration folder.
extern const QString kAdvancedSupplementSolutionFile;
extern const QString kAdvancedSupplementDefaultSolutionFile;
extern const QString kAdvancedDefaultStartUpDownloadFile;
extern const QString kAdvancedSupplementSolutionTimeDownloadFile;

// Start-up flags: data type -> downloaded by a start-up run, and the day each true flag
// was earned (so a flag is never carried into a later day by a save after midnight).
struct CStartUpFlags
{
    QMap<int, bool> downloaded;
    QMap<int, QDate> earnedOn;
};

// Field getters: true when the member exists with an accepted type and the destination
// was set. A double is truncated toward zero and refused (false) when outside the
// destination's range; safeGetInt keeps the low 32 bits of a 64-bit integer.
bool safeGetInt(int& value, const bson::BSONObj& obj, const char* name);
bool safeGetLong(long long& value, const bson::BSONObj& obj, const char* name);
bool safeGetString(std::string& value, const bson::BSONObj& obj, const char* name);

// Each element's string as a QString; throws bson::BSONException for a non-string.
void bsonElementsToTexts(std::vector<bson::BSONElement>& elements, QVector<QString>& texts);

// --- writing: one scheme line per scheme in name order, joined by line feeds, none after
// the last; no schemes give an empty text.
std::string writeSolutionsText(const AdvancedSolutions& solutions);
void writeSolutionsText(const AdvancedSolutions& solutions, TextSink& sink);
// The start-up form: each rule also carries "isdownloaded" (when its data type has a flag)
// and "date": the day a true flag was earned, else `today`.
std::string writeStartUpText(const AdvancedSolutions& solutions, const CStartUpFlags& flags,
                             const QDate& today);
void writeStartUpText(const AdvancedSolutions& solutions, const CStartUpFlags& flags,
                      const QDate& today, TextSink& sink);
// The same texts written to the file at `path` (UTF-8) through DM::stdWriteFile, which
// replaces it atomically: false, the old file as it was and `reason` (when given) saying
// why, when it cannot be written.
bool saveSolutionsFile(const std::string& path, const AdvancedSolutions& solutions,
                       std::string* reason = nullptr);
bool saveStartUpFile(const std::string& path, const AdvancedSolutions& solutions,
                     const CStartUpFlags& flags, const QDate& today, std::string* reason = nullptr);
// One object of string members in name order; empty settings give an empty text.
std::string writeSettingsText(const QMap<QString, QString>& settings);

// --- reading: adds to the maps; a line that fails to parse is logged at ERROR (an excerpt)
// and the rules read from it before the failure stay. A value the maps cannot hold as
// written (bytes that are not UTF-8, a text cut at a zero character, a member given twice, a
// number that does not fit) is logged at WARN with its line number, one record per line.
// Both return the number of lines not taken whole: failed, changed, or skipped for want of
// a name (a save would not write them again).
int readSolutionsText(const std::string& text, AdvancedSolutions& solutions);
// `expand` fills a rule's request codes (the selection expansion); `queue` receives every
// rule in file order.
int readStartUpText(const std::string& text, const QDate& today,
                    const std::function<void(CAdvancedRequestParam&)>& expand,
                    AdvancedSolutions& solutions, CStartUpFlags& flags,
                    QList<CAdvancedRequestParam>& queue);
// False (logged with an excerpt of the text) when the text is not one object or a known
// member is not a string; the entries read before the failure stay. `whole`, when given,
// tells whether the text was taken without a failure or a change.
bool readSettingsText(const std::string& text, QMap<QString, QString>& settings,
                      bool* whole = nullptr);

}  // namespace DM
