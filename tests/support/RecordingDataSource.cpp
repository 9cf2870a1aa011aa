/*
 * Stands in for the data source in tests: calls are logged with copied arguments, and answers come
 * from values the test has set. Asynchronous downloads only store their callback, which the test
 * later runs through fire(), fireFinance() or fireFromThread(). Blocking downloads go through
 * blockingCall(), which can park the calling thread until the test releases it. One mutex guards
 * the log, the script and the latch, and one condition variable wakes both waiting tests and
 * parked calls. The mutex is not recursive, so methods that record a call do so before taking the
 * lock themselves.
 */
#include "tests/support/RecordingDataSource.h"

#include <chrono>

#include "client/StockKey.h"
#include "client/StockTypeCenter.h"
#include "datasource/AuthCenter.h"

namespace test {

namespace {

// Runs on the caller's thread, so the id stored is that of the thread that made the data source
// call. Tests can use it to check which thread a request came from.
DataSourceCall named(const char* name)
{
    DataSourceCall c;
    c.name = name;
    c.thread = std::this_thread::get_id();
    return c;
}

// A history-style call: the request copied, its callback kept for the test to fire.
DataSourceCall withRequest(const char* name, const rv::RPCHistoryDataParamD& request,
                           const rv::HistoryDataCallback& callback)
{
    DataSourceCall c = named(name);
    c.request = request;
    c.callback = callback;
    return c;
}

// A call handed a finance record by address: copied, with whether it was null.
DataSourceCall withFinanceParam(const char* name, const mdservice::RPCFinanceDataParam* param)
{
    DataSourceCall c = named(name);
    // The record is copied because the caller's pointer need not stay valid after the call. The
    // flag keeps a null pointer apart from a record that holds default values.
    c.hasFinanceParam = param != nullptr;
    if (param)
        c.finance = *param;
    return c;
}

// Builds the one key used by both the setters and the queries for per-stock answers. They must
// agree on it, or a scripted answer would not be found.
std::string keyOf(const std::string& market, const std::string& code)
{
    return utils::kxStockKey(market, code);
}

}  // namespace

void RecordingDataSource::record(DataSourceCall call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
    // Wakes all waiters, because tests waiting for a count, tests waiting for held calls and the
    // held calls themselves share this condition variable. Waking just one could pick a thread
    // whose condition still fails.
    m_cv.notify_all();
}

std::vector<DataSourceCall> RecordingDataSource::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<DataSourceCall> RecordingDataSource::calls(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DataSourceCall> out;
    for (const auto& c : m_calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

int RecordingDataSource::count(const std::string& name) const
{
    // No lock here: calls(name) takes the mutex itself, and locking it twice on one thread would
    // deadlock.
    return static_cast<int>(calls(name).size());
}

std::vector<std::string> RecordingDataSource::callNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& c : m_calls)
        out.push_back(c.name);
    return out;
}

// The wait gives up the mutex while sleeping, so other threads can record calls meanwhile. The
// count is taken afresh from the log on each wake-up, so calls made before the wait count too,
// while those removed by clear() do not.
bool RecordingDataSource::waitForCount(const std::string& name, int n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        int k = 0;
        for (const auto& c : m_calls)
            k += c.name == name ? 1 : 0;
        return k >= n;
    });
}

// Also drops the stored callbacks, so fire() can no longer report to earlier calls. Scripted
// answers and the latch keep their state.
void RecordingDataSource::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

// Turns an index into a position among the calls of that name, in recording order. With three
// calls, -1 becomes 3 - 1 = 2, the latest, and -3 becomes 0, the first; -4 becomes -1 and is
// refused, as is 3. The result is a copy, so it can be used without the lock.
bool RecordingDataSource::pick(const std::string& name, int index, DataSourceCall& out) const
{
    const auto list = calls(name);
    const int n = static_cast<int>(list.size());
    const int i = index < 0 ? n + index : index;
    if (i < 0 || i >= n)
        return false;
    out = list[static_cast<size_t>(i)];
    return true;
}

bool RecordingDataSource::fire(const std::string& name, int a, int b, const std::string& text,
                               int index) const
{
    DataSourceCall c;
    if (!pick(name, index, c) || !c.callback)
        return false;
    c.callback(a, b, text);  // outside the lock: the callback may call in again
    return true;
}

bool RecordingDataSource::fireFinance(const std::string& name, int a, int b,
                                      const std::string& text1, const std::string& text2,
                                      int index) const
{
    DataSourceCall c;
    if (!pick(name, index, c) || !c.financeCallback)
        return false;
    // As in fire(), the mutex is free here, so the callback may start further data source calls.
    c.financeCallback(a, b, text1, text2);
    return true;
}

std::thread::id RecordingDataSource::fireFromThread(const std::string& name, int a, int b,
                                                    const std::string& text, int index) const
{
    std::thread::id id;
    std::thread t([&] {
        id = std::this_thread::get_id();
        fire(name, a, b, text, index);
    });
    // Joining first makes the id safe to read and ensures that the callback has finished when this
    // returns. A callback that waits for the calling thread to process something would therefore
    // block both.
    t.join();
    return id;
}

// Holding affects calls that arrive from now on; those already past the check in blockingCall()
// are not stopped. Turning it off also moves the generation on, which is what frees the parked
// calls.
void RecordingDataSource::holdBlockingCalls(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hold = hold;
    if (!hold) {
        // A counter instead of a test of m_hold, so that a release followed at once by a new hold
        // still frees the old calls. A call parked at generation 0 sees 1 and returns, even if
        // m_hold is true again by the time it wakes, while a later call parks at generation 1.
        ++m_releaseGeneration;
        m_cv.notify_all();
    }
}

void RecordingDataSource::releaseBlockingCalls()
{
    holdBlockingCalls(false);
}

int RecordingDataSource::heldCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

// Use this before releasing when a test needs calls to be parked: waitForCount() can already
// succeed before m_held has gone up.
bool RecordingDataSource::waitForHeld(int n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_held >= n; });
}

void RecordingDataSource::setBlockingResult(bool ok)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blockingResult = ok;
}

// Logs the call before parking, so a test can see it while it is still held. The wait gives up the
// mutex, which lets the test query, script and release in the meantime.
bool RecordingDataSource::blockingCall(DataSourceCall call)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
    m_cv.notify_all();
    if (m_hold) {
        const unsigned generation = m_releaseGeneration;
        ++m_held;
        // A second wake-up, for waitForHeld(): the first came before m_held was raised.
        m_cv.notify_all();
        m_cv.wait(lock, [&] { return m_releaseGeneration != generation; });
        --m_held;
    }
    // Read after the wait, so a result set while the call was held is the one returned.
    return m_blockingResult;
}

void RecordingDataSource::setDownloaderAvailable(bool available)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_downloaderAvailable = available;
}

// Like the other keyed setters, this replaces an earlier answer for the same key and leaves other
// keys alone.
void RecordingDataSource::setMaxLimit(const std::string& key, int days)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_limits[key] = days;
}

void RecordingDataSource::setHaldenQuoteMode(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_halden = on;
}

void RecordingDataSource::setHistoryContractsList(const std::string& market,
                                                  const std::vector<std::string>& list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_contracts[market] = list;
}

void RecordingDataSource::setAllHistoryContracts(
    const std::vector<mdservice::CInstrumentDetailPtr>& list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_allContracts = list;
}

void RecordingDataSource::setStockCodeInOrvo(const std::string& market, const std::string& code,
                                             const std::string& answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_orvoCodes[keyOf(market, code)] = answer;
}

void RecordingDataSource::setIndex(const std::string& market, const std::string& code, bool index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_index[keyOf(market, code)] = index;
}

void RecordingDataSource::setFormulaQuoteRows(const std::string& market, const std::string& code,
                                              const std::vector<rv::FormulaQuoteData>& rows)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_formulaRows[keyOf(market, code)] = rows;
}

void RecordingDataSource::setLonghubang(const std::string& market, const std::string& code,
                                        const std::map<qint64, rv::LonghubangRecord>& records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_longhubang[keyOf(market, code)] = records;
}

void RecordingDataSource::setQuoteRecords(const std::string& market, const std::string& code,
                                          int dataCode, const std::vector<rv::QuoteRecord>& records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The data code is part of the key, so one stock can have separate records for each code: code
    // 7 adds "#7" to the stock key. The period is not part of it.
    m_quoteRecords[keyOf(market, code) + "#" + std::to_string(dataCode)] = records;
}

void RecordingDataSource::setMacroSeries(const rv::MacroSeries& series)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_macro = series;
}

// Unlike the other data source functions, this one is not logged, so checking availability does
// not change the counts or callNames().
bool RecordingDataSource::downloaderAvailable()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_downloaderAvailable;
}

void RecordingDataSource::getHistoryDataAsync2(const rv::RPCHistoryDataParamD& request,
                                               const rv::HistoryDataCallback& callback)
{
    record(withRequest("getHistoryDataAsync2", request, callback));
}

void RecordingDataSource::downloadTurnoverOrInterest(const rv::RPCHistoryDataParamD& request,
                                                     const rv::HistoryDataCallback& callback)
{
    record(withRequest("downloadTurnoverOrInterest", request, callback));
}

void RecordingDataSource::stopDownload()
{
    record(named("stopDownload"));
}

void RecordingDataSource::downFinanceData(const mdservice::RPCFinanceDataParam* param,
                                          const rv::FinanceDataCallback& callback)
{
    auto c = withFinanceParam("downFinanceData", param);
    // Stored in the finance slot, so only fireFinance() can report to this call; fire() returns
    // false for it.
    c.financeCallback = callback;
    record(std::move(c));
}

void RecordingDataSource::downFinanceData2(const rv::RPCHistoryDataParamD& request,
                                           const rv::HistoryDataCallback& callback)
{
    record(withRequest("downFinanceData2", request, callback));
}

void RecordingDataSource::downSectorStock(const mdservice::RPCFinanceDataParam* param,
                                          const rv::HistoryDataCallback& callback)
{
    auto c = withFinanceParam("downSectorStock", param);
    // Takes a finance record but reports through the history-style callback, so tests use fire()
    // here and not fireFinance().
    c.callback = callback;
    record(std::move(c));
}

void RecordingDataSource::downChangeBondData(const rv::HistoryDataCallback& callback)
{
    auto c = named("downChangeBondData");
    c.callback = callback;
    record(std::move(c));
}

void RecordingDataSource::stopDownFinanceData()
{
    record(named("stopDownFinanceData"));
}
void RecordingDataSource::stopDownDrData()
{
    record(named("stopDownDrData"));
}

bool RecordingDataSource::downloadDividData(bool incremental)
{
    auto c = named("downloadDividData");
    // The flag is the only place where the log shows whether an incremental download was asked
    // for.
    c.flag = incremental;
    return blockingCall(std::move(c));
}

bool RecordingDataSource::downRreDividData()
{
    return blockingCall(named("downRreDividData"));
}
bool RecordingDataSource::downIndustryData()
{
    return blockingCall(named("downIndustryData"));
}
bool RecordingDataSource::downAllSectorData()
{
    return blockingCall(named("downAllSectorData"));
}
bool RecordingDataSource::initETF()
{
    return blockingCall(named("initETF"));
}

bool RecordingDataSource::getHistoryContracts(const std::string& type)
{
    auto c = named("getHistoryContracts");
    c.texts = {type};
    return blockingCall(std::move(c));
}

bool RecordingDataSource::downMacro(const std::vector<std::string>& names, rv::MacroSeries& series)
{
    auto c = named("downMacro");
    c.texts = names;
    const bool ok = blockingCall(std::move(c));
    // Locked only after blockingCall() has returned, since that takes the same mutex. The series
    // is therefore read after any hold, so a test can still script it while the call is parked.
    std::lock_guard<std::mutex> lock(m_mutex);
    // The whole scripted series is merged in, whatever names were asked for and even when the
    // result is false. Entries already in the caller's series stay unless they have the same key.
    for (const auto& entry : m_macro)
        series[entry.first] = entry.second;
    return ok;
}

bool RecordingDataSource::isHaldenQuoteMode()
{
    record(named("isHaldenQuoteMode"));
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_halden;
}

bool RecordingDataSource::getHistoryContractsList(const std::string& market,
                                                  std::vector<std::string>& list)
{
    auto c = named("getHistoryContractsList");
    c.texts = {market};
    record(std::move(c));
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_contracts.find(market);
    if (it == m_contracts.end())
        return false;
    // Appends, so what the caller already had in the list stays in front. A market scripted with
    // an empty list still gives true; only an unscripted market gives false.
    list.insert(list.end(), it->second.begin(), it->second.end());
    return true;
}

std::string RecordingDataSource::getStockCodeInOrvo(const std::string& market,
                                                    const std::string& code)
{
    auto c = named("getStockCodeInOrvo");
    c.texts = {market, code};
    record(std::move(c));
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_orvoCodes.find(keyOf(market, code));
    return it == m_orvoCodes.end() ? code : it->second;
}

bool RecordingDataSource::getAllHistoryContractsList(
    std::vector<mdservice::CInstrumentDetailPtr>& list)
{
    record(named("getAllHistoryContractsList"));
    std::lock_guard<std::mutex> lock(m_mutex);
    list.insert(list.end(), m_allContracts.begin(), m_allContracts.end());
    // True even when nothing was scripted, in contrast to getHistoryContractsList(), which fails
    // for an unknown market.
    return true;
}

void RecordingDataSource::stockCodeListChanged()
{
    record(named("stockCodeListChanged"));
}
void RecordingDataSource::updateSgtHgtOwnSharesDetail()
{
    record(named("updateSgtHgtOwnSharesDetail"));
}
void RecordingDataSource::saveCapitalData()
{
    record(named("saveCapitalData"));
}

std::shared_ptr<rv::CQuoteSubscriber> RecordingDataSource::getQuoteSubscriber()
{
    record(named("getQuoteSubscriber"));
    std::lock_guard<std::mutex> lock(m_mutex);
    // The same subscriber object is handed out on each call, so callers share its state.
    return m_subscriber;
}

void RecordingDataSource::setFormulaQuoteDataSub(
    const std::shared_ptr<rv::CQuoteSubscriber>& subscriber)
{
    auto c = named("setFormulaQuoteDataSub");
    // Only whether a subscriber was passed is kept, not the pointer, so the log does not extend
    // its lifetime.
    c.flag = subscriber != nullptr;
    record(std::move(c));
}

bool RecordingDataSource::getFormulaQuoteDataRegion(
    const std::string& code, const std::string& market, qint64 period, qint64 start, qint64 end,
    std::vector<std::shared_ptr<rv::FormulaQuoteData>>& rows)
{
    auto c = named("getFormulaQuoteDataRegion");
    // Logged in this function's own argument order, code first, while the lookup key below takes
    // the market first. Tests that read texts must expect the code at position 0.
    c.texts = {code, market};
    c.numbers = {period, start, end};
    record(std::move(c));
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_formulaRows.find(keyOf(market, code));
    if (it == m_formulaRows.end())
        return false;
    // Hands out all scripted rows without filtering by period, start or end; those are only
    // logged. Each row is a fresh copy, so a caller that changes one does not alter the script.
    for (const auto& row : it->second)
        rows.push_back(std::make_shared<rv::FormulaQuoteData>(row));
    return true;
}

std::map<qint64, rv::LonghubangRecord> RecordingDataSource::requestLonghubangDataFromSqlite(
    const std::string& market, const std::string& code)
{
    auto c = named("requestLonghubangDataFromSqlite");
    c.texts = {market, code};
    record(std::move(c));
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_longhubang.find(keyOf(market, code));
    // An unscripted stock gives an empty map, the same as one scripted without records.
    return it == m_longhubang.end() ? std::map<qint64, rv::LonghubangRecord>() : it->second;
}

bool RecordingDataSource::requestDataRegion(const std::string& market, const std::string& code,
                                            qint64 period, int dataCode, qint64 start, qint64 end,
                                            std::vector<rv::QuoteRecord>& records)
{
    auto c = named("requestDataRegion");
    c.texts = {market, code};
    c.numbers = {period, dataCode, start, end};
    record(std::move(c));
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_quoteRecords.find(keyOf(market, code) + "#" + std::to_string(dataCode));
    if (it == m_quoteRecords.end())
        return false;
    bool any = false;
    for (const auto& r : it->second) {
        // Both ends are included: with start 100 and end 200, records at 100 and 200 are returned
        // and one at 201 is not. The period is logged but does not filter.
        if (r.time >= start && r.time <= end) {
            records.push_back(r);
            any = true;
        }
    }
    // False also when the stock has records but none in the range, so true means that something
    // was appended.
    return any;
}

bool RecordingDataSource::isIndexEx(const std::string& market, const std::string& code)
{
    auto c = named("isIndexEx");
    c.texts = {market, code};
    record(std::move(c));
    {
        // The inner block frees the mutex before the fallback below, so code outside this class
        // does not run under the lock. A scripted false is returned as it stands and does not lead
        // to the fallback.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_index.find(keyOf(market, code));
        if (it != m_index.end())
            return it->second;
    }
    return mdservice::StockTypeCenter::isTypedStock(mdservice::kTypeIndex, market, code);
}

int RecordingDataSource::getMaxLimit(const std::string& key)
{
    auto c = named("getMaxLimit");
    c.texts = {key};
    record(std::move(c));
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_limits.find(key);
    // Without a scripted value the key counts as unlimited, so tests meet a limit only when they
    // set one.
    return it == m_limits.end() ? rv::CAuthCenter::kNoLimit : it->second;
}

ScopedRecordingDataSource::ScopedRecordingDataSource()
    : m_ds(std::make_shared<RecordingDataSource>())
{
    rv::setDataSourceBackendForTest(m_ds);
}

ScopedRecordingDataSource::~ScopedRecordingDataSource()
{
    // Release first: a thread still parked in blockingCall() would otherwise wait with nobody left
    // to wake it. This also ends the hold, so calls arriving later return at once. It does not
    // wait for the freed threads to finish.
    m_ds->releaseBlockingCalls();
    rv::setDataSourceBackendForTest(nullptr);
}

}  // namespace test
