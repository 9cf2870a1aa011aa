#include "client/StdFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace DM {

namespace {

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& out)
{
    char buf[65536];
    for (;;) {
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

bool stdWriteFile(const std::string& path, std::string& text, const std::string& mode)
{
    const bool replace = mode == "wb" || mode == "w";
    const bool append = mode == "ab" || mode == "a";
    if (path.empty() || (!replace && !append))
        return false;

    std::string content;
    mode_t perms = 0644;
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return false;
        perms = st.st_mode & 07777;
    }
    if (append && exists && !stdReadFile(path, content))
        return false;
    content += text;

    std::vector<char> tmpl(path.begin(), path.end());
    const std::string suffix = ".tmpXXXXXX";
    tmpl.insert(tmpl.end(), suffix.begin(), suffix.end());
    tmpl.push_back('\0');
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    const std::string tmp(tmpl.data());
    bool ok = writeAll(fd, content.data(), content.size());
    ok = ok && ::fchmod(fd, perms) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(tmp.c_str());
    return ok;
}

}  // namespace DM
