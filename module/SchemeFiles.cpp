#include "module/SchemeFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "client/StdFile.h"
#include "module/core/MDLog.h"
#include "module/core/OrderedTexts.h"
#include "module/core/StringUtil.h"

namespace DM {

const QString kAdvancedSupplementSolutionFile = QStringLiteral("advancedSupplementSolution.txt");
const QString kAdvancedSupplementDefaultSolutionFile =
    QStringLiteral("advancedSupplementDefaultSolution.txt");
const QString kAdvancedDefaultStartUpDownloadFile =
    QStringLiteral("advancedDefaultStartUpDownload.txt");
const QString kAdvancedSupplementSolutionTimeDownloadFile =
    QStringLiteral("advancedSupplementSolutionTimeDownload.txt");

namespace {

const char kDateFormat[] = "yyyy-MM-dd";

void logParseError(const char* text, std::size_t length)
{
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] parser json error, param:%1%") %
                 logExcerpt(text, length));
}

// --- writing

// Codes and market names are plain ASCII: characters written as they are, one byte each.
inline bool isPlain(ushort c)
{
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

#if defined(__SSE2__)
// All ones in each 16-bit lane that holds a plain character.
inline __m128i plainLanes(__m128i c)
{
    // Signed compares: a unit of 0x8000 or more is negative, so not above 0x1F.
    const __m128i printable = _mm_and_si128(_mm_cmpgt_epi16(c, _mm_set1_epi16(0x1F)),
                                            _mm_cmplt_epi16(c, _mm_set1_epi16(0x7F)));
    const __m128i escaped = _mm_or_si128(_mm_cmpeq_epi16(c, _mm_set1_epi16('"')),
                                         _mm_cmpeq_epi16(c, _mm_set1_epi16('\\')));
    return _mm_andnot_si128(escaped, printable);
}
#endif

// Writes the n characters at p to d, one byte each, and tells whether all were plain (if
// not, the bytes written are of no use). Reads and writes only within the n units.
inline bool narrowPlain(char* d, const ushort* p, int n)
{
#if defined(__SSE2__)
    if (n >= 8) {
        // Eight units at a time, the last group overlapping the one before.
        __m128i plain = _mm_set1_epi16(-1);
        for (int i = 0;; i += 8) {
            if (i > n - 8)
                i = n - 8;
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            plain = _mm_and_si128(plain, plainLanes(c));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(c, c));
            if (i == n - 8)
                break;
        }
        return _mm_movemask_epi8(plain) == 0xFFFF;
    }
    if (n >= 4) {
        // The first four units and the last four (overlapping when fewer than eight).
        const __m128i c =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 4)));
        const __m128i bytes = _mm_packus_epi16(c, c);
        const std::int32_t head = _mm_cvtsi128_si32(bytes);
        const std::int32_t tail = _mm_cvtsi128_si32(_mm_srli_si128(bytes, 4));
        std::memcpy(d, &head, 4);
        std::memcpy(d + n - 4, &tail, 4);
        return _mm_movemask_epi8(plainLanes(c)) == 0xFFFF;
    }
#endif
    bool plain = true;
    for (int i = 0; i < n; ++i) {
        plain &= isPlain(p[i]);
        d[i] = static_cast<char>(p[i]);
    }
    return plain;
}

class RuleWriter
{
public:
    // Writes into `out`; with a sink, hands `out` on to it in pieces of about kPiece bytes.
    RuleWriter(std::string& out, TextSink* sink) : m_out(out), m_w(out), m_sink(sink) {}

    // With a sink, hands the text on once it makes a piece (or when `all`).
    void pass(bool all = false)
    {
        if (m_sink && (all || m_out.size() >= kPiece)) {
            m_sink->take(m_out);
            m_out.clear();
            if (!all)
                m_out.reserve(kPieceRoom);
        }
    }

    void text(const QString& s)
    {
        std::string& out = m_w.rawValue();
        const int n = s.size();
        if (n <= kMaxPlain) {
            char buf[kMaxPlain + 2];
            const int written = quotedPlain(buf, s.constData(), n);
            if (written > 0) {
                out.append(buf, static_cast<std::size_t>(written));
                return;
            }
        }
        quotedEscaped(out, s);
    }

    void key(const QString& s)
    {
        m_scratch.clear();
        appendUtf8(m_scratch, s);
        m_w.key(m_scratch);
    }

    void texts(const QList<QString>& list)
    {
        m_w.beginArray();
        for (const QString& s : list)
            text(s);
        m_w.endArray();
    }

    // The hot loop of a large file: each code goes into a small buffer on the stack, which
    // is appended to the text when nearly full, so that a code costs no call into the
    // string and no conversion.
    void codes(const QSet<QString>& set)
    {
        std::string& out = m_w.rawValue();
        if (set.isEmpty()) {
            out.append("[]", 2);
            return;
        }
        char buf[kChunk];
        char* w = buf;
        // Room after `full` for one plain code with its separator, and the closing bracket.
        const char* const full = buf + kChunk - (kMaxPlain + 6);
        const char* separator = "[ ";
        // Ascending, so that equal sets give equal text in every process (a set's own order
        // follows the per-process hash seed).
        m_sorted.clear();
        m_sorted.reserve(static_cast<std::size_t>(set.size()));
        for (const QString& code : set)
            m_sorted.push_back(&code);
        std::sort(m_sorted.begin(), m_sorted.end(),
                  [](const QString* a, const QString* b) { return *a < *b; });
        for (const QString* sorted : m_sorted) {
            const QString& code = *sorted;
            if (w > full) {
                out.append(buf, static_cast<std::size_t>(w - buf));
                w = buf;
                pass();
            }
            w[0] = separator[0];
            w[1] = separator[1];
            separator = ", ";
            const int n = code.size();
            const int written = n <= kMaxPlain ? quotedPlain(w + 2, code.constData(), n) : 0;
            if (written > 0) {
                w += 2 + written;
            } else {
                out.append(buf, static_cast<std::size_t>(w + 2 - buf));
                w = buf;
                quotedEscaped(out, code);
            }
        }
        w[0] = ' ';
        w[1] = ']';
        out.append(buf, static_cast<std::size_t>(w + 2 - buf));
    }

    void rule(const CAdvancedRequestParam& r, const CStartUpFlags* flags, const QString& today)
    {
        m_w.beginObject();
        m_w.key("key", 3);
        text(r.getKey());
        m_w.key("datatype", 8);
        m_w.value(static_cast<int>(r.dataType));
        m_w.key("daterangetype", 13);
        m_w.value(r.dateRangeType);
        m_w.key("period", 6);
        m_w.value(static_cast<long long>(r.period));
        m_w.key("metaid", 6);
        m_w.value(r.metaId);
        m_w.key("starttime", 9);
        m_w.value(static_cast<long long>(r.startTime));
        m_w.key("endtime", 7);
        m_w.value(static_cast<long long>(r.endTime));
        m_w.key("tableId", 7);
        m_w.beginArray();
        for (int id : r.tableIds)
            m_w.value(id);
        m_w.endArray();
        for (auto it = r.marketList.cbegin(); it != r.marketList.cend(); ++it) {
            key(it.key());
            codes(it.value());
            pass();
        }
        m_w.key("marketlist", 10);
        m_w.beginArray();
        for (auto it = r.marketList.cbegin(); it != r.marketList.cend(); ++it)
            text(it.key());
        m_w.endArray();
        m_w.key("markets", 7);
        texts(r.markets);
        m_w.key("secotrs", 7);
        texts(r.sectors);
        if (flags) {
            const auto flag = flags->downloaded.constFind(r.dataType);
            QString date = today;
            if (flag != flags->downloaded.cend()) {
                m_w.key("isdownloaded", 12);
                m_w.value(flag.value());
                const QDate earned = flags->earnedOn.value(r.dataType);
                if (flag.value() && earned.isValid())
                    date = earned.toString(QLatin1String(kDateFormat));
            }
            m_w.key("date", 4);
            text(date);
        }
        m_w.endObject();
    }

    void solution(const QString& name, const AdvancedSolution& rules, const CStartUpFlags* flags,
                  const QString& today)
    {
        m_w.beginObject();
        m_w.key("name", 4);
        text(name);
        m_w.key("datas", 5);
        m_w.beginArray();
        for (const CAdvancedRequestParam& r : rules) {
            rule(r, flags, today);
            pass();
        }
        m_w.endArray();
        m_w.endObject();
    }

    static constexpr std::size_t kPiece = 256 * 1024;
    // A piece grows past kPiece by a rule's members, or a chunk of codes, before it is
    // handed on.
    static constexpr std::size_t kPieceRoom = kPiece + 64 * 1024;

private:
    static constexpr int kMaxPlain = 64;
    static constexpr std::size_t kChunk = 4096;

    // Writes the quoted text to `d` when every character is plain and returns the bytes
    // written; 0 when it is not plain (the bytes at `d` are then garbage).
    static int quotedPlain(char* d, const QChar* p, int n)
    {
        d[0] = '"';
        const bool plain = narrowPlain(d + 1, reinterpret_cast<const ushort*>(p), n);
        d[n + 1] = '"';
        return plain ? n + 2 : 0;
    }

    void quotedEscaped(std::string& out, const QString& s)
    {
        m_scratch.clear();
        appendUtf8(m_scratch, s);
        out.push_back('"');
        bson::JsonWriter::escape(out, m_scratch.data(), m_scratch.size());
        out.push_back('"');
    }

    std::string& m_out;
    bson::JsonWriter m_w;
    TextSink* m_sink;
    std::string m_scratch;
    std::vector<const QString*> m_sorted;
};

// Room for the text up front, so that it is not copied while it grows.
std::size_t estimatedSize(const AdvancedSolution& rules)
{
    std::size_t size = 64;
    for (const CAdvancedRequestParam& r : rules) {
        size += 320;
        for (const QSet<QString>& set : r.marketList)
            size += 16 + 12 * static_cast<std::size_t>(set.size());
    }
    return size;
}

std::size_t estimatedSize(const AdvancedSolutions& solutions)
{
    std::size_t size = 0;
    for (const AdvancedSolution& rules : solutions)
        size += estimatedSize(rules);
    return size;
}

using SolutionIt = AdvancedSolutions::const_iterator;

// The lines of the schemes [begin, end) joined by line feeds, into `out` (and from there
// to `sink`, if any).
void writeLines(SolutionIt begin, SolutionIt end, const CStartUpFlags* flags, const QString& today,
                std::string& out, TextSink* sink)
{
    RuleWriter w(out, sink);
    for (SolutionIt it = begin; it != end; ++it) {
        if (it != begin)
            out.push_back('\n');
        w.solution(it.key(), it.value(), flags, today);
    }
    w.pass(true);
}

std::string writeLines(const AdvancedSolutions& solutions, const CStartUpFlags* flags,
                       const QDate& today)
{
    std::string out;
    out.reserve(estimatedSize(solutions));
    writeLines(solutions.cbegin(), solutions.cend(), flags,
               today.toString(QLatin1String(kDateFormat)), out, nullptr);
    return out;
}

// A large text is built by a few threads, a batch of consecutive schemes of about kBatch
// bytes each, and handed on in order; walking the rules' code sets is most of the work, and
// the sets are only read. A small one is built on the calling thread alone.
constexpr std::size_t kBatch = 512 * 1024;
constexpr unsigned kMaxHelpers = 3;

struct Batch
{
    SolutionIt begin;
    SolutionIt end;
    std::size_t size;  // estimated
};

std::vector<Batch> batches(const AdvancedSolutions& solutions)
{
    std::vector<Batch> out;
    Batch batch{solutions.cbegin(), solutions.cbegin(), 0};
    for (SolutionIt it = solutions.cbegin(); it != solutions.cend();) {
        batch.size += estimatedSize(it.value());
        batch.end = ++it;
        if (batch.size >= kBatch) {
            out.push_back(batch);
            batch = Batch{it, it, 0};
        }
    }
    if (batch.begin != batch.end)
        out.push_back(batch);
    return out;
}

void writeLines(const AdvancedSolutions& solutions, const CStartUpFlags* flags, const QDate& today,
                TextSink& sink)
{
    const QString todayText = today.toString(QLatin1String(kDateFormat));
    const std::vector<Batch> parts = batches(solutions);
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = cores > 1 ? std::min(cores - 1, kMaxHelpers) : 0;
    if (parts.size() < 2 || helpers == 0) {
        std::string piece;
        piece.reserve(RuleWriter::kPieceRoom);
        writeLines(solutions.cbegin(), solutions.cend(), flags, todayText, piece, &sink);
        return;
    }
    buildTextsInOrder(
        parts.size(),
        [&](std::size_t i, std::string& text) {
            text.reserve(parts[i].size + 1);
            if (i > 0)
                text.push_back('\n');
            writeLines(parts[i].begin, parts[i].end, flags, todayText, text, nullptr);
        },
        sink, helpers, 2 * (helpers + 1));
}

// Collects the pieces into one text reserved up front.
class StringSink final : public TextSink
{
public:
    explicit StringSink(std::string& out) : m_out(out) {}
    void append(const char* data, std::size_t size) override { m_out.append(data, size); }

private:
    std::string& m_out;
};

// The text is built (in batches, by a few threads when large) and written through the
// client's whole-file write, which replaces the file atomically.
bool saveLines(const std::string& path, const AdvancedSolutions& solutions,
               const CStartUpFlags* flags, const QDate& today, std::string* reason)
{
    std::string text;
    text.reserve(estimatedSize(solutions));
    StringSink sink(text);
    writeLines(solutions, flags, today, sink);
    return stdWriteFile(path, text, "wb", reason);
}

// --- reading

// What reading one line changed against its text (a value the maps cannot hold as written),
// so that the load tells it: one WARN record per line, each kind of change named once.
class LineChanges
{
public:
    void add(const std::string& note)
    {
        if (std::find(m_notes.begin(), m_notes.end(), note) == m_notes.end())
            m_notes.push_back(note);
    }
    bool any() const { return !m_notes.empty(); }
    void logAndClear(int line)
    {
        if (m_notes.empty())
            return;
        std::string all;
        for (const std::string& note : m_notes)
            all += (all.empty() ? "" : "; ") + note;
        MD_LOG_WARN(boost::format("[CAdvancedSupplementManager] line %1% changed on load: %2%") %
                    line % all);
        m_notes.clear();
    }

private:
    std::vector<std::string> m_notes;
};

const char kCutAtZero[] = "a text cut at a zero character";
const char kNotUtf8[] = "bytes that are not UTF-8 replaced by U+FFFD";

// Notes what reading the bytes as a text changes: a zero character ends a text, as every
// text the module hands on ends there; bytes that are not UTF-8 become U+FFFD.
std::uint32_t textLength(const char* s, std::uint32_t length, LineChanges* changes)
{
    const void* zero = std::memchr(s, 0, length);
    if (zero) {
        length = static_cast<std::uint32_t>(static_cast<const char*>(zero) - s);
        if (changes)
            changes->add(kCutAtZero);
    }
    if (changes && !isValidUtf8(s, length))
        changes->add(kNotUtf8);
    return length;
}

QString toText(const char* s, std::uint32_t length, LineChanges* changes)
{
    length = textLength(s, length, changes);
    return QString::fromUtf8(s, static_cast<int>(length));
}

QString elementText(const bson::BSONElement& e, LineChanges* changes = nullptr)
{
    std::uint32_t length = 0;
    const char* s = e.valuestr(&length);
    if (!s)
        throw bson::BSONException(std::string("not a string: ") + e.fieldName());
    return toText(s, length, changes);
}

// A member named twice: reading takes the first and the later ones are lost.
void noteDuplicateMembers(const bson::BSONObj& o, LineChanges& changes)
{
    std::vector<const char*> names;
    for (bson::BSONObjIterator it(o); it.more();)
        names.push_back(it.next().fieldName());
    if (names.size() < 2)
        return;
    std::sort(names.begin(), names.end(),
              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    for (std::size_t i = 1; i < names.size(); ++i)
        if (std::strcmp(names[i - 1], names[i]) == 0)
            changes.add("member \"" + logExcerpt(names[i], std::strlen(names[i])) +
                        "\" given more than once, the first kept");
}

std::string numberText(const bson::BSONElement& e)
{
    if (e.type() != bson::NumberDouble)
        return std::to_string(e.type() == bson::NumberLong ? e.Long() : e.Int());
    char buf[32];
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, e.Double());
        if (std::strtod(buf, nullptr) == e.Double())
            break;
    }
    return buf;
}

// A numeric member through its getter, noting a number that the field cannot hold as
// written (truncated, wrapped, or out of range and so left as it was).
template <typename T, typename Getter>
void readNumber(T& field, const bson::BSONObj& o, const char* name, Getter get,
                LineChanges& changes)
{
    const bson::BSONElement e = o.getField(name);
    const bool numeric =
        e.type() == bson::NumberDouble || e.type() == bson::NumberInt || e.type() == bson::NumberLong;
    if (!numeric) {
        get(field, o, name);
        return;
    }
    const bool set = get(field, o, name);
    const bool exact = set && (e.type() == bson::NumberDouble ? static_cast<double>(field) == e.Double()
                               : e.type() == bson::NumberLong ? static_cast<long long>(field) == e.Long()
                                                              : true);
    if (!exact)
        changes.add("\"" + std::string(name) + "\" " + numberText(e) + " read as " +
                    std::to_string(field));
}

// The codes of a file come from one universe of instruments and recur across its rules and
// schemes. The reader keeps one text per distinct code and shares it among the sets
// (implicitly, as any copied QString), so that a large file takes a fraction of the memory
// and a later save walks far fewer bytes. Bounded: past kMaxTexts distinct texts, or for a
// long text, it hands out a text of its own.
class TextPool
{
public:
    // The element's text; the reference lasts until the next call. What reading changed
    // goes to `changes`.
    const QString& text(const bson::BSONElement& e, LineChanges& changes)
    {
        std::uint32_t length = 0;
        const char* s = e.valuestr(&length);
        if (!s)
            throw bson::BSONException(std::string("not a string: ") + e.fieldName());
        if (length > kMaxLength || std::memchr(s, 0, length))
            return own(s, textLength(s, length, &changes));

        const std::uint32_t hash = hashOf(s, length);
        if (m_slots.empty())
            m_slots.assign(kInitialSlots, 0);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = m_slots[i];
            if (slot == 0) {
                if (m_entries.size() >= kMaxTexts)
                    return own(s, textLength(s, length, &changes));
                const bool utf8 = isValidUtf8(s, length);
                m_entries.push_back({hash, static_cast<std::uint32_t>(m_bytes.size()), length,
                                     utf8, QString::fromUtf8(s, static_cast<int>(length))});
                m_bytes.append(s, length);
                m_slots[i] = static_cast<std::uint32_t>(m_entries.size());
                if (2 * m_entries.size() > m_slots.size())
                    grow();
                if (!utf8)
                    changes.add(kNotUtf8);
                return m_entries.back().text;
            }
            const Entry& entry = m_entries[slot - 1];
            if (entry.hash == hash && entry.length == length &&
                std::memcmp(m_bytes.data() + entry.offset, s, length) == 0) {
                if (!entry.utf8)
                    changes.add(kNotUtf8);
                return entry.text;
            }
        }
    }

private:
    static constexpr std::uint32_t kMaxLength = 64;
    static constexpr std::size_t kMaxTexts = std::size_t(1) << 20;
    static constexpr std::size_t kInitialSlots = 1024;

    struct Entry
    {
        std::uint32_t hash;
        std::uint32_t offset;  // of its bytes in m_bytes
        std::uint32_t length;
        bool utf8;  // the bytes were UTF-8, so the text holds them unchanged
        QString text;
    };

    const QString& own(const char* s, std::uint32_t length)
    {
        m_own = QString::fromUtf8(s, static_cast<int>(length));
        return m_own;
    }

    static std::uint64_t load(const char* s, std::uint32_t n)  // n <= 8
    {
        if (n >= 4) {
            std::uint32_t head;
            std::uint32_t tail;
            std::memcpy(&head, s, 4);
            std::memcpy(&tail, s + n - 4, 4);
            return head | static_cast<std::uint64_t>(tail) << 32;
        }
        if (n == 0)
            return 0;
        const auto* u = reinterpret_cast<const unsigned char*>(s);
        return u[0] | static_cast<std::uint64_t>(u[n / 2]) << 8 |
               static_cast<std::uint64_t>(u[n - 1]) << 16;
    }

    // Eight bytes at a time, mixed by a multiply; codes are a word or two.
    static std::uint32_t hashOf(const char* s, std::uint32_t length)
    {
        const std::uint64_t k = 0x9E3779B97F4A7C15ull;
        std::uint64_t h = length * k;
        std::uint32_t i = 0;
        for (; i + 8 <= length; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            h = (h ^ w) * k;
            h ^= h >> 29;
        }
        h ^= load(s + i, length - i);
        // A product carries a byte's bits only upwards: fold the high half back down.
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return static_cast<std::uint32_t>(h);
    }

    void grow()
    {
        std::vector<std::uint32_t> slots(2 * m_slots.size(), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::uint32_t n = 1; n <= m_entries.size(); ++n) {
            std::size_t i = m_entries[n - 1].hash & mask;
            while (slots[i] != 0)
                i = (i + 1) & mask;
            slots[i] = n;
        }
        m_slots.swap(slots);
    }

    std::vector<std::uint32_t> m_slots;  // 0 empty, else an index into m_entries plus one
    std::vector<Entry> m_entries;
    std::string m_bytes;
    QString m_own;
};

QList<QString> textList(const bson::BSONElement& e, LineChanges& changes)
{
    QList<QString> out;
    if (e.type() != bson::Array)
        return out;
    for (bson::BSONObjIterator it(e.Obj()); it.more();)
        out.push_back(elementText(it.next(), &changes));
    return out;
}

// One rule object; throws on a member of a type the format demands otherwise.
CAdvancedRequestParam readRule(const bson::BSONObj& o, const QString* today, CStartUpFlags* flags,
                               TextPool& pool, LineChanges& changes)
{
    noteDuplicateMembers(o, changes);
    CAdvancedRequestParam r;
    r.dataType = static_cast<EAdvancedDataType>(o.getField("datatype").Int());
    r.dateRangeType = o.getField("daterangetype").Int();
    long long v = r.period;
    readNumber(v, o, "period", safeGetLong, changes);
    r.period = v;
    v = r.startTime;
    readNumber(v, o, "starttime", safeGetLong, changes);
    r.startTime = v;
    v = r.endTime;
    readNumber(v, o, "endtime", safeGetLong, changes);
    r.endTime = v;
    readNumber(r.metaId, o, "metaid", safeGetInt, changes);

    if (flags) {
        const bson::BSONElement e = o.getField("isdownloaded");
        bool flag = e.isBoolean() && e.Bool();
        std::string date;
        safeGetString(date, o, "date");
        if (QString::fromUtf8(date.data(), static_cast<int>(date.size())) != *today)
            flag = false;
        flags->downloaded[r.dataType] = flag;
        if (flag)
            flags->earnedOn[r.dataType] = QDate::fromString(*today, QLatin1String(kDateFormat));
        else
            flags->earnedOn.remove(r.dataType);
    }

    r.markets = textList(o.getField("markets"), changes);
    r.sectors = textList(o.getField("secotrs"), changes);

    const bson::BSONElement list = o.getField("marketlist");
    if (list.type() == bson::Array) {
        for (const auto& item : list.Array()) {
            if (item.type() != bson::String)
                throw bson::BSONException("market name is not a string");
            const std::string market = item.String();
            QSet<QString> codes;
            const bson::BSONElement member = o.getField(market.c_str());
            if (member.type() == bson::Array) {
                const bson::BSONObj items = member.Obj();
                int count = 0;
                for (bson::BSONObjIterator it(items); it.more(); it.next())
                    ++count;
                codes.reserve(count);
                for (bson::BSONObjIterator it(items); it.more();)
                    codes.insert(pool.text(it.next(), changes));
            }
            r.marketList[toText(market.data(), static_cast<std::uint32_t>(market.size()),
                                &changes)] = std::move(codes);
        }
    }

    const bson::BSONElement tables = o.getField("tableId");
    if (tables.type() == bson::Array)
        for (bson::BSONObjIterator it(tables.Obj()); it.more();)
            r.tableIds.push_back(it.next().Int());
    return r;
}

template <typename OnRule>
int readLines(const std::string& text, const QString* today, CStartUpFlags* flags,
              AdvancedSolutions& solutions, OnRule&& onRule)
{
    const char* p = text.data();
    const char* end = p + text.size();
    int notWhole = 0;
    int number = 0;
    TextPool pool;
    LineChanges changes;
    while (p <= end) {
        ++number;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* lineEnd = nl ? nl : end;
        const std::size_t length = static_cast<std::size_t>(lineEnd - p);
        bool whole = true;
        try {
            const bson::BSONObj line = bson::fromjson(p, length);
            const bson::BSONElement name = line.getField("name");
            if (name.type() == bson::String) {
                noteDuplicateMembers(line, changes);
                AdvancedSolution& solution = solutions[elementText(name, &changes)];
                const bson::BSONElement datas = line.getField("datas");
                if (datas.type() == bson::Array) {
                    for (const auto& item : datas.Array()) {
                        if (item.type() != bson::Object)
                            throw bson::BSONException("rule is not an object");
                        CAdvancedRequestParam rule =
                            readRule(item.Obj(), today, flags, pool, changes);
                        onRule(rule);
                        solution.insert(rule.getKey(), rule);
                    }
                }
            } else if (!line.isEmpty()) {
                whole = false;  // skipped without a word, but a save would drop it
            }
        } catch (const std::exception&) {
            logParseError(p, length);
            whole = false;
        }
        if (changes.any())
            whole = false;
        changes.logAndClear(number);
        if (!whole)
            ++notWhole;
        if (!nl)
            break;
        p = nl + 1;
    }
    return notWhole;
}

}  // namespace

bool safeGetInt(int& value, const bson::BSONObj& obj, const char* name)
{
    const bson::BSONElement e = obj.getField(name);
    switch (e.type()) {
        case bson::NumberDouble: {
            const double d = e.Double();
            // Outside this window (or NaN) the truncated value has no int.
            if (!(d > -2147483649.0 && d < 2147483648.0))
                return false;
            value = static_cast<int>(d);
            return true;
        }
        case bson::NumberInt:
            value = e.Int();
            return true;
        case bson::NumberLong:
            value = static_cast<int>(static_cast<std::uint32_t>(e.Long()));
            return true;
        default:
            return false;
    }
}

bool safeGetLong(long long& value, const bson::BSONObj& obj, const char* name)
{
    const bson::BSONElement e = obj.getField(name);
    switch (e.type()) {
        case bson::NumberDouble: {
            const double d = e.Double();
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
                return false;
            value = static_cast<long long>(d);
            return true;
        }
        case bson::NumberInt:
            value = e.Int();
            return true;
        case bson::NumberLong:
            value = e.Long();
            return true;
        default:
            return false;
    }
}

bool safeGetString(std::string& value, const bson::BSONObj& obj, const char* name)
{
    const bson::BSONElement e = obj.getField(name);
    if (e.type() != bson::String)
        return false;
    value = e.String();
    return true;
}

void bsonElementsToTexts(std::vector<bson::BSONElement>& elements, QVector<QString>& texts)
{
    texts.resize(static_cast<int>(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i)
        texts[static_cast<int>(i)] = elementText(elements[i]);
}

std::string writeSolutionsText(const AdvancedSolutions& solutions)
{
    return writeLines(solutions, nullptr, QDate());
}

std::string writeStartUpText(const AdvancedSolutions& solutions, const CStartUpFlags& flags,
                             const QDate& today)
{
    return writeLines(solutions, &flags, today);
}

void writeSolutionsText(const AdvancedSolutions& solutions, TextSink& sink)
{
    writeLines(solutions, nullptr, QDate(), sink);
}

void writeStartUpText(const AdvancedSolutions& solutions, const CStartUpFlags& flags,
                      const QDate& today, TextSink& sink)
{
    writeLines(solutions, &flags, today, sink);
}

bool saveSolutionsFile(const std::string& path, const AdvancedSolutions& solutions,
                       std::string* reason)
{
    return saveLines(path, solutions, nullptr, QDate(), reason);
}

bool saveStartUpFile(const std::string& path, const AdvancedSolutions& solutions,
                     const CStartUpFlags& flags, const QDate& today, std::string* reason)
{
    return saveLines(path, solutions, &flags, today, reason);
}

std::string writeSettingsText(const QMap<QString, QString>& settings)
{
    std::string out;
    if (settings.isEmpty())
        return out;
    bson::JsonWriter raw(out);
    raw.beginObject();
    std::string scratch;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        scratch.clear();
        appendUtf8(scratch, it.key());
        raw.key(scratch);
        scratch.clear();
        appendUtf8(scratch, it.value());
        raw.value(scratch);
    }
    raw.endObject();
    return out;
}

int readSolutionsText(const std::string& text, AdvancedSolutions& solutions)
{
    return readLines(text, nullptr, nullptr, solutions, [](CAdvancedRequestParam&) {});
}

int readStartUpText(const std::string& text, const QDate& today,
                    const std::function<void(CAdvancedRequestParam&)>& expand,
                    AdvancedSolutions& solutions, CStartUpFlags& flags,
                    QList<CAdvancedRequestParam>& queue)
{
    const QString todayText = today.toString(QLatin1String(kDateFormat));
    return readLines(text, &todayText, &flags, solutions, [&](CAdvancedRequestParam& rule) {
        rule.requestCodes.clear();
        if (expand)
            expand(rule);
        queue.push_back(rule);
    });
}

bool readSettingsText(const std::string& text, QMap<QString, QString>& settings, bool* whole)
{
    static const char* const kNames[] = {"timeDownload", "time", "autoClosing", "solutionName"};
    LineChanges changes;
    bool ok = true;
    try {
        const bson::BSONObj obj = bson::fromjson(text);
        noteDuplicateMembers(obj, changes);
        for (const char* name : kNames) {
            const bson::BSONElement e = obj.getField(name);
            if (!e.eoo())
                settings[QString::fromLatin1(name)] = elementText(e, &changes);
        }
    } catch (const std::exception&) {
        logParseError(text.data(), text.size());
        ok = false;
    }
    if (whole)
        *whole = ok && !changes.any();
    changes.logAndClear(1);
    return ok;
}

}  // namespace DM
