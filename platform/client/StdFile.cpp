#include "client/StdFile.h"

#include "client/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace DM {

namespace {

bool readAll(int fd, std::string& out)
{
    char buf[65536];
    for (;;) {
        // read() may return less than asked, so the loop runs until it returns 0 at the end of the
        // file. EINTR means a signal came in, and the read is repeated.
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        out.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

bool stdReadFile(const std::string& path, std::string& text)
{
    text.clear();
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string content;
    const bool ok = readAll(fd, content);
    ::close(fd);
    if (!ok)
        return false;
    text.swap(content);
    return true;
}

bool stdWriteFile(const std::string& path, std::string& text, const std::string& mode,
                  std::string* reason)
{
    const bool replace = mode == "wb" || mode == "w";
    const bool append = mode == "ab" || mode == "a";
    const auto failed = [reason](const std::string& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.empty())
        return failed("empty path");
    if (!replace && !append)
        return failed("unknown mode " + mode);

    std::string old;
    if (append) {
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && !stdReadFile(path, old))
            return failed(std::string("read for append: ") + std::strerror(errno));
    }
    CAtomicFile file(path);
    file.write(old);
    file.write(text);
    if (!file.commit())
        return failed(file.error());
    removeWriteLeftovers(path);
    return true;
}

}  // namespace DM
