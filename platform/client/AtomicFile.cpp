#include "client/AtomicFile.h"

#include "client/StdFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace DM {

namespace {

const char kTmpSuffix[] = ".tmpXXXXXX";
constexpr std::size_t kTmpRandom = 6;  // the X's mkostemp fills

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once its symlinks are followed (a dangling link names the file it
// would create). Gives up after as many links as the system itself follows.
std::string followLinks(const std::string& path)
{
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size())
            return p;
        std::string target(buf.data(), static_cast<std::size_t>(n));
        p = target.front() == '/' ? target : folderOf(p) + '/' + target;
    }
    return p;
}

bool isLeftoverName(const std::string& entry, const std::string& base)
{
    const std::size_t stem = base.size() + sizeof kTmpSuffix - 1 - kTmpRandom;
    if (entry.size() != stem + kTmpRandom || entry.compare(0, base.size(), base) != 0 ||
        entry.compare(base.size(), stem - base.size(), ".tmp") != 0)
        return false;
    for (std::size_t i = stem; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

}  // namespace

CAtomicFile::CAtomicFile(const std::string& path)
{
    if (path.empty()) {
        m_error = "empty path";
        return;
    }
    m_path = followLinks(path);
    struct stat st;
    if (::stat(m_path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            m_error = "is a folder";
            return;
        }
        m_perms = st.st_mode & 07777;
    }
    std::vector<char> tmpl(m_path.begin(), m_path.end());
    tmpl.insert(tmpl.end(), kTmpSuffix, kTmpSuffix + sizeof kTmpSuffix);  // with its zero
    m_fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (m_fd < 0) {
        fail("create temporary file", errno);
        return;
    }
    m_tmp = tmpl.data();
    // Held while the file is written: removeWriteLeftovers() leaves a live writer alone.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

CAtomicFile::~CAtomicFile()
{
    discard();
}

void CAtomicFile::fail(const char* step, int error)
{
    if (m_error.empty())
        m_error = std::string(step) + ": " + std::strerror(error);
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
            fail("write", errno);
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return m_fd >= 0;
}

bool CAtomicFile::commit()
{
    if (m_fd < 0) {
        if (m_committed && m_error.empty())
            m_error = "already committed";
        return false;
    }
    // The content reaches the disk before the name does, so that a crash leaves either
    // the old file or the whole new one.
    if (::fchmod(m_fd, static_cast<mode_t>(m_perms)) != 0) {
        fail("set permissions", errno);
        return false;
    }
    if (::fsync(m_fd) != 0) {
        fail("sync", errno);
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    m_committed = true;
    if (::close(fd) != 0) {
        m_error = std::string("close: ") + std::strerror(errno);
        ::unlink(m_tmp.c_str());
        return false;
    }
    if (::rename(m_tmp.c_str(), m_path.c_str()) != 0) {
        m_error = std::string("rename: ") + std::strerror(errno);
        ::unlink(m_tmp.c_str());
        return false;
    }
    // The rename lives in the folder: without this a power loss can bring the old file back.
    // The new content is in place either way; a folder that cannot be synced is reported.
    const int dir = ::open(folderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        m_error = std::string("open folder to sync: ") + std::strerror(errno);
        return false;
    }
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // EINVAL: nothing to sync there
    if (!synced)
        m_error = std::string("sync folder: ") + std::strerror(errno);
    ::close(dir);
    return synced;
}

int removeWriteLeftovers(const std::string& path)
{
    if (path.empty())
        return 0;
    const std::string target = followLinks(path);
    const std::string folder = folderOf(target);
    const std::string base = nameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        if (!isLeftoverName(entry, base))
            continue;
        const int fd = ::openat(dirFd, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held;
        struct stat named;
        // Only a regular file that no writer holds, and still the one under that name.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev &&
            ::unlinkat(dirFd, entry.c_str(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

}  // namespace DM
