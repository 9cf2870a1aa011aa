/*
 * Parses INI text into a map for lookups and a separate list that remembers the order of sections.
 * Both are filled through one helper, so they name the same sections. Until load() has succeeded,
 * queries find nothing.
 */
#include "client/Configuration.h"

#include <QCoreApplication>
#include <QDir>

#include "client/StdFile.h"

namespace utils {

namespace {

std::string trim(const std::string& s)
{
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos)
        return std::string();
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

}  // namespace

Configuration::Configuration(const std::string& path, bool relativeToApp) : m_path(path)
{
    const QString p = QString::fromUtf8(path.c_str());
    // Without an application object there is no folder to start from, and the path stays as given.
    // From "/opt/app/bin", "../config/a.ini" becomes "/opt/app/config/a.ini".
    if (relativeToApp && !p.isEmpty() && QDir::isRelativePath(p) && QCoreApplication::instance()) {
        const QString base = QCoreApplication::applicationDirPath();
        m_path = QDir::cleanPath(base + QLatin1Char('/') + p).toUtf8().toStdString();
    }
}

bool Configuration::load(const std::string& content)
{
    // Cleared first, so a second load replaces the earlier content instead of merging with it.
    m_order.clear();
    m_values.clear();
    if (!content.empty()) {
        parse(content);
        return true;
    }
    std::string text;
    if (!DM::stdReadFile(m_path, text))
        return false;
    parse(text);
    return true;
}

void Configuration::parse(const std::string& text)
{
    std::string section;
    auto enter = [this](const std::string& name) {
        // Only a newly inserted name joins the order list, which keeps repeated sections from
        // being listed twice.
        if (m_values.emplace(name, std::map<std::string, std::string>()).second)
            m_order.push_back(name);
    };
    size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        // Trimming also removes the carriage return of Windows line ends.
        const std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = trim(line.substr(1, line.size() - 2));
            enter(section);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        enter(section);
        // Splits at the first '=', so "a=b=c" stores "b=c" under "a". A repeated key keeps its
        // last value.
        m_values[section][trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
}

std::vector<std::string> Configuration::getSections() const
{
    return m_order;
}

std::string Configuration::read(const std::string& section, const std::string& key,
                                const std::string& fallback) const
{
    const auto s = m_values.find(section);
    if (s == m_values.end())
        return fallback;
    const auto k = s->second.find(key);
    // A key present with an empty value returns that empty text, not the fallback.
    return k == s->second.end() ? fallback : k->second;
}

}  // namespace utils
