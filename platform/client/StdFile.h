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
// returns false and leaves the old file as it was; `reason`, when given, then says why
// (the step and the system's error text). A symlink is followed: its target gets the new
// content. The folder is synced after the rename; should that fail the new content is in
// place, but the call still fails. After a write, leftovers of earlier interrupted writes
// to the same file are removed.
bool stdWriteFile(const std::string& path, std::string& text, const std::string& mode,
                  std::string* reason = nullptr);

// Removes what interrupted writes to `path` left in its folder (a crash between creating a
// temporary file and renaming it): files named as the writer names its temporaries that no
// live writer holds. Nothing else in the folder is touched. Returns the number removed.
int removeWriteLeftovers(const std::string& path);

}  // namespace DM
