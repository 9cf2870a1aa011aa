#pragma once

#include <map>
#include <string>
#include <vector>

namespace utils {

// A small INI reader that keeps sections in file order (QSettings sorts them).
// Lines: "[section]", "key=value", comments starting with ';' or '#'. Keys before the
// first section belong to the section "". Text is UTF-8 bytes; a leading BOM is skipped.
class Configuration final
{
public:
    // `relativeToApp`: a relative path is taken from the application's folder
    // (the client keeps its config beside bin/), otherwise from the working folder.
    explicit Configuration(const std::string& path, bool relativeToApp = false);
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    // Reads the file when `content` is empty, else parses `content` itself.
    // False when the file cannot be read; the sections are then empty.
    bool load(const std::string& content);

    // Section names in order of first appearance; a repeated section merges into it.
    std::vector<std::string> getSections() const;
    // The value of a key, trimmed; `fallback` when the section or key is missing.
    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback = std::string()) const;

    const std::string& filePath() const { return m_path; }

private:
    void parse(const std::string& text);

    std::string m_path;
    std::vector<std::string> m_order;
    std::map<std::string, std::map<std::string, std::string>> m_values;
};

}  // namespace utils
