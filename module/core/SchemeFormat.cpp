/*
 * Writes schemes as one JSON object per line and reads them back, and does the same for the
 * settings object. On writing, the JSON writer and the raw appends of the hot loop fill one shared
 * string, which is emptied into the sink whenever it has grown enough. On reading, each line is
 * parsed by itself, so a failure costs the rest of that line and no other; notes about altered
 * values gather per line and are logged and cleared before the next. A non-null flags pointer
 * switches the same code to the start-up form.
 */
#include "module/core/SchemeFormat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "module/core/MDLog.h"
#include "module/core/StringUtil.h"
#include "module/core/LineChanges.h"
#include "module/core/QuotedText.h"
#include "module/core/SortedCodes.h"
#include "module/core/TextPool.h"

namespace DM {

namespace {

// Used for writing and for parsing. Saved dates are compared with today as text, so another format
// here would make every flag already on disk read as false.
const char kDateFormat[] = "yyyy-MM-dd";

void logParseError(const char* text, std::size_t length)
{
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] parser json error, param:%1%") %
                 logExcerpt(text, length));
}

// --- writing

class SchemeWriter
{
public:
    // `today` is kept as a reference, so the caller's string must outlive the writer.
    SchemeWriter(std::string& out, TextSink* sink, const CStartUpFlags* flags,
                 const QString& today)
        : m_out(out), m_w(out), m_sink(sink), m_flags(flags), m_today(today)
    {}

    // line := { "name" : text, "datas" : [ rule, ... ] }
    void line(const QString& name, const AdvancedSolution& rules)
    {
        m_w.beginObject();
        // The second argument is the length of the literal and must change along with the name.
        m_w.key("name", 4);
        text(name);
        m_w.key("datas", 5);
        m_w.beginArray();
        for (const CAdvancedRequestParam& r : rules) {
            rule(r);
            // A piece may end in the middle of a line: the sink gets consecutive bytes, not whole
            // lines or objects.
            pass();
        }
        m_w.endArray();
        m_w.endObject();
    }

    void lineFeed() { m_out.push_back('\n'); }

    // Hands on what is left.
    void finish() { pass(true); }

private:
    // Must stay above kMaxPlainText + 6, or `full` in codes() would point before the buffer.
    static constexpr std::size_t kChunk = 4096;

    void rule(const CAdvancedRequestParam& r)
    {
        m_w.beginObject();
        m_w.key("key", 3);
        text(r.getKey());
        m_w.key("datatype", 8);
        // The enumerator's number goes into the file and is cast back on reading, so renumbering
        // EAdvancedDataType changes the meaning of saved rules.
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
        // Market members stand beside the fixed ones in the same object; "marketlist" below is
        // what tells the reader which members are markets.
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
        // This spelling is part of the format, and the reader looks for the same one. Changed on
        // one side alone, the sectors would read back as an empty list.
        m_w.key("secotrs", 7);
        texts(r.sectors);
        if (m_flags)
            startUpMembers(r);
        m_w.endObject();
    }

    // "isdownloaded" : bool (when the type has a flag), "date" : the day a true flag was
    // earned, else today
    void startUpMembers(const CAdvancedRequestParam& r)
    {
        // Example: a flag earned on Monday and saved on Tuesday just after midnight is written
        // with Monday's date, so a read on Tuesday turns it false. A false flag, or a true one
        // without a valid day, gets today's date.
        const auto flag = m_flags->downloaded.constFind(r.dataType);
        QString date = m_today;
        if (flag != m_flags->downloaded.cend()) {
            m_w.key("isdownloaded", 12);
            m_w.value(flag.value());
            const QDate earned = m_flags->earnedOn.value(r.dataType);
            if (flag.value() && earned.isValid())
                date = schemeDateText(earned);
        }
        m_w.key("date", 4);
        text(date);
    }

    // codes := [ text, ... ] ascending, or []
    //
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
        // `w` is the next free byte. The 6 in the limit below is two bytes of separator, two
        // quotes and the two closing bytes.
        char* w = buf;
        // Room after `full` for one plain code with its separator, and the closing bracket.
        const char* const full = buf + kChunk - (kMaxPlainText + 6);
        // The opening bracket acts as the separator of the first code, so the loop needs no
        // special case: codes A and B give [ "A", "B" ].
        const char* separator = "[ ";
        // QSet has no fixed order; sorting makes equal selections give equal text.
        sortCodes(set, m_sorted);
        for (const CSortedCode& sorted : m_sorted) {
            const QString& code = *sorted.text;
            if (w > full) {
                out.append(buf, static_cast<std::size_t>(w - buf));
                w = buf;
                // Lets even one huge market leave in pieces instead of growing the string to its
                // full size.
                pass();
            }
            w[0] = separator[0];
            w[1] = separator[1];
            separator = ", ";
            const int n = code.size();
            // Zero means the code did not go into the buffer, being too long or not plain, and
            // takes the slower escaping path.
            const int written = n <= kMaxPlainText ? quotedPlain(w + 2, code.constData(), n) : 0;
            if (written > 0) {
                w += 2 + written;
            } else {
                // The separator was already placed at `w` but `w` was not moved, hence the + 2: it
                // has to reach the string before the escaped code does.
                out.append(buf, static_cast<std::size_t>(w + 2 - buf));
                w = buf;
                appendQuotedEscaped(out, code, m_scratch);
            }
        }
        // There is always room: a code starts at `full` at the latest and takes at most
        // kMaxPlainText + 4 bytes, which ends at byte 4094 of 4096.
        w[0] = ' ';
        w[1] = ']';
        out.append(buf, static_cast<std::size_t>(w + 2 - buf));
    }

    void texts(const QList<QString>& list)
    {
        m_w.beginArray();
        for (const QString& s : list)
            text(s);
        m_w.endArray();
    }

    void text(const QString& s) { appendQuoted(m_w.rawValue(), s, m_scratch); }

    void key(const QString& s)
    {
        // appendUtf8 adds to the string, so the previous key or text has to go first.
        m_scratch.clear();
        appendUtf8(m_scratch, s);
        m_w.key(m_scratch);
    }

    // With a sink, hands the text on once it makes a piece (or when `all`).
    void pass(bool all = false)
    {
        // Without a sink the whole text simply stays in m_out. With `all` the size is not looked
        // at, so the sink may be given an empty last piece.
        if (m_sink && (all || m_out.size() >= kSchemePiece)) {
            m_sink->take(m_out);
            m_out.clear();
            if (!all)
                m_out.reserve(kSchemePieceRoom);
        }
    }

    // Holds only what has not been handed on yet; m_w appends to this same string, so raw appends
    // and JSON members must follow each other in file order.
    std::string& m_out;
    bson::JsonWriter m_w;
    TextSink* m_sink;
    const CStartUpFlags* m_flags;
    const QString& m_today;
    std::string m_scratch;
    std::vector<CSortedCode> m_sorted;
};

// --- reading

std::string numberText(const bson::BSONElement& e)
{
    if (e.type() != bson::NumberDouble)
        return std::to_string(e.type() == bson::NumberLong ? e.Long() : e.Int());
    char buf[32];
    // Finds the shortest form that reads back as the same double: 0.1 stays "0.1" at 15 digits,
    // while 0.1 + 0.2 needs 17. Seventeen digits are enough for any finite double.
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
                CLineChanges& changes)
{
    const bson::BSONElement e = o.getField(name);
    const bool numeric =
        e.type() == bson::NumberDouble || e.type() == bson::NumberInt || e.type() == bson::NumberLong;
    // A missing or non-numeric member is left to the getter and gives no note.
    if (!numeric) {
        get(field, o, name);
        return;
    }
    const bool set = get(field, o, name);
    // Comparing the stored field with the element reveals the loss: 2.5 read into a long gives 2,
    // which is noted, and 4294967297 read into an int keeps the low 32 bits, 1, which is noted
    // too.
    const bool exact = set && (e.type() == bson::NumberDouble ? static_cast<double>(field) == e.Double()
                               : e.type() == bson::NumberLong ? static_cast<long long>(field) == e.Long()
                                                              : true);
    if (!exact)
        changes.add("\"" + std::string(name) + "\" " + numberText(e) + " read as " +
                    std::to_string(field));
}

// Reads one text, line by line. It keeps pointers and a reference to the caller's date, flags and
// callback, so it must not outlive them; readSchemeLines uses it within a single expression.
class SchemeReader
{
public:
    SchemeReader(const QString* today, CStartUpFlags* flags,
                 const std::function<void(CAdvancedRequestParam&)>& onRule)
        : m_today(today), m_flags(flags), m_onRule(onRule)
    {}

    int lines(const std::string& text, AdvancedSolutions& solutions)
    {
        const char* p = text.data();
        const char* end = p + text.size();
        int notWhole = 0;
        int number = 0;
        // `<=` rather than `<`: a text that ends in a line feed yields one more, empty line, with
        // p equal to end.
        while (p <= end) {
            ++number;
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
            const char* lineEnd = nl ? nl : end;
            if (!line(p, static_cast<std::size_t>(lineEnd - p), solutions))
                ++notWhole;
            // Has to follow line(), whose result depends on these notes, and to precede the next
            // line, which would otherwise be counted as changed as well.
            m_changes.logAndClear(number);
            if (!nl)
                break;
            p = nl + 1;
        }
        return notWhole;
    }

private:
    // line := { "name" : text, "datas" : [ rule, ... ] }; a line without a name is skipped.
    // True when the line was taken whole.
    bool line(const char* p, std::size_t length, AdvancedSolutions& solutions)
    {
        bool whole = true;
        try {
            const bson::BSONObj object = bson::fromjson(p, length);
            const bson::BSONElement name = object.getField("name");
            if (name.type() == bson::String) {
                noteDuplicateMembers(object, m_changes);
                // Creates the scheme even when "datas" is missing or empty, so a scheme without
                // rules survives a save and a read. Lines with the same name fill the same scheme.
                AdvancedSolution& solution = solutions[elementText(name, &m_changes)];
                const bson::BSONElement datas = object.getField("datas");
                if (datas.type() == bson::Array) {
                    for (const auto& item : datas.Array()) {
                        if (item.type() != bson::Object)
                            throw bson::BSONException("rule is not an object");
                        CAdvancedRequestParam r = rule(item.Obj());
                        // Runs before the insert because the callback may alter the rule, and the
                        // altered rule is what gets stored. Its key comes from getKey() and not
                        // from the "key" member, which is never read.
                        m_onRule(r);
                        solution.insert(r.getKey(), r);
                    }
                }
            } else if (!object.isEmpty()) {
                whole = false;  // skipped without a word, but a save would drop it
            }
        } catch (const std::exception&) {
            // Nothing is undone here: rules inserted before the exception stay, and lines() goes
            // on with the next line.
            logParseError(p, length);
            whole = false;
        }
        return whole && !m_changes.any();
    }

    // One rule object; throws on a member of a type the format demands otherwise.
    CAdvancedRequestParam rule(const bson::BSONObj& o)
    {
        noteDuplicateMembers(o, m_changes);
        CAdvancedRequestParam r;
        // These two go straight through Int() instead of readNumber, so a missing one ends the
        // line with an exception rather than leaving a default.
        r.dataType = static_cast<EAdvancedDataType>(o.getField("datatype").Int());
        r.dateRangeType = o.getField("daterangetype").Int();
        // Starts from the field's own default, which therefore stays when the member is missing or
        // refused.
        long long v = r.period;
        readNumber(v, o, "period", safeGetLong, m_changes);
        r.period = v;
        v = r.startTime;
        readNumber(v, o, "starttime", safeGetLong, m_changes);
        r.startTime = v;
        v = r.endTime;
        readNumber(v, o, "endtime", safeGetLong, m_changes);
        r.endTime = v;
        readNumber(r.metaId, o, "metaid", safeGetInt, m_changes);
        // Needs r.dataType, so it cannot move above the read of "datatype".
        if (m_flags)
            startUpMembers(o, r.dataType);
        r.markets = texts(o.getField("markets"));
        r.sectors = texts(o.getField("secotrs"));

        const bson::BSONElement list = o.getField("marketlist");
        if (list.type() == bson::Array) {
            for (const auto& item : list.Array()) {
                if (item.type() != bson::String)
                    throw bson::BSONException("market name is not a string");
                const std::string market = item.String();
                // Looked up by the name's bytes as they stand in the file, before conversion to
                // QString. A listed market without an array of its own gets an empty set.
                QSet<QString> set = codes(o.getField(market.c_str()));
                r.marketList[toText(market.data(), static_cast<std::uint32_t>(market.size()),
                                    &m_changes)] = std::move(set);
            }
        }

        const bson::BSONElement tables = o.getField("tableId");
        if (tables.type() == bson::Array)
            for (bson::BSONObjIterator it(tables.Obj()); it.more();)
                r.tableIds.push_back(it.next().Int());
        return r;
    }

    // A flag counts only on the day it was earned.
    void startUpMembers(const bson::BSONObj& o, EAdvancedDataType type)
    {
        const bson::BSONElement e = o.getField("isdownloaded");
        bool flag = e.isBoolean() && e.Bool();
        std::string date;
        safeGetString(date, o, "date");
        // A missing date differs from today as well, so such a flag is dropped.
        if (QString::fromUtf8(date.data(), static_cast<int>(date.size())) != *m_today)
            flag = false;
        // Stored even when false, since having an entry is what makes the writer emit
        // "isdownloaded". Among several rules of one data type the last in the file decides.
        m_flags->downloaded[type] = flag;
        if (flag)
            m_flags->earnedOn[type] = QDate::fromString(*m_today, QLatin1String(kDateFormat));
        else
            m_flags->earnedOn.remove(type);
    }

    // codes := [ text, ... ]; anything else reads as no codes.
    QSet<QString> codes(const bson::BSONElement& member)
    {
        QSet<QString> set;
        if (member.type() != bson::Array)
            return set;
        const bson::BSONObj items = member.Obj();
        int count = 0;
        // A first walk just to count, so that the set is sized once instead of rehashing while it
        // fills.
        for (bson::BSONObjIterator it(items); it.more(); it.next())
            ++count;
        set.reserve(count);
        for (bson::BSONObjIterator it(items); it.more();) {
            const bson::BSONElement e = it.next();
            std::uint32_t length = 0;
            const char* s = e.valuestr(&length);
            if (!s)
                throw bson::BSONException(std::string("not a string: ") + e.fieldName());
            bool utf8 = true;
            // A null result means the pool did not take this text, which is then converted on its
            // own. The pool reports bad bytes through `utf8` only, so the note is added here,
            // whereas toText adds its own.
            if (const QString* pooled = m_pool.text(s, length, utf8)) {
                if (!utf8)
                    m_changes.add(kNotUtf8Note);
                set.insert(*pooled);
            } else {
                set.insert(toText(s, length, &m_changes));
            }
        }
        return set;
    }

    QList<QString> texts(const bson::BSONElement& e)
    {
        QList<QString> out;
        if (e.type() != bson::Array)
            return out;
        for (bson::BSONObjIterator it(e.Obj()); it.more();)
            out.push_back(elementText(it.next(), &m_changes));
        return out;
    }

    // Dereferenced only behind a check of m_flags, so flags must never be passed without a date.
    const QString* m_today;
    CStartUpFlags* m_flags;
    const std::function<void(CAdvancedRequestParam&)>& m_onRule;
    // One pool serves all lines of the text, while m_changes covers just the current line.
    CTextPool m_pool;
    CLineChanges m_changes;
};

}  // namespace

QString schemeDateText(const QDate& day)
{
    return day.toString(QLatin1String(kDateFormat));
}

// A caller that writes a list in several ranges has to put the line feed between them itself.
void writeSchemeLines(SolutionIt begin, SolutionIt end, const CStartUpFlags* flags,
                      const QString& today, std::string& out, TextSink* sink)
{
    SchemeWriter w(out, sink, flags, today);
    for (SolutionIt it = begin; it != end; ++it) {
        if (it != begin)
            w.lineFeed();
        w.line(it.key(), it.value());
    }
    w.finish();
}

// Example: one rule with markets of 10 and 100 codes gives 64 + 320 + (16 + 120) + (16 + 1200) =
// 1736. It is no upper bound, so nothing may rely on the line fitting.
std::size_t estimatedLineSize(const AdvancedSolution& rules)
{
    std::size_t size = 64;
    for (const CAdvancedRequestParam& r : rules) {
        size += 320;
        for (const QSet<QString>& set : r.marketList)
            size += 16 + 12 * static_cast<std::size_t>(set.size());
    }
    return size;
}

int readSchemeLines(const std::string& text, const QString* today, CStartUpFlags* flags,
                    AdvancedSolutions& solutions,
                    const std::function<void(CAdvancedRequestParam&)>& onRule)
{
    return SchemeReader(today, flags, onRule).lines(text, solutions);
}

std::string writeSettingsObject(const QMap<QString, QString>& settings)
{
    std::string out;
    // Returns before the object is begun, as an empty map would otherwise be written as an empty
    // object.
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

bool readSettingsObject(const std::string& text, QMap<QString, QString>& settings, bool* whole)
{
    // Only these names are read; other members are passed over and still leave the text whole. A
    // new setting has to be added here, or it is written but never read back.
    static const char* const kNames[] = {"timeDownload", "time", "autoClosing", "solutionName"};
    CLineChanges changes;
    bool ok = true;
    try {
        const bson::BSONObj obj = bson::fromjson(text);
        noteDuplicateMembers(obj, changes);
        for (const char* name : kNames) {
            const bson::BSONElement e = obj.getField(name);
            // An absent member leaves an entry already in the map untouched.
            if (!e.eoo())
                settings[QString::fromLatin1(name)] = elementText(e, &changes);
        }
    } catch (const std::exception&) {
        logParseError(text.data(), text.size());
        ok = false;
    }
    // Must come before logAndClear, which empties the notes it asks about.
    if (whole)
        *whole = ok && !changes.any();
    changes.logAndClear(1);
    return ok;
}

}  // namespace DM
