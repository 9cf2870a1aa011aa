// The scheme engine's run loop: one rule at a time, each on a short detached worker thread
// whose data-source call reports back through the callback adapter.

#include <QMetaObject>
#include <QThread>
#include <exception>
#include <thread>
#include <utility>

#include "datasource/HistoryDataDownloader.h"
#include "datasource/Orvo.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/ReceiveMsgCode.h"
#include "module/core/ServiceProgressText.h"
#include "module/core/SupplementMsgType.h"
#include "module/core/SupplementStepReport.h"
#include "ux/UXString.h"

namespace DM {

namespace {

const char kProgressKey[] = "advancedsuppledata";

QString downloadErrorText()
{
    return QStringLiteral("下载错误");
}

bool usesHistoryRequest(int dataType)
{
    switch (dataType) {
        case ADVANCED_DATA_KLINE:
        case ADVANCED_DATA_TICK:
        case ADVANCED_DATA_INNER_OUTER:
        case ADVANCED_DATA_STRUCTURED_FUND:
        case ADVANCED_DATA_LONGHUBANG:
        case ADVANCED_DATA_HSGT_CAPITAL_STAT:
        case ADVANCED_DATA_LIANGRONG:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- flags -----------------------------------------------------------------------------

void CAdvancedSupplementManager::setStarted(bool started)
{
    m_started = started;
}

bool CAdvancedSupplementManager::isStarted() const
{
    return m_started;
}

bool CAdvancedSupplementManager::isStartUpDownloaded() const
{
    return m_startUpDownloading;
}

bool CAdvancedSupplementManager::isRunning() const
{
    return m_supplementing || m_startUpDownloading;
}

bool CAdvancedSupplementManager::ruleInFlight() const
{
    return m_gate.currentRun() != 0;
}

// --- starting and stopping ---------------------------------------------------------------

void CAdvancedSupplementManager::supplementSolution(QString name)
{
    const auto scheme = m_solutions.constFind(name);
    if (scheme == m_solutions.constEnd()) {
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, QStringLiteral("无该方案"),
                                  QString());
        return;
    }
    if (scheme->isEmpty()) {
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, QStringLiteral("请添加方案规则"),
                                  QString());
        return;
    }
    m_supplementing = true;
    m_started = true;
    m_pendingRules = *scheme;
    m_runningSolution = name;
    // A rule still in flight (a timed run during a manual one, a second start) keeps the
    // shared downloader; the new rules follow when it ends.
    if (!ruleInFlight())
        nextSupplementParam();
}

void CAdvancedSupplementManager::stopSupplement()
{
    endSupplement(true);
}

void CAdvancedSupplementManager::endSupplement(bool stopLibrary)
{
    const bool wasRunning = isRunning() || ruleInFlight();
    const DownloaderClaimPtr claim = m_downloaderClaim;
    m_supplementing = false;
    m_pendingRules.clear();
    m_runningSolution.clear();
    m_startUpDownloading = false;
    m_startUpQueue.clear();
    m_lastDisconnectType = -1;
    endRule(false);
    // The library's stops end every download of their kind, the data-centre and
    // fast-download widgets' included: only stop what the engine itself started.
    if (!wasRunning || !stopLibrary)
        return;
    if (usesHistoryRequest(m_currentRule.dataType)) {
        stopSharedDownloader(claim.get());
        return;
    }
    switch (m_currentRule.dataType) {
        case ADVANCED_DATA_FINANCE:
            orvo::stopDownFinanceData();
            break;
        case ADVANCED_DATA_DIVIDEND:
            orvo::stopDownDrData();
            break;
        default:
            break;
    }
}

void CAdvancedSupplementManager::downloaderStoppedElsewhere()
{
    // The downloader is stopped already and reports nothing more for this rule.
    endSupplement(false);
    emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, downloadErrorText(), QString());
}

// --- the loop ------------------------------------------------------------------------------

void CAdvancedSupplementManager::nextSupplementParam()
{
    // One worker at a time on the shared downloader: the end of the rule in flight calls
    // here again.
    if (ruleInFlight())
        return;
    if (!isRunning())
        return;
    if (m_startUpDownloading) {
        startDownloadStartUpData();
        return;
    }
    if (m_pendingRules.isEmpty()) {
        // Receivers open modal boxes inside the emission: the run has ended before it.
        m_runningSolution.clear();
        m_supplementing = false;
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_FINISHED, 0, 0, QString(), QString());
        return;
    }
    const auto first = m_pendingRules.begin();
    CAdvancedRequestParam rule = first.value();
    m_pendingRules.erase(first);
    startRule(rule, m_runningSolution);
}

void CAdvancedSupplementManager::startRule(const CAdvancedRequestParam& rule,
                                           const QString& solution)
{
    m_currentRule = rule;
    const CRuleTicket ticket{m_gate.beginRun(), this};
    m_inFlightSolution = solution;
    m_inFlightWriteBack.reset();
    if (usesHistoryRequest(rule.dataType))
        m_downloaderClaim = claimSharedDownloader(this, [this] { downloaderStoppedElsewhere(); });
    try {
        std::thread([copy = CAdvancedRequestParam(rule), ticket]() mutable {
            doSupplementParam(copy, ticket);
        }).detach();
    } catch (const std::exception&) {
        // No thread to download on: the run cannot go on.
        stopSupplement();
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, downloadErrorText(), QString());
    }
}

void CAdvancedSupplementManager::endRule(bool succeeded)
{
    m_downloaderClaim.reset();
    if (!ruleInFlight())
        return;
    m_gate.endRun();
    if (succeeded && m_inFlightWriteBack)
        applyIncrementalWriteBack(m_inFlightSolution, *m_inFlightWriteBack);
    m_inFlightWriteBack.reset();
    m_inFlightSolution.clear();
}

// --- the worker (its own thread) ------------------------------------------------------------

void CAdvancedSupplementManager::postToEngine(const CRuleTicket& ticket,
                                              std::function<void(CAdvancedSupplementManager&)> fn)
{
    // A released engine closes its gate before it dies; a rule that has ended, or a run
    // that was stopped, has a stale ticket.
    CAdvancedSupplementManager* engine = ticket.engine;
    ticket.report.post([engine, fn = std::move(fn)] { fn(*engine); });
}

void CAdvancedSupplementManager::postReport(const CRuleTicket& ticket, int first, int second,
                                            QString key, QString text, int dataType)
{
    postToEngine(ticket, [=](CAdvancedSupplementManager& engine) {
        engine.suppleProgress(first, second, key, text, dataType);
    });
}

rv::HistoryDataCallback CAdvancedSupplementManager::makeCallback(const CRuleTicket& ticket,
                                                                 int dataType)
{
    ProgressTarget target = [ticket](int first, int second, QString key, QString text, int type) {
        postReport(ticket, first, second, std::move(key), std::move(text), type);
    };
    return [target, dataType](int total, int done, std::string text) mutable {
        int first = 0;
        int second = 0;
        if (!toStepReport(total, done, first, second))
            return;
        try {
            transferSuppleDataCallBack(first, second, std::move(text), kProgressKey, dataType,
                                       target);
        } catch (...) {
            // The library's thread is not ours to unwind: the report is lost, not the process.
        }
    };
}

void CAdvancedSupplementManager::transferSuppleDataCallBack(int first, int second, std::string text,
                                                            std::string key, int dataType,
                                                            ProgressTarget& target)
{
    if (target)
        target(first, second, UX::sToQs(key), UX::sToQs(text), dataType);
}

void CAdvancedSupplementManager::doSupplementParam(CAdvancedRequestParam& rule,
                                                   const CRuleTicket& ticket)
{
    const int dataType = rule.dataType;
    const QString caption = getDataTypeName(dataType);
    const QString key = QString::fromLatin1(kProgressKey);
    auto fail = [&] { postReport(ticket, -1, 0, key, QString(), dataType); };
    // The blocking calls finish their rule only through a service message; their own
    // report just tells the user the call returned.
    auto ownReport = [&](bool ok) {
        if (ok)
            postReport(ticket, 1, 1, key, caption, dataType);
        else
            fail();
    };
    try {
        if (usesHistoryRequest(dataType) || dataType == ADVANCED_DATA_FINANCE) {
            if (std::optional<CIncrementalWriteBack> back = readyCodeAndTime(rule)) {
                // Posted before the call, so it is in place before any report can end the
                // rule; applied only if the rule then ends successfully.
                postToEngine(ticket, [back = *back](CAdvancedSupplementManager& engine) {
                    engine.m_inFlightWriteBack = back;
                });
            }
            rv::RPCHistoryDataParamD request = rule.toHistoryDataParam();
            if (dataType == ADVANCED_DATA_LONGHUBANG ||
                dataType == ADVANCED_DATA_HSGT_CAPITAL_STAT ||
                dataType == ADVANCED_DATA_LIANGRONG) {
                request.period = kPeriodDay;
                request.dataCode = dataType == ADVANCED_DATA_LONGHUBANG ? META_ID_LONGHUBANG
                                   : dataType == ADVANCED_DATA_HSGT_CAPITAL_STAT
                                       ? META_ID_HSGT_CAPITAL_STAT
                                       : META_ID_LIANGRONG;
            }
            if (dataType == ADVANCED_DATA_FINANCE) {
                orvo::downFinanceData2(request, makeCallback(ticket, dataType));
            } else if (auto* downloader =
                           utils::CSingletonT<rv::HistoryDataDownloader>::instance()) {
                downloader->getHistoryDataAsync2(request, makeCallback(ticket, dataType));
            } else {
                fail();
            }
        } else {
            switch (dataType) {
                case ADVANCED_DATA_DIVIDEND:
                    ownReport(
                        orvo::downloadDividData(rule.dateRangeType == DATE_RANGE_INCREMENTAL));
                    break;
                case ADVANCED_DATA_DIVIDEND_BONUS:
                    ownReport(orvo::downRreDividData());
                    break;
                case ADVANCED_DATA_SECTOR_STOCK:
                    orvo::downSectorStock(nullptr, rv::HistoryDataCallback());
                    ownReport(true);
                    break;
                case ADVANCED_DATA_INDUSTRY_STOCK:
                    ownReport(orvo::downIndustryData());
                    break;
                default:
                    break;  // nothing to call; a service message or a stop ends the rule
            }
        }
    } catch (...) {
        // Nothing may escape a detached thread.
        try {
            fail();
        } catch (...) {
        }
    }
    try {
        postToEngine(ticket, [caption](CAdvancedSupplementManager& engine) {
            emit engine.sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, 100, 0, caption, QString());
        });
    } catch (...) {
    }
}

// --- reports (user-interface thread) ----------------------------------------------------------

void CAdvancedSupplementManager::suppleProgress(int first, int second, QString key, QString text,
                                                int dataType)
{
    if (key != QLatin1String(kProgressKey) || !isRunning())
        return;
    if (first == -1) {
        stopSupplement();
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, downloadErrorText(), QString());
        return;
    }
    emit sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, second, first + 1, text,
                              getDataTypeName(dataType));
    if (first + 1 == second) {
        endRule(true);
        nextSupplementParam();
    }
}

void CAdvancedSupplementManager::onReceiveMsg(int code, std::string text)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, code, text = std::move(text)] { onReceiveMsg(code, text); },
            Qt::QueuedConnection);
        return;
    }
    if (code == RECEIVE_MSG_PROGRESS) {
        int done = 0;
        int total = 0;
        if (!parseServiceProgress(UX::sToQs(text), done, total))
            return;
        if (!isRunning())
            return;
        if (done == -1) {
            // As the callback's failure: the run must not go on unseen after the error box.
            stopSupplement();
            emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, downloadErrorText(), QString());
            return;
        }
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, total, done, QString(),
                                  getDataTypeName(m_currentRule.dataType));
        if (done == total) {
            endRule(true);
            nextSupplementParam();
        }
        return;
    }
    if (code == RECEIVE_MSG_DISCONNECTED) {
        if (m_lastDisconnectType == m_currentRule.dataType)
            return;
        m_lastDisconnectType = m_currentRule.dataType;
        emit sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, QStringLiteral("网络断开,请稍后重试"),
                                  QString());
    }
}

}  // namespace DM
