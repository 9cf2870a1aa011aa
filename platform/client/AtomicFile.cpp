/*
 * Writes new content beside the old file and swaps it in by rename. The constructor opens the
 * temporary file, write() appends to it and commit() finishes it. They share m_fd, which is -1
 * when nothing is open: later calls then fail and discard() does nothing.
 */
#include "client/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace DM {

CAtomicFile::CAtomicFile(const std::string& path) : m_path(path)
{
    if (path.empty())
        return;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return;
        // Drops the file type and keeps the mode bits; commit() applies them, as mkostemp creates
        // the file with 0600.
        m_perms = st.st_mode & 07777;
    }
    std::vector<char> tmpl(path.begin(), path.end());
    static const char kSuffix[] = ".tmpXXXXXX";
    tmpl.insert(tmpl.end(), kSuffix, kSuffix + sizeof kSuffix);  // with its zero
    m_fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (m_fd >= 0)
        m_tmp = tmpl.data();
}

CAtomicFile::~CAtomicFile()
{
    discard();
}

void CAtomicFile::discard()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_tmp.c_str());
    m_fd = -1;
}

bool CAtomicFile::write(const char* data, std::size_t size)
{
    while (m_fd >= 0 && size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            discard();
            break;
        }
        // A write may take only part of the data; the loop goes on with the rest.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return m_fd >= 0;
}

bool CAtomicFile::commit()
{
    if (m_fd < 0)
        return false;
    // The content reaches the disk before the name does, so that a crash leaves either
    // the old file or the whole new one.
    if (::fchmod(m_fd, static_cast<mode_t>(m_perms)) != 0 || ::fsync(m_fd) != 0) {
        discard();
        return false;
    }
    const int fd = m_fd;
    // Cleared before close(), so the destructor cannot close the same number again.
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_tmp.c_str(), m_path.c_str()) != 0) {
        ::unlink(m_tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace DM
