/*
 * Fills the result in a fixed order: the chosen markets, then the instruments added in the picker,
 * then the typed one. CWalk carries the state between these steps: the categories checked per
 * market, by which merge() drops instruments already covered, and an index of the codes in each
 * list. Markets must therefore all be added before the first merge. The two append functions
 * convert the finished lists to standard strings.
 */
#include "module/core/SelectionWalk.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "datasource/IndexTest.h"
#include "module/core/StockTypeId.h"
#include "module/core/SuppleMentField.h"
#include "ux/UXString.h"

namespace DM {

namespace {

constexpr int kTypeStock = STOCK_TYPE_STOCK;
constexpr int kTypeIndex = STOCK_TYPE_INDEX;

bool isShSz(const QString& market)
{
    return market == QLatin1String("SH") || market == QLatin1String("SZ");
}

// The categories a market had checked, to leave out added instruments already covered.
struct CCategories
{
    bool stock = false;
    bool index = false;
    bool fund = false;
    bool expired = false;

    // The texts are matched whole against the category words; other texts, such as plain codes,
    // set no flag.
    explicit CCategories(const QStringList& texts)
        : stock(texts.contains(kCategoryStock)),
          index(texts.contains(kCategoryIndex)),
          fund(texts.contains(kCategoryFund)),
          expired(texts.contains(kCategoryExpired))
    {}
    // QMap::value() in merge() needs this for a market that was not chosen: all flags are false,
    // so nothing counts as covered.
    CCategories() = default;
    // Expired counts here although it selects no instrument: a market of the two exchanges with
    // that word alone then gets an empty list, instead of the word being taken for a code.
    bool any() const { return stock || index || fund || expired; }
};

class CWalk
{
public:
    // The lists are written through a reference, so they must outlive the walk.
    explicit CWalk(CSelectionLists& out) : m_out(out) {}

    void addMarket(const CMarketChoice& node)
    {
        // Kept for merge(), which has to know later what was checked in this market.
        m_categories.insert(node.market, CCategories(node.checkedTexts));
        QVector<QString> codes;
        const std::string market = node.market.toStdString();
        // walkSelection passes a node without texts only when the node itself is checked, so no
        // texts means the whole market.
        if (node.checkedTexts.isEmpty()) {
            for (const mdservice::CInstrumentDetailPtr& p : DataCenter::getInstruments(market)) {
                if (p)
                    codes.append(UX::sToQs(p->code()));
            }
        } else if (!isShSz(node.market) || !CCategories(node.checkedTexts).any()) {
            // Outside the two exchanges, or with no category word among the texts, the texts are
            // themselves the codes.
            codes = node.checkedTexts.toVector();
        } else {
            const CCategories c(node.checkedTexts);
            for (const mdservice::CInstrumentDetailPtr& p : DataCenter::getInstruments(market)) {
                if (!p)
                    continue;
                const std::string& code = p->code();
                // One condition for all three categories, so an instrument that fits two of them
                // is still listed once.
                if ((c.stock &&
                     mdservice::StockTypeCenter::isTypedStock(kTypeStock, market, code)) ||
                    (c.index &&
                     mdservice::StockTypeCenter::isTypedStock(kTypeIndex, market, code)) ||
                    (c.fund && isFundGroupStock(market, code)))
                    codes.append(UX::sToQs(code));
            }
        }
        // Both vectors grow together, because entry i of one belongs to entry i of the other; a
        // market without codes still gets its empty list.
        m_out.markets.append(node.market);
        m_out.codes.append(codes);
    }

    void addEmptyMarket(const QString& market)
    {
        // No categories are recorded, so a later merge into this market drops duplicates but
        // nothing as covered.
        m_out.markets.append(market);
        m_out.codes.append(QVector<QString>());
    }

    void merge(const mdservice::CInstrumentDetailPtr& p)
    {
        if (!p)
            return;
        const QString m = UX::sToQs(p->market());
        const QString c = UX::sToQs(p->code());
        // Category words have a meaning for these two exchanges alone; elsewhere the duplicate
        // check below is enough.
        if (isShSz(m)) {
            const CCategories s = m_categories.value(m);
            const std::string& market = p->market();
            const std::string& code = p->code();
            if ((s.stock && mdservice::StockTypeCenter::isTypedStock(kTypeStock, market, code)) ||
                (s.fund && isFundGroupStock(market, code)) ||
                (s.index && rv::isIndexEx(market, code)))
                return;
        }
        bool found = false;
        for (int i = 0; i < m_out.markets.size(); ++i) {
            if (m_out.markets.at(i) != m)
                continue;
            found = true;
            // seen(i) must run before m_seen[i] is touched: it indexes the whole list, while a set
            // begun with this one code would let older codes in twice. List and index then grow
            // together.
            if (!seen(i).contains(c)) {
                m_out.codes[i].append(c);
                m_seen[i].insert(c);
            }
        }
        // A market not chosen before starts with this one code. Its index is built from the list
        // if another instrument of the market follows.
        if (!found) {
            m_out.markets.append(m);
            m_out.codes.append(QVector<QString>{c});
        }
    }

private:
    // The codes of list i, indexed when the first instrument is merged into it: merging a
    // whole typed market would otherwise search the list once per instrument.
    const QSet<QString>& seen(int i)
    {
        // The reference returned points into m_seen and holds until the next insert there, so it
        // is to be used at once.
        auto it = m_seen.find(i);
        if (it == m_seen.end()) {
            const QVector<QString>& codes = m_out.codes.at(i);
            it = m_seen.insert(i, QSet<QString>(codes.cbegin(), codes.cend()));
        }
        return it.value();
    }

    CSelectionLists& m_out;
    QMap<QString, CCategories> m_categories;
    // Keyed by position in m_out.markets: lists may be appended but not removed or reordered once
    // merging has begun.
    QHash<int, QSet<QString>> m_seen;
};

}  // namespace

CSelectionLists walkSelection(const CSelectionInput& in)
{
    CSelectionLists out;
    CWalk walk(out);
    if (in.kind == SUPPLEMENT_FIELD_ADVANCED) {
        // Advanced data always covers both exchanges whole; the picker plays no part.
        walk.addEmptyMarket(QStringLiteral("SH"));
        walk.addEmptyMarket(QStringLiteral("SZ"));
    } else {
        // The map leaves one row per market, the last one given, and visits them in ascending
        // order. This keeps each market once in the result and lets the finance rows below replace
        // those of the picker.
        QMap<QString, CMarketChoice> nodes;
        for (const CMarketChoice& node : in.markets)
            nodes.insert(node.market, node);
        if (in.kind == SUPPLEMENT_FIELD_FINANCE) {
            // Financial statements exist for stocks: both exchanges' stocks, whatever the
            // picker shows.
            for (const char* market : {"SH", "SZ"})
                nodes.insert(QLatin1String(market),
                             CMarketChoice{QLatin1String(market), false, {kCategoryStock}});
        }
        for (const CMarketChoice& node : nodes) {
            // A node neither checked nor holding checked children was not chosen. Passed on, its
            // empty texts would be taken for the whole market.
            if (node.checkedTexts.isEmpty() && !node.checked)
                continue;
            walk.addMarket(node);
        }
    }

    for (const mdservice::CInstrumentDetailPtr& p : in.added)
        walk.merge(p);

    // The first and last parts count, so "SH_x_600000" gives the same key as "SH_600000".
    const QStringList parts = in.typedText.split(QLatin1Char('_'));
    // "SH_600000" gives the key of SH and 600000; text without "_" is both parts.
    QString key = parts.isEmpty() ? QString() : UX::kxStockKey(parts.first(), parts.last());
    if (!key.isEmpty()) {
        if (key.startsWith(QLatin1String("ZJ")))
            key.remove(0, 2);
        const std::string k = key.toStdString();
        // The key is tried first as a market, which merges all its instruments, and as a single
        // instrument when that yields none. merge() ignores a null pointer.
        const mdservice::InstrumentSet& all = DataCenter::getInstruments(k);
        if (!all.empty()) {
            for (const mdservice::CInstrumentDetailPtr& p : all)
                walk.merge(p);
        } else {
            walk.merge(DataCenter::getInstrument(k));
        }
    }
    return out;
}

void appendRecordForm(const CSelectionLists& lists, std::vector<std::string>& markets,
                      std::vector<std::vector<std::string>>& codes)
{
    // Adds behind whatever the vectors already hold. A market without codes adds an empty list, so
    // the two stay matched by index if they were so before.
    for (int i = 0; i < lists.markets.size(); ++i) {
        markets.push_back(lists.markets.at(i).toStdString());
        std::vector<std::string> list;
        list.reserve(static_cast<size_t>(lists.codes.at(i).size()));
        for (const QString& c : lists.codes.at(i))
            list.push_back(c.toStdString());
        codes.push_back(std::move(list));
    }
}

void appendFlatForm(const CSelectionLists& lists, std::vector<std::string>& markets,
                    std::vector<std::string>& codes)
{
    // SH with codes a and b, followed by SZ with none, adds SH, SH to the markets and a, b to the
    // codes.
    for (int i = 0; i < lists.markets.size(); ++i) {
        const std::string market = lists.markets.at(i).toStdString();
        for (const QString& c : lists.codes.at(i)) {
            markets.push_back(market);
            codes.push_back(c.toStdString());
        }
    }
}

}  // namespace DM
