#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "module/core/SchemeFiles.h"
#include "module/core/TextSink.h"

// The text of the scheme files, member by member. A scheme file is one line per scheme,
// joined by line feeds, none after the last; no schemes give an empty text:
//
//   line    { "name" : text, "datas" : [ rule, ... ] }
//   rule    { "key" : text, "datatype" : int, "daterangetype" : int, "period" : long,
//             "metaid" : int, "starttime" : long, "endtime" : long, "tableId" : [ int, ... ],
//             market : codes, ...                  one member per market, in market order
//             "marketlist" : [ market, ... ], "markets" : [ text, ... ],
//             "secotrs" : [ text, ... ]
//             start-up file only:
//             "isdownloaded" : bool,              when the data type has a flag
//             "date" : "yyyy-MM-dd" }             the day a true flag was earned, else today
//   codes   [ text, ... ] in ascending order, or []
//
// Spacing is the generic JSON writer's (bson::jsonString). Reading takes any member order,
// any spacing, and numbers of any JSON form (see readNumber in the source). The settings
// file is one object of string members in name order (empty settings: an empty text).
namespace DM {

using SolutionIt = AdvancedSolutions::const_iterator;

// The day as the start-up file writes it.
QString schemeDateText(const QDate& day);

// Writes the lines of the schemes [begin, end) into `out`, the first without a line feed
// before it; with a sink, hands `out` on to it in pieces of about kSchemePiece bytes as it
// grows, and what is left at the end. `flags` (start-up file only) with `today` as
// schemeDateText gives.
void writeSchemeLines(SolutionIt begin, SolutionIt end, const CStartUpFlags* flags,
                      const QString& today, std::string& out, TextSink* sink);
constexpr std::size_t kSchemePiece = 256 * 1024;
// A piece grows past kSchemePiece by a rule's members, or a chunk of codes, before it is
// handed on.
constexpr std::size_t kSchemePieceRoom = kSchemePiece + 64 * 1024;

// About the bytes a scheme's line takes, for room reserved up front.
std::size_t estimatedLineSize(const AdvancedSolution& rules);

// Reads the lines into `solutions` and calls `onRule` for every rule in file order before it
// is stored; `today` and `flags` for the start-up file, else null. Returns the number of
// lines not taken whole (see readSolutionsText).
int readSchemeLines(const std::string& text, const QString* today, CStartUpFlags* flags,
                    AdvancedSolutions& solutions,
                    const std::function<void(CAdvancedRequestParam&)>& onRule);

std::string writeSettingsObject(const QMap<QString, QString>& settings);
bool readSettingsObject(const std::string& text, QMap<QString, QString>& settings, bool* whole);

}  // namespace DM
