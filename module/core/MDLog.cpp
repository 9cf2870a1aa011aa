#include "module/core/MDLog.h"

#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include "module/core/StringUtil.h"

namespace DM {

namespace {

// The code point of the valid sequence of length n at p.
unsigned codePoint(const unsigned char* p, std::size_t n)
{
    static const unsigned kLead[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    unsigned v = p[0] & kLead[n];
    for (std::size_t i = 1; i < n; ++i)
        v = v << 6 | (p[i] & 0x3Fu);
    return v;
}

const char kHex[] = "0123456789abcdef";

void appendEscaped(std::string& out, const unsigned char* p, std::size_t size)
{
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r' || c == '\t') {
            out.push_back('\\');
            out.push_back(c == '\n' ? 'n' : c == '\r' ? 'r' : 't');
            ++i;
            continue;
        }
        const std::size_t n = c < 0x80 ? 0 : utf8SequenceLength(reinterpret_cast<const char*>(p + i), size - i);
        if (n == 0) {
            const char hex[] = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
            out.append(hex, sizeof hex);
            ++i;
            continue;
        }
        const unsigned v = codePoint(p + i, n);
        if ((v >= 0x80 && v < 0xA0) || v == 0x2028 || v == 0x2029) {
            const char u[] = {'\\', 'u', kHex[v >> 12], kHex[(v >> 8) & 15], kHex[(v >> 4) & 15],
                              kHex[v & 15]};
            out.append(u, sizeof u);
        } else {
            out.append(reinterpret_cast<const char*>(p + i), n);
        }
        i += n;
    }
}

// True when escaping would change nothing: the common case, passed on without a copy.
bool isSafe(const unsigned char* p, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] < 0x20 || p[i] >= 0x7F)
            return false;
    return true;
}

}  // namespace

std::string logSafeText(const char* data, std::size_t size)
{
    std::string out;
    out.reserve(size);
    appendEscaped(out, reinterpret_cast<const unsigned char*>(data), size);
    return out;
}

std::string logExcerpt(const char* data, std::size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    if (size <= kLogExcerptBytes)
        return logSafeText(data, size);
    // Back to the start of a character, unless the bytes there are no UTF-8 at all.
    std::size_t cut = kLogExcerptBytes;
    for (std::size_t back = 0; back < 3 && (p[cut] & 0xC0) == 0x80; ++back)
        --cut;
    if ((p[cut] & 0xC0) == 0x80)
        cut = kLogExcerptBytes;
    std::string out;
    out.reserve(cut + 32);
    appendEscaped(out, p, cut);
    out += "... (" + std::to_string(size) + " bytes)";
    return out;
}

void writeLog(int level, const std::string& message, const char* file, const char* function,
              int line)
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("MDStdFile");
    const log4cxx::LevelPtr lvl = level >= kLogError  ? log4cxx::Level::getError()
                                  : level >= kLogWarn ? log4cxx::Level::getWarn()
                                                      : log4cxx::Level::getInfo();
    if (!logger->isEnabledFor(lvl))
        return;
    // The message is UTF-8: decoded as such, not through the process locale, which may
    // have no UTF-8 at all. Escaped first unless nothing needs it, the common case.
    log4cxx::LogString text;
    if (isSafe(reinterpret_cast<const unsigned char*>(message.data()), message.size()))
        log4cxx::helpers::Transcoder::decodeUTF8(message, text);
    else
        log4cxx::helpers::Transcoder::decodeUTF8(logSafeText(message.data(), message.size()), text);
    logger->forcedLogLS(lvl, text, log4cxx::spi::LocationInfo(file, file, function, line));
}

}  // namespace DM
