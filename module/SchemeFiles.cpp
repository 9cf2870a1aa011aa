#include "module/SchemeFiles.h"

#include <cstring>

#include "module/MDLog.h"
#include "module/StringUtil.h"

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
                 std::string(text, length));
}

// --- writing

class RuleWriter
{
public:
    explicit RuleWriter(std::string& out) : m_w(out) {}

    void text(const QString& s)
    {
        // Codes and market names are plain ASCII: copy them without converting or escaping.
        const QChar* p = s.constData();
        const int n = s.size();
        bool plain = true;
        for (int i = 0; i < n && plain; ++i) {
            const ushort c = p[i].unicode();
            plain = c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        }
        std::string& out = m_w.rawValue();
        out.push_back('"');
        if (plain) {
            const std::size_t start = out.size();
            out.resize(start + static_cast<std::size_t>(n));
            char* d = &out[start];
            for (int i = 0; i < n; ++i)
                d[i] = static_cast<char>(p[i].unicode());
        } else {
            m_scratch.clear();
            appendUtf8(m_scratch, s);
            bson::JsonWriter::escape(out, m_scratch.data(), m_scratch.size());
        }
        out.push_back('"');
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

    // A large set's strings lie all over the heap: walk the set once for their addresses,
    // then fetch each string's characters a few steps ahead of writing it.
    void codes(const QSet<QString>& set)
    {
        m_w.beginArray();
        m_items.clear();
        for (const QString& code : set)
            m_items.push_back(&code);
        const std::size_t n = m_items.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kPrefetchAhead < n)
                __builtin_prefetch(m_items[i + kPrefetchAhead]->constData());
            text(*m_items[i]);
        }
        m_w.endArray();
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
        for (const CAdvancedRequestParam& r : rules)
            rule(r, flags, today);
        m_w.endArray();
        m_w.endObject();
    }

private:
    static constexpr std::size_t kPrefetchAhead = 8;
    bson::JsonWriter m_w;
    std::string m_scratch;
    std::vector<const QString*> m_items;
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

// The lines of the schemes [begin, end), joined by line feeds.
void writeRange(SolutionIt begin, SolutionIt end, const CStartUpFlags* flags, const QString& today,
                std::size_t reserve, std::string& out)
{
    out.reserve(reserve);
    RuleWriter w(out);
    for (SolutionIt it = begin; it != end; ++it) {
        if (it != begin)
            out.push_back('\n');
        w.solution(it.key(), it.value(), flags, today);
    }
}

std::string writeLines(const AdvancedSolutions& solutions, const CStartUpFlags* flags,
                       const QDate& today)
{
    std::string out;
    writeRange(solutions.cbegin(), solutions.cend(), flags,
               today.toString(QLatin1String(kDateFormat)), estimatedSize(solutions), out);
    return out;
}

// --- reading

// Texts end at a zero character, as every text the module hands on does.
QString toText(const char* s, std::uint32_t length)
{
    const void* zero = std::memchr(s, 0, length);
    if (zero)
        length = static_cast<std::uint32_t>(static_cast<const char*>(zero) - s);
    return QString::fromUtf8(s, static_cast<int>(length));
}

QString elementText(const bson::BSONElement& e)
{
    std::uint32_t length = 0;
    const char* s = e.valuestr(&length);
    if (!s)
        throw bson::BSONException(std::string("not a string: ") + e.fieldName());
    return toText(s, length);
}

QList<QString> textList(const bson::BSONElement& e)
{
    QList<QString> out;
    if (e.type() != bson::Array)
        return out;
    for (bson::BSONObjIterator it(e.Obj()); it.more();)
        out.push_back(elementText(it.next()));
    return out;
}

// One rule object; throws on a member of a type the format demands otherwise.
CAdvancedRequestParam readRule(const bson::BSONObj& o, const QString* today, CStartUpFlags* flags)
{
    CAdvancedRequestParam r;
    r.dataType = static_cast<EAdvancedDataType>(o.getField("datatype").Int());
    r.dateRangeType = o.getField("daterangetype").Int();
    long long v = r.period;
    safeGetLong(v, o, "period");
    r.period = v;
    v = r.startTime;
    safeGetLong(v, o, "starttime");
    r.startTime = v;
    v = r.endTime;
    safeGetLong(v, o, "endtime");
    r.endTime = v;
    safeGetInt(r.metaId, o, "metaid");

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

    r.markets = textList(o.getField("markets"));
    r.sectors = textList(o.getField("secotrs"));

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
                    codes.insert(elementText(it.next()));
            }
            r.marketList[toText(market.data(), static_cast<std::uint32_t>(market.size()))] =
                std::move(codes);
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
    int failed = 0;
    while (p <= end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* lineEnd = nl ? nl : end;
        const std::size_t length = static_cast<std::size_t>(lineEnd - p);
        try {
            const bson::BSONObj line = bson::fromjson(p, length);
            const bson::BSONElement name = line.getField("name");
            if (name.type() == bson::String) {
                AdvancedSolution& solution = solutions[elementText(name)];
                const bson::BSONElement datas = line.getField("datas");
                if (datas.type() == bson::Array) {
                    for (const auto& item : datas.Array()) {
                        if (item.type() != bson::Object)
                            throw bson::BSONException("rule is not an object");
                        CAdvancedRequestParam rule = readRule(item.Obj(), today, flags);
                        onRule(rule);
                        solution.insert(rule.getKey(), rule);
                    }
                }
            }
        } catch (const std::exception&) {
            logParseError(p, length);
            ++failed;
        }
        if (!nl)
            break;
        p = nl + 1;
    }
    return failed;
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

bool readSettingsText(const std::string& text, QMap<QString, QString>& settings)
{
    static const char* const kNames[] = {"timeDownload", "time", "autoClosing", "solutionName"};
    try {
        const bson::BSONObj obj = bson::fromjson(text);
        for (const char* name : kNames) {
            const bson::BSONElement e = obj.getField(name);
            if (!e.eoo())
                settings[QString::fromLatin1(name)] = elementText(e);
        }
    } catch (const std::exception&) {
        logParseError(text.data(), text.size());
        return false;
    }
    return true;
}

}  // namespace DM
