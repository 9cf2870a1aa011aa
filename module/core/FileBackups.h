#pragma once

#include <QDateTime>
#include <QMap>
#include <string>

namespace DM {

// A file that did not load whole would lose what could not be taken at its next save. Its
// text as read is held here and written beside it under a dated name before that save
// replaces it, so that none of the user's bytes is ever gone.
class CFileBackups final
{
public:
    CFileBackups() = default;

    // After a load of `path` that was not whole.
    void keep(const std::string& path, std::string text);
    bool pending(const std::string& path) const { return m_texts.contains(path); }

    // Before `path` is replaced: writes its held text to "<path>.<yyyyMMdd-HHmmss>.bak" (a
    // number added while that name is taken) and logs where at ERROR. True when nothing was
    // held or the backup is written; false, with `reason`, when it could not be, and the
    // text is held for the next try: the caller must then leave the file as it is.
    bool beforeReplace(const std::string& path, const QDateTime& now, std::string* reason);

private:
    Q_DISABLE_COPY(CFileBackups)

    QMap<std::string, std::string> m_texts;
};

}  // namespace DM
