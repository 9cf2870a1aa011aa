// The scheme engine's start-up run and its further progress operations.

#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "datasource/DataSourceTypes.h"
#include "datasource/Orvo.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/MDLog.h"
#include "module/core/StringUtil.h"
#include "module/core/SupplementMsgType.h"
#include "ux/UXString.h"

namespace DM {

namespace {

const char kStartUpProgressName[] = "DM::CAdvancedSupplementManager::startUpDownloadProgress";

}  // namespace

bool CAdvancedSupplementManager::isDownloadedToday(int dataType) const
{
    // A type with no entry counts as not downloaded, so its rules stay eligible for the start-up
    // run.
    return m_downloadedToday.value(dataType, false);
}

// Serves the start-up queue one rule per call: nextSupplementParam comes back here after each
// endRule while m_startUpDownloading is set. The queue and flags carry no lock, so a call from
// another thread is queued to the engine's own.
void CAdvancedSupplementManager::startDownloadStartUpData()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { startDownloadStartUpData(); }, Qt::QueuedConnection);
        return;
    }
    // If every queued type is already marked for today, the flag becomes false and
    // nextSupplementParam goes on with the scheme's rules instead of coming back here.
    if (ruleInFlight()) {
        // The shared downloader is busy: the queue is served when the rule in flight ends.
        m_startUpDownloading = std::any_of(
            m_startUpQueue.cbegin(), m_startUpQueue.cend(),
            [this](const CAdvancedRequestParam& r) { return !isDownloadedToday(r.dataType); });
        return;
    }
    while (!m_startUpQueue.isEmpty()) {
        CAdvancedRequestParam rule = m_startUpQueue.takeFirst();
        if (isDownloadedToday(rule.dataType))
            continue;
        // Set before startRule: suppleProgress drops reports while isRunning() is false, and a
        // failed thread start inside startRule clears the flag through stopSupplement, which a
        // later assignment would undo.
        m_startUpDownloading = true;
        startRule(rule, QString());  // names no scheme: nothing to write back
        return;
    }
    // Ends silently; a scheme started meanwhile goes on with its own rules.
    m_startUpDownloading = false;
    // The flag must be false by now, or nextSupplementParam would call straight back here and the
    // two would recurse.
    if (m_supplementing)
        nextSupplementParam();
}

// Turns a download report into today's mark. For three data types it looks up the stored data and
// compares its last time with the rule's start time; other types skip the check and only let the
// queue move on.
void CAdvancedSupplementManager::startUpDownloadProgress(int first, int second, QString key,
                                                         QString text, int dataType)
{
    if (first == -1) {
        MD_LOG_ERROR(boost::format("[%1%] [%2%] download name:%3%") %
                     reinterpret_cast<quintptr>(this) % kStartUpProgressName %
                     qsToS(getDataTypeName(dataType)));
        return;
    }
    if (second <= first)
        return;
    std::shared_ptr<rv::CQuoteSubscriber> subscriber = orvo::getQuoteSubscriber();
    const bool checksStore = dataType == ADVANCED_DATA_LONGHUBANG ||
                             dataType == ADVANCED_DATA_HSGT_CAPITAL_STAT ||
                             dataType == ADVANCED_DATA_LIANGRONG;
    const auto scheme = m_startUpSolutions.constFind(QStringLiteral("默认方案"));
    if (checksStore && scheme != m_startUpSolutions.constEnd()) {
        for (const CAdvancedRequestParam& rule : *scheme) {
            if (rule.dataType != dataType)
                continue;
            bool found = false;
            qint64 latest = 0;
            for (auto market = rule.requestCodes.cbegin();
                 market != rule.requestCodes.cend() && !found; ++market) {
                if (market.key().isEmpty() || market.value().isEmpty())
                    continue;
                const std::string marketCode = qsToS(market.key());
                for (const QString& code : market.value()) {
                    if (dataType == ADVANCED_DATA_LONGHUBANG) {
                        const auto rows =
                            orvo::requestLonghubangDataFromSqlite(marketCode, qsToS(code));
                        if (!rows.empty()) {
                            found = true;
                            latest = rows.rbegin()->first;
                        }
                    } else if (subscriber) {
                        std::vector<rv::QuoteRecord> records;
                        const int dataCode = dataType == ADVANCED_DATA_HSGT_CAPITAL_STAT
                                                 ? META_ID_HSGT_CAPITAL_STAT
                                                 : META_ID_LIANGRONG;
                        if (subscriber->requestDataRegion(marketCode, qsToS(code), kPeriodDay,
                                                          dataCode, rule.startTime, rule.endTime,
                                                          records) &&
                            !records.empty()) {
                            found = true;
                            latest = records.back().time;
                        }
                    }
                    // The first code with data settles the rule: this leaves the code list, and
                    // !found in the outer condition leaves the markets.
                    if (found)
                        break;
                }
            }
            // Finding no data leaves the type's mark as it was.
            if (!found)
                continue;
            // With a startTime of 100, a last time of 120 marks the type and saves; 90 clears the
            // mark, without saving here, and a later rule of the same type may still set it.
            if (latest >= rule.startTime) {
                markDownloadedToday(dataType, true);
                saveStartUpDownloadData();
                break;
            }
            markDownloadedToday(dataType, false);
        }
    }
    startDownloadStartUpData();
}

// Counts finance reports in a static, because the count must survive between calls. The total is
// one more than the number of codes: with three codes the fourth counted report ends the rule,
// while a report with second equal to 1 jumps to the total and ends it at once.
void CAdvancedSupplementManager::financeProgress(int first, int second, std::string text1,
                                                 std::string text2, int dataType,
                                                 std::vector<std::string> codes)
{
    static int s_financeProgressCount = 0;
    if (!isRunning())
        return;
    const int total = static_cast<int>(codes.size()) + 1;
    s_financeProgressCount = second == 1 ? total : s_financeProgressCount + 1;
    const int count = s_financeProgressCount;
    // Past the last code, as on the closing report, the caller's own text2 is shown.
    if (count >= 0 && count < static_cast<int>(codes.size()))
        text2 = codes[static_cast<std::size_t>(count)];
    emit sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, total, count, UX::sToQs(text2),
                              getDataTypeName(dataType));
    if (count >= total) {
        s_financeProgressCount = 0;
        orvo::stopDownFinanceData();
        // endRule must come first, since nextSupplementParam returns at once while a rule is in
        // flight.
        endRule(true);
        nextSupplementParam();
    }
}

void CAdvancedSupplementManager::suppleSectorStockDataProgress(int first, int second,
                                                               std::string text1, std::string text2,
                                                               int dataType)
{
    static int s_sectorStockProgressCount = 0;
    if (!isRunning())
        return;
    // Here first is the total: with first at 5, the fifth counted report ends the rule, or any
    // report whose second is 1.
    s_sectorStockProgressCount = second == 1 ? first : s_sectorStockProgressCount + 1;
    if (first == -1) {
        // Stopped before the emission, so a receiver that opens a modal box finds the run already
        // ended.
        stopSupplement();
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, QStringLiteral("下载错误"),
                                  QString());
        return;
    }
    emit sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, first, s_sectorStockProgressCount,
                              UX::sToQs(text2), getDataTypeName(dataType));
    if (s_sectorStockProgressCount >= first) {
        s_sectorStockProgressCount = 0;
        endRule(true);
        nextSupplementParam();
    }
}

}  // namespace DM
