#pragma once

#include <string>

namespace DM {

// Whole-file input and output. Paths are UTF-8 bytes, used as they are whatever the
// locale; contents are bytes (the module's text files are UTF-8).

// Reads the whole file into `text`. False (and `text` empty) when it cannot be read.
bool stdReadFile(const std::string& path, std::string& text);

// Mode "wb" (or "w") replaces the file's content with `text`; "ab" (or "a") appends.
// Atomic: the new content goes to a temporary file in the same folder that is then
// renamed over the target, so a failure (full disk, missing folder, unknown mode)
// returns false and leaves the old file as it was.
bool stdWriteFile(const std::string& path, std::string& text, const std::string& mode);

}  // namespace DM
