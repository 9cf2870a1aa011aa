#pragma once

#include <cstddef>
#include <string>

namespace DM {

// Replaces a whole file with content written in pieces, atomically: the pieces go to a
// temporary file in the target's folder, and commit() syncs it to disk and renames it over
// the target. Until commit() succeeds the old file is as it was; a crash or a failed write
// never leaves a half-written target. Destroyed without a successful commit(), the writer
// removes its temporary file. The target keeps its permission bits (0644 for a new file).
class CAtomicFile final
{
public:
    // Paths are UTF-8 bytes. Fails (ok() false) for an empty path, a folder, or a folder
    // where no file can be created.
    explicit CAtomicFile(const std::string& path);
    ~CAtomicFile();

    // False once anything went wrong; every later write and the commit then fail too.
    bool ok() const { return m_fd >= 0; }
    bool write(const char* data, std::size_t size);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    bool commit();

private:
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    void discard();

    std::string m_path;
    std::string m_tmp;
    int m_fd = -1;
    unsigned m_perms = 0644;
};

}  // namespace DM
