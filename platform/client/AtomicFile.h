#pragma once

#include <cstddef>
#include <string>

namespace DM {

// Replaces a whole file with content written in pieces, atomically: the pieces go to a
// temporary file in the target's folder, and commit() syncs it to disk, renames it over the
// target and syncs the folder, so that the new name survives a power loss. Until the rename
// the old file is as it was; a crash or a failed write never leaves a half-written target.
// Destroyed without a successful commit(), the writer removes its temporary file; a crash
// leaves it, for DM::removeWriteLeftovers() (StdFile.h). A symlink is followed: its target is replaced and
// the link stays. The target keeps its permission bits (0644 for a new file).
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
    // What went wrong first, with the system's error text; empty while nothing did.
    const std::string& error() const { return m_error; }

private:
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    void fail(const char* step, int error);
    void discard();

    std::string m_path;  // the file replaced: the symlink's target for a link
    std::string m_tmp;
    std::string m_error;
    int m_fd = -1;
    unsigned m_perms = 0644;
    bool m_committed = false;
};

}  // namespace DM
