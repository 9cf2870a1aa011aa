#pragma once

#include <QString>

namespace DM {

// The client's configuration folder (scheme files) and index configuration folder
// (structuredFund.csv). Order: the test seam, then MD_CONFIG_DIR / MD_INDEX_CONFIG_DIR,
// then <user config dir>/historydata/config and .../historydata/index. The folder is
// created when missing. No trailing separator.
QString getConfigDir();
QString getIndexConfigDir();

// Test seam: points both folders elsewhere; an empty text restores that folder's default.
void setConfigDirsForTest(const QString& config, const QString& index);

}  // namespace DM
