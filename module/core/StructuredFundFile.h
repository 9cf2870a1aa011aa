#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "module/core/CStructuredFund.h"

// The structured-fund list "structuredFund.csv" of the index configuration folder: a
// header line, then one fund per line, fields separated by ",", quotes meaningless.
namespace DM {

// The list's path in the index configuration folder.
QString structuredFundPath();

// Every line of the file, the header included, as UTF-8 with every double quote and the
// line ends removed; no lines when the file cannot be opened.
QStringList readStructuredFundLines(const QString& path);

// The funds of the lines after the header: lines of at least five fields (empty ones
// count), the first five kept, keyed by CStructuredFund::key(); a later line replaces an
// earlier one with the same key.
QMap<QString, CStructuredFund> parseStructuredFunds(const QStringList& lines);

QMap<QString, CStructuredFund> loadStructuredFunds(const QString& path);

// The codes of the mother, A and B funds of the chosen funds, by market: every fund when
// allFunds, else the funds named in keys. A code not written code "." market is skipped; a
// market lists each code once, in first-seen order.
std::map<std::string, std::vector<std::string>> structuredFundCodes(
    const QMap<QString, CStructuredFund>& funds, bool allFunds, const QStringList& keys);

}  // namespace DM
