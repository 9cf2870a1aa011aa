/*
 * Converts yyyymmdd numbers to and from local time and serves one list of trading dates, whatever
 * the market. A query regenerates the weekday list when the clock's day differs from the day it
 * was built for, unless a fixed list is set. A stored list is never changed, so a query takes the
 * pointer under the lock and copies the dates after releasing it.
 */
#include "client/SHMStockListCache.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <mutex>

#include "client/Clock.h"

namespace DM {

namespace {

const QDate kFirstTradeDate(2010, 1, 4);

struct Calendar
{
    std::mutex mutex;
    bool fixed = false;
    std::shared_ptr<const std::vector<qint64>> dates;
    qint64 generatedFor = 0;  // the day the generated list ends on
};

Calendar& calendar()
{
    static auto* c = new Calendar;
    return *c;
}

qint64 toNumber(const QDate& d)
{
    // 15 March 2024 gives 20240000 + 300 + 15 = 20240315, so the numbers sort as their dates do.
    return d.year() * 10000LL + d.month() * 100 + d.day();
}

std::shared_ptr<const std::vector<qint64>> weekdaysUpTo(const QDate& today)
{
    auto list = std::make_shared<std::vector<qint64>>();
    list->reserve(static_cast<size_t>(kFirstTradeDate.daysTo(today) * 5 / 7 + 8));
    for (QDate d = kFirstTradeDate; d <= today; d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5)
            list->push_back(toNumber(d));
    }
    return list;
}

}  // namespace

qint64 tradeDateToMs(qint64 date)
{
    // Bounds the year to four digits before the narrowing casts; a number such as 20240230 passes
    // here and fails isValid() below.
    if (date <= 0 || date > 99991231)
        return 0;
    const QDate d(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100),
                  static_cast<int>(date % 100));
    if (!d.isValid())
        return 0;
    return QDateTime(d, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
}

qint64 msToTradeDate(qint64 ms)
{
    return toNumber(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).date());
}

void SHMStockListCache::getTradeDateList(const std::string& market, std::vector<qint64>& dates)
{
    Q_UNUSED(market);
    Calendar& c = calendar();
    std::shared_ptr<const std::vector<qint64>> list;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (!c.fixed) {
            const QDate today = utils::now().date();
            if (!c.dates || c.generatedFor != toNumber(today)) {
                c.dates = weekdaysUpTo(today);
                c.generatedFor = toNumber(today);
            }
        }
        list = c.dates;
    }
    if (list)
        dates = *list;
    else
        dates.clear();
}

void SHMStockListCache::setTradeDatesForTest(const std::vector<qint64>& dates)
{
    auto list = std::make_shared<const std::vector<qint64>>(dates);
    Calendar& c = calendar();
    std::lock_guard<std::mutex> lock(c.mutex);
    // A fixed list, even an empty one, stops queries from asking the clock.
    c.fixed = true;
    c.dates = std::move(list);
}

void SHMStockListCache::restoreTradeDates()
{
    Calendar& c = calendar();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.fixed = false;
    // Without these resets the next query on the same day could take the test dates for the
    // generated list.
    c.dates.reset();
    c.generatedFor = 0;
}

}  // namespace DM
