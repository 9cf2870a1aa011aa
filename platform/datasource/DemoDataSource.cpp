#include "datasource/DemoDataSource.h"

#include <QDate>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "client/Clock.h"
#include "client/DataCenter.h"
#include "client/DefaultUniverse.h"
#include "client/SHMStockListCache.h"
#include "client/StockKey.h"
#include "client/StockTypeCenter.h"
#include "client/TimeSeq.h"
#include "datasource/AuthCenter.h"

namespace rv {

// One running download. Its lock guards only its own flags and is never held while
// the callback runs; a stop waits for a report in progress, so nothing is reported
// after the stop returned (unless the stop comes from the report itself).
class DemoDataSource::Job
{
public:
    // Names the thread that makes the reports, so that cancel() can tell when it is called from
    // inside one. Until then m_thread is the default id, which equals no running thread.
    void bindThread()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_thread = std::this_thread::get_id();
    }
    // False when stopped during the wait.
    bool sleep(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate ends the wait as soon as cancel() sets the flag, and it is checked even
        // for a wait of 0 ms. Negative times count as 0.
        m_cv.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)),
                      [this] { return m_cancelled; });
        return !m_cancelled;
    }
    // Testing m_cancelled and setting m_inReport under one lock leaves no gap: a cancel() either
    // comes first and prevents the report, or finds it open and waits for it.
    bool beginReport()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_cancelled)
            return false;
        m_inReport = true;
        return true;
    }
    // Has to follow each successful beginReport(); without it a cancel() from another thread would
    // wait forever.
    void endReport()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inReport = false;
        m_cv.notify_all();
    }
    void cancel()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cancelled = true;
        m_cv.notify_all();
        // On the job's own thread the wait would deadlock, because the open report can end only
        // after this call returns.
        if (m_thread != std::this_thread::get_id())
            m_cv.wait(lock, [this] { return !m_inReport; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_cancelled = false;
    bool m_inReport = false;
    std::thread::id m_thread;
};

namespace {

// An unset or empty variable gives the fallback. Text that is no number gives 0, as atoi does, not
// the fallback.
int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v)
        return fallback;
    return std::atoi(v);
}

// A start or end the caller left open (unset, -1) covers the whole calendar.
qint64 openStart(qint64 t)
{
    return (t < 0 || t == RPCHistoryDataParamD::kUnset64) ? quoter::TimeSeq::TIME_START : t;
}

qint64 openEnd(qint64 t)
{
    return (t < 0 || t == RPCHistoryDataParamD::kUnset64) ? quoter::TimeSeq::TIME_LASTED : t;
}

// The trading days of SH stand in for those of every market, converted in place from date numbers
// to ms.
std::vector<qint64> calendarMs()
{
    std::vector<qint64> dates;
    DM::SHMStockListCache::getTradeDateList("SH", dates);
    for (qint64& d : dates)
        d = DM::tradeDateToMs(d);
    return dates;
}

// An unknown instrument gives an empty name, not an error.
std::string nameOf(const std::string& market, const std::string& code)
{
    const auto inst = DM::DataCenter::findInstrument(market, code);
    return inst ? inst->name() : std::string();
}

}  // namespace

// The pointer is leaked on purpose of lifetime: detached download threads may still use the object
// during exit. It is made by make_shared because startWalk() calls shared_from_this().
std::shared_ptr<DemoDataSource> DemoDataSource::instance()
{
    static auto* p = new std::shared_ptr<DemoDataSource>(std::make_shared<DemoDataSource>());
    return *p;
}

DemoDataSource::DemoDataSource()
{
    m_settings.paceMs = envInt("MD_DEMO_PACE_MS", m_settings.paceMs);
    m_settings.blockingMs = envInt("MD_DEMO_BLOCKING_MS", m_settings.blockingMs);
    // The variable's text is both the switch and the failure message; an empty value leaves the
    // settings as they were.
    if (const char* fail = std::getenv("MD_DEMO_FAIL")) {
        if (*fail) {
            m_settings.failDownloads = true;
            m_settings.failureText = fail;
        }
    }
    if (envInt("MD_DEMO_NO_DOWNLOADER", 0) != 0)
        m_settings.downloaderAvailable = false;
}

DemoDataSource::~DemoDataSource() = default;

DemoDataSourceSettings DemoDataSource::settings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

// Running downloads keep the copy they got from registerJob(), so a change reaches only downloads
// started later, while getMaxLimit() and isHaldenQuoteMode() see it at once.
void DemoDataSource::setSettings(const DemoDataSourceSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings = settings;
}

void DemoDataSource::clearStore()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_store.clear();
}

void DemoDataSource::serviceMessage(int code, const std::string&)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (code == 0 || code == 1)
        m_held = true;
    else if (code == 27)
        m_held = false;
}

bool DemoDataSource::isHeld() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

// The lists hold weak pointers and the running download owns its Job, so an expired entry is a
// finished one. Stopped jobs leave the count at once, because stopGroup() clears the list.
int DemoDataSource::activeDownloads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& group : m_jobs)
        for (const auto& job : group)
            n += job.expired() ? 0 : 1;
    return n;
}

// codes may be shorter than markets: markets {SH, SZ} with codes {{600000}} gives 600000 of SH,
// then every instrument of SZ. Duplicates are kept and count towards the total.
std::vector<DemoDataSource::Item> DemoDataSource::itemsOf(const RPCHistoryDataParamD& request)
{
    std::vector<Item> items;
    for (size_t i = 0; i < request.markets.size(); ++i) {
        const std::string& market = request.markets[i];
        if (i < request.codes.size() && !request.codes[i].empty()) {
            for (const std::string& code : request.codes[i])
                items.push_back({market, code});
        } else {
            // A market without codes asks for the whole market.
            for (const auto& inst : DM::DataCenter::getInstruments(market))
                items.push_back({market, inst->code()});
        }
    }
    return items;
}

// Drops finished jobs so the list does not grow with each download. Adding the job and copying the
// settings happen under one lock.
DemoDataSourceSettings DemoDataSource::registerJob(Group group, const std::shared_ptr<Job>& job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& jobs = m_jobs[group];
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                              [](const std::weak_ptr<Job>& j) { return j.expired(); }),
               jobs.end());
    jobs.push_back(job);
    return m_settings;
}

void DemoDataSource::startWalk(Group group, std::vector<Item> items, Reporter report, Failer fail,
                               std::function<void(const Item&)> onItem, const std::string& failure)
{
    auto job = std::make_shared<Job>();
    const DemoDataSourceSettings s = registerJob(group, job);
    auto self = shared_from_this();
    auto body = [self, job, items = std::move(items), report, fail, onItem, s, failure]() {
        job->bindThread();
        const int total = static_cast<int>(items.size());
        if (!failure.empty()) {
            if (job->sleep(s.paceMs) && job->beginReport()) {
                fail(failure);
                job->endReport();
            }
            return;
        }
        if (total == 0) {
            if (job->sleep(s.paceMs) && job->beginReport()) {
                report(0, 0, Item());
                job->endReport();
            }
            return;
        }
        for (int i = 0; i < total; ++i) {
            if (!job->sleep(s.paceMs))
                return;
            // Paused or disconnected: no step and no report until the service resumes; a
            // stop still ends the download.
            while (self->isHeld())
                if (!job->sleep(s.paceMs))
                    return;
            if (s.failDownloads && i >= s.failAfter) {
                if (job->beginReport()) {
                    fail(s.failureText);
                    job->endReport();
                }
                return;
            }
            if (onItem)
                onItem(items[static_cast<size_t>(i)]);
            if (!job->beginReport())
                return;
            report(total, i + 1, items[static_cast<size_t>(i)]);
            job->endReport();
        }
    };
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error&) {
        fail("无法启动下载线程");
    }
}

// Fits the history callback to startWalk(), with the instrument's key as third argument. An empty
// callback is accepted: the walk runs silently and still stores. The store flag decides whether
// finished items become visible to the queries.
void DemoDataSource::startHistory(Group group, const RPCHistoryDataParamD& request,
                                  const HistoryDataCallback& callback, bool store)
{
    HistoryDataCallback cb = callback;
    Reporter report = [cb](int total, int done, const Item& item) {
        if (cb)
            cb(total, done, utils::kxStockKey(item.market, item.code));
    };
    Failer fail = [cb](const std::string& text) {
        if (cb)
            cb(-1, 0, text);
    };
    std::function<void(const Item&)> onItem;
    if (store) {
        auto self = shared_from_this();
        // The request is captured by copy, since this runs on the walk's thread after the caller's
        // reference may have ended.
        onItem = [self, request](const Item& item) { self->storeItem(item, request); };
    }
    startWalk(group, itemsOf(request), report, fail, onItem);
}

bool DemoDataSource::downloaderAvailable()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings.downloaderAvailable;
}

void DemoDataSource::getHistoryDataAsync2(const RPCHistoryDataParamD& request,
                                          const HistoryDataCallback& callback)
{
    startHistory(GroupHistory, request, callback, true);
}

void DemoDataSource::downloadTurnoverOrInterest(const RPCHistoryDataParamD& request,
                                                const HistoryDataCallback& callback)
{
    // Same walk and same store as the call above; the request's own period and dataCode keep the
    // stored ranges apart.
    startHistory(GroupHistory, request, callback, true);
}

void DemoDataSource::stopDownload()
{
    stopGroup(GroupHistory);
}

void DemoDataSource::downFinanceData(const mdservice::RPCFinanceDataParam* param,
                                     const FinanceDataCallback& callback)
{
    FinanceDataCallback cb = callback;
    Reporter report = [cb](int total, int done, const Item& item) {
        if (cb)
            cb(total, done, item.market, item.code);
    };
    Failer fail = [cb](const std::string& text) {
        // The message goes in the fourth argument, where the code otherwise stands, and the market
        // stays empty.
        if (cb)
            cb(-1, 0, std::string(), text);
    };
    std::vector<Item> items;
    if (param) {
        // Markets and codes are parallel lists here, and the longer one is cut: 3 markets with 2
        // codes give 2 items. param is read completely before the call returns, so the walk does
        // not depend on it.
        const size_t n = std::min(param->markets.size(), param->codes.size());
        for (size_t i = 0; i < n; ++i)
            items.push_back({param->markets[i], param->codes[i]});
    }
    // A null param becomes a failure report, while empty lists give the (0, 0) report of an empty
    // walk.
    startWalk(GroupFinance, std::move(items), report, fail, nullptr,
              param ? std::string() : std::string("财务数据参数为空"));
}

void DemoDataSource::downFinanceData2(const RPCHistoryDataParamD& request,
                                      const HistoryDataCallback& callback)
{
    // Nothing is stored, so a finance download does not change which days the gap report counts as
    // missing.
    startHistory(GroupFinance, request, callback, false);
}

void DemoDataSource::downSectorStock(const mdservice::RPCFinanceDataParam* param,
                                     const HistoryDataCallback& callback)
{
    RPCHistoryDataParamD request;
    if (param) {
        // A request holds a code list per market, so each pair becomes a market entry of its own
        // with a list of one code.
        const size_t n = std::min(param->markets.size(), param->codes.size());
        for (size_t i = 0; i < n; ++i) {
            request.markets.push_back(param->markets[i]);
            request.codes.push_back({param->codes[i]});
        }
    } else {
        request.markets.push_back("WI");  // every sector
        // The empty list makes itemsOf() expand the market to its instruments.
        request.codes.emplace_back();
    }
    startHistory(GroupOther, request, callback, false);
}

void DemoDataSource::downChangeBondData(const HistoryDataCallback& callback)
{
    RPCHistoryDataParamD request;
    for (const char* market : {"SH", "SZ"}) {
        std::vector<std::string> bonds;
        for (const auto& inst : DM::DataCenter::getInstruments(market))
            if (inst->typeId() == mdservice::kTypeBond)
                bonds.push_back(inst->code());
        // A market without bonds has to be left out: itemsOf() would read its empty code list as
        // the whole market.
        if (!bonds.empty()) {
            request.markets.push_back(market);
            request.codes.push_back(std::move(bonds));
        }
    }
    startHistory(GroupOther, request, callback, false);
}

void DemoDataSource::stopDownFinanceData()
{
    stopGroup(GroupFinance);
}
void DemoDataSource::stopDownDrData()
{
    stopGroup(GroupDr);
}

// Returns once no report of the group is in progress, except when called from a report itself. The
// caller must not hold a lock that its callback needs, because cancel() waits for that callback to
// finish.
void DemoDataSource::stopGroup(Group group)
{
    std::vector<std::shared_ptr<Job>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The strong pointers keep each job valid for cancel() below, even if its thread ends in
        // between.
        for (const auto& weak : m_jobs[group])
            if (auto job = weak.lock())
                jobs.push_back(job);
        m_jobs[group].clear();
    }
    for (const auto& job : jobs)
        job->cancel();  // outside the library's lock: it may wait for a report
}

// Waits blockingMs in the calling thread as a registered job, so a stop from another thread ends
// the wait early. A stop and a simulated failure both give false, and the failure too comes after
// the full wait.
bool DemoDataSource::block(Group group)
{
    auto job = std::make_shared<Job>();
    const DemoDataSourceSettings s = registerJob(group, job);
    job->bindThread();
    const bool finished = job->sleep(s.blockingMs);
    return finished && !s.failDownloads;
}

bool DemoDataSource::downloadDividData(bool incremental)
{
    Q_UNUSED(incremental);
    // Incremental and full downloads behave alike here.
    return block(GroupDr);
}

bool DemoDataSource::downRreDividData()
{
    return block(GroupDr);
}
bool DemoDataSource::downIndustryData()
{
    return block(GroupOther);
}
bool DemoDataSource::downAllSectorData()
{
    return block(GroupOther);
}
bool DemoDataSource::initETF()
{
    return block(GroupOther);
}

bool DemoDataSource::getHistoryContracts(const std::string& type)
{
    Q_UNUSED(type);
    return block(GroupOther);
}

bool DemoDataSource::downMacro(const std::vector<std::string>& names, MacroSeries& series)
{
    // A stop or failure leaves series untouched.
    if (!block(GroupOther))
        return false;
    const QDate today = utils::now().date();
    for (size_t n = 0; n < names.size(); ++n) {
        if (names[n].empty())
            continue;
        auto& points = series[names[n]];
        // Earlier points under this name are replaced, and a name given twice keeps the points of
        // its last position.
        points.clear();
        // Counts down the months back from today, giving 24 points, oldest first, ending with the
        // first of the current month.
        for (int i = 23; i >= 0; --i) {
            const QDate month = QDate(today.year(), today.month(), 1).addMonths(-i);
            // Packs year, month and day 1 as yyyymmdd, the form tradeDateToMs() takes.
            const qint64 ms = DM::tradeDateToMs(month.year() * 10000LL + month.month() * 100 + 1);
            // Values run from 100 to 119 and depend on the name's position, not its text: n = 1
            // and i = 23 give (7 + 69) % 20 = 16, so 116.
            points.emplace_back(
                ms, 100.0 + static_cast<double>((n * 7 + static_cast<size_t>(i) * 3) % 20));
        }
    }
    return true;
}

bool DemoDataSource::isHaldenQuoteMode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings.haldenQuoteMode;
}

namespace {

// Expired contracts: the 24 months before the current one.
std::vector<std::pair<const DM::FuturesProduct*, std::string>> expiredContracts(
    const std::string& market)
{
    std::vector<std::pair<const DM::FuturesProduct*, std::string>> out;
    const QDate today = utils::now().date();
    const QDate first(today.year(), today.month(), 1);
    for (const DM::FuturesProduct& p : DM::futuresProducts()) {
        // An empty market selects the products of all markets.
        if (!market.empty() && p.market != market)
            continue;
        for (int i = 24; i >= 1; --i)
            out.emplace_back(&p, DM::futuresContractCode(p, first.addMonths(-i)));
    }
    return out;
}

}  // namespace

bool DemoDataSource::getHistoryContractsList(const std::string& market,
                                             std::vector<std::string>& list)
{
    // Refused here because expiredContracts() would take an empty market as all of them.
    if (market.empty())
        return false;
    const auto contracts = expiredContracts(market);
    for (const auto& c : contracts)
        list.push_back(c.second + "." + c.first->market);
    // A market without futures products gives false and leaves list as it was.
    return !contracts.empty();
}

std::string DemoDataSource::getStockCodeInOrvo(const std::string& market, const std::string& code)
{
    Q_UNUSED(market);
    return code;
}

bool DemoDataSource::getAllHistoryContractsList(std::vector<mdservice::CInstrumentDetailPtr>& list)
{
    for (const auto& c : expiredContracts(std::string())) {
        // The name joins the product's name and the part of the code behind the product prefix:
        // for product rb, a code such as rb2410 adds 2410.
        list.push_back(std::make_shared<mdservice::CInstrumentDetail>(
            c.first->market, c.second, c.first->name + c.second.substr(c.first->product.size()),
            mdservice::kTypeNone));
    }
    return true;
}

// These notices change nothing, since no state of this class depends on them.
void DemoDataSource::stockCodeListChanged() {}
void DemoDataSource::updateSgtHgtOwnSharesDetail() {}
void DemoDataSource::saveCapitalData() {}

std::shared_ptr<CQuoteSubscriber> DemoDataSource::getQuoteSubscriber()
{
    // One subscriber is shared by all callers and leaked, so it outlives static destruction like
    // the source itself.
    static auto* subscriber =
        new std::shared_ptr<CQuoteSubscriber>(std::make_shared<CQuoteSubscriber>());
    return *subscriber;
}

void DemoDataSource::setFormulaQuoteDataSub(const std::shared_ptr<CQuoteSubscriber>& subscriber)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_formulaSubscriber = subscriber;
}

void DemoDataSource::storeItem(const Item& item, const RPCHistoryDataParamD& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ranges are added without merging, so a repeated download leaves duplicates; the queries
    // treat the ranges as a union. Open ends are resolved here, so a request without times covers
    // the whole calendar.
    m_store[{item.market, item.code}].push_back(
        {request.period, request.dataCode, openStart(request.startTime), openEnd(request.endTime)});
}

// The period has to match exactly, while a negative dataCode matches every code. The ranges are
// copied out, so callers search them without holding the lock.
std::vector<std::pair<qint64, qint64>> DemoDataSource::storedRanges(const std::string& market,
                                                                    const std::string& code,
                                                                    qint64 period,
                                                                    int dataCode) const
{
    std::vector<std::pair<qint64, qint64>> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_store.find({market, code});
    if (it == m_store.end())
        return out;
    for (const Stored& s : it->second) {
        if (s.period == period && (dataCode < 0 || s.dataCode == dataCode))
            out.emplace_back(s.start, s.end);
    }
    return out;
}

// Yields one record per trading day that lies both in the asked span and in a stored range. The
// period only selects the ranges and does not change the spacing. Both bounds are inclusive and
// taken as given; -1 does not mean an open end.
bool DemoDataSource::requestDataRegion(const std::string& market, const std::string& code,
                                       qint64 period, int dataCode, qint64 start, qint64 end,
                                       std::vector<QuoteRecord>& records)
{
    const auto ranges = storedRanges(market, code, period, dataCode);
    if (ranges.empty())
        return false;
    const size_t before = records.size();
    for (qint64 ms : calendarMs()) {
        if (ms < start || ms > end)
            continue;
        for (const auto& r : ranges) {
            if (ms >= r.first && ms <= r.second) {
                // The value is the whole days since the epoch modulo 97, thus the same for each
                // instrument: day 100 gives 3.
                records.push_back({ms, static_cast<double>(ms / 86400000 % 97)});
                // Overlapping ranges would otherwise add the same day more than once.
                break;
            }
        }
    }
    // Compared with the size before, because records may arrive filled; stored ranges that miss
    // the span give false.
    return records.size() > before;
}

std::map<qint64, LonghubangRecord> DemoDataSource::requestLonghubangDataFromSqlite(
    const std::string& market, const std::string& code)
{
    std::map<qint64, LonghubangRecord> out;
    std::vector<QuoteRecord> records;
    constexpr int kLonghubang = 5002;
    // Finds data only after a download with this data code and a period of one day; otherwise the
    // map is empty.
    if (!requestDataRegion(market, code, 86400000, kLonghubang, quoter::TimeSeq::TIME_START,
                           quoter::TimeSeq::TIME_LASTED, records))
        return out;
    // Takes every fifth record: 12 records give entries for indexes 0, 5 and 10.
    for (size_t i = 0; i < records.size(); i += 5)
        out[records[i].time] = {"日涨幅偏离值达7%", 1.0e7 + static_cast<double>(i), 8.0e6};
    return out;
}

// Walks the calendar and joins consecutive missing trading days into one row. With five days of
// which the third is stored, it gives two rows with a count of 2 each. Days outside the calendar
// do not split a gap.
bool DemoDataSource::getFormulaQuoteDataRegion(const std::string& code, const std::string& market,
                                               qint64 period, qint64 start, qint64 end,
                                               std::vector<std::shared_ptr<FormulaQuoteData>>& rows)
{
    // With -1 a day counts as present when data of this period is stored under any data code.
    const auto ranges = storedRanges(market, code, period, -1);
    const std::string name = nameOf(market, code);
    std::shared_ptr<FormulaQuoteData> gap;
    qint64 lastMissing = 0;
    // Ends the open gap at the last missing day seen. Without an open gap it does nothing, so it
    // can run on each present day.
    auto close = [&] {
        if (gap) {
            gap->endTime = lastMissing;
            rows.push_back(gap);
            gap.reset();
        }
    };
    for (qint64 ms : calendarMs()) {
        if (ms < start || ms > end)
            continue;
        const bool have = std::any_of(ranges.begin(), ranges.end(), [ms](const auto& r) {
            return ms >= r.first && ms <= r.second;
        });
        if (have) {
            close();
            continue;
        }
        if (!gap) {
            gap = std::make_shared<FormulaQuoteData>();
            gap->code = code;
            gap->market = market;
            gap->name = name;
            gap->startTime = ms;
        }
        gap->count += 1;
        lastMissing = ms;
    }
    // A gap that reaches the end of the span meets no present day in the loop and is closed here.
    close();
    // True also when nothing is missing and no row was added.
    return true;
}

bool DemoDataSource::isIndexEx(const std::string& market, const std::string& code)
{
    return mdservice::StockTypeCenter::isTypedStock(mdservice::kTypeIndex, market, code);
}

int DemoDataSource::getMaxLimit(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_settings.maxLimits.find(key);
    // A key without an entry counts as unlimited.
    return it == m_settings.maxLimits.end() ? CAuthCenter::kNoLimit : it->second;
}

}  // namespace rv
