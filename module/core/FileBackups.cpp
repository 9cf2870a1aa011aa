/*
 * Holds the text of files that did not load whole, by path, and writes it to a free dated name
 * before the file is replaced. A failed write returns false and keeps the text.
 */
#include "module/core/FileBackups.h"

#include <sys/stat.h>

#include "client/StdFile.h"
#include "module/core/MDLog.h"

namespace DM {

void CFileBackups::keep(const std::string& path, std::string text)
{
    m_texts[path] = std::move(text);
}

bool CFileBackups::beforeReplace(const std::string& path, const QDateTime& now, std::string* reason)
{
    const auto held = m_texts.find(path);
    if (held == m_texts.end())
        return true;
    const std::string stem = path + '.' + now.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::string backup = stem + ".bak";
    struct stat st;
    // lstat also sees a dangling link, so that name counts as taken too.
    for (int n = 2; ::lstat(backup.c_str(), &st) == 0; ++n)
        backup = stem + '-' + std::to_string(n) + ".bak";
    if (!stdWriteFile(backup, held.value(), "wb", reason))
        return false;
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] file did not load whole, path:%1%, "
                               "its text as read is kept in:%2%") %
                 path % backup);
    // Dropped only after the write succeeded; later saves then make no further backup.
    m_texts.erase(held);
    return true;
}

}  // namespace DM
