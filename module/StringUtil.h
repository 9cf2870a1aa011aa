#pragma once

#include <QString>
#include <string>

#include "module/HistoryDataExport.h"

namespace DM {

// The text as UTF-8 bytes for the data source and the core services; the result ends at
// the first U+0000 of the text. A lone surrogate becomes '?', as QString::toUtf8 makes it.
HISTORYDATA_EXPORT std::string qsToS(const QString& text);

// Appends what qsToS would return, without a temporary.
HISTORYDATA_EXPORT void appendUtf8(std::string& out, const QString& text);

}  // namespace DM
