// The run: start and stop, the worker, reports, completion, the fund stage, the repeat and
// fund timers, the time-of-day start and the dropped connection.
#include <QLabel>
#include <QMetaObject>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>
#include <thread>

#include "client/CStockTreeWidget.h"
#include "client/Clock.h"
#include "client/Singleton.h"
#include "datasource/HistoryDataDownloader.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "module/core/MDLog.h"
#include "module/core/ReceiveMsgCode.h"
#include "module/core/StringUtil.h"
#include "module/core/StructuredFundFile.h"
#include "ux/CCheckBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CMessageTip.h"
#include "ux/CProgressBar.h"
#include "ux/CSpinBox.h"
#include "ux/UXString.h"

namespace DM {

namespace {

const char* const kKeyPeriods = "suppledata";
const char* const kKeyFund = "fundData";

constexpr int kRetryMs = 10000;
constexpr int kFundDelayMs = 300000;
constexpr int kSecondsPerDay = 86400;

QString failedText()
{
    return QStringLiteral("下载失败,请重试!");
}

rv::HistoryDataDownloader* downloader()
{
    return utils::CSingletonT<rv::HistoryDataDownloader>::instance();
}

// True when `set` lies in the half-open span (prev, now] of seconds of the day, the span
// running over midnight when now < prev. A clock that went back (more than half a day
// "forward") matches only exactly.
bool passedSetTime(int prev, int now, int set)
{
    if (prev < 0)
        return now == set;
    const int span = (now - prev + kSecondsPerDay) % kSecondsPerDay;
    if (span == 0 || span > kSecondsPerDay / 2)
        return now == set && prev != now;
    const int offset = (set - prev + kSecondsPerDay) % kSecondsPerDay;
    return offset > 0 && offset <= span;
}

}  // namespace

void CFastDownloadDataWidget::transferSuppleDataCallBack(
    int a, int b, std::string text, std::string key,
    boost::function<void(int, int, QString, QString)>& f)
{
    if (f)
        f(a, b, UX::sToQs(key), UX::sToQs(text));
}

void CFastDownloadDataWidget::showTip(const QString& text)
{
    UX::CMessageTip::showTip(m_startButton, 64, text, 3, 300);
}

void CFastDownloadDataWidget::showStatus(const QString& text)
{
    m_statusLabel->setText(text);
    m_statusLabel->show();
}

void CFastDownloadDataWidget::resetProgress(bool show)
{
    m_progressBar->reset();
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setVisible(show);
}

void CFastDownloadDataWidget::armRepeatTimer()
{
    if (m_repeatBox->isChecked())
        m_repeatTimer->start(m_minuteSpin->value() * 60000);
    else
        m_repeatTimer->stop();
}

void CFastDownloadDataWidget::stopOwnDownload()
{
    // The downloader is shared with the data-centre widget and the scheme engine: stop it
    // only while a request of ours may still be running.
    if (!m_downloaderClaim)
        return;
    const DownloaderClaimPtr own = std::move(m_downloaderClaim);
    m_downloaderClaim.reset();
    stopSharedDownloader(own.get());
}

void CFastDownloadDataWidget::slotDownLoadData()
{
    if (m_downloading) {
        enable(true);
        resetProgress(false);
        m_repeatTimer->stop();
        m_fundTimer->stop();
        m_retryArmed = false;
        m_doneCount = 0;
        stopOwnDownload();
        m_gate.endRun();
        m_statusLabel->hide();
        return;
    }

    const CFastDownloadChoices c = choices();
    const CFastDownloadPeriods periods = buildFastDownloadPeriods(c);
    if (!c.nonDate && !periods.anyPeriodBox) {
        showTip(fastDownloadRefusalText(EFastDownloadStart::NoPeriod));
        return;
    }
    const CFastDownloadSelection selection = buildFastDownloadSelection(c, periods.advanced);
    const EFastDownloadStart decision = decideFastDownloadStart(c, periods, selection);
    switch (decision) {
        case EFastDownloadStart::PeriodRun:
            startPeriodRun(periods, selection, c.incremental);
            break;
        case EFastDownloadStart::FundStage:
            startFundOnlyRun();
            break;
        default:
            showTip(fastDownloadRefusalText(decision));
            break;
    }
}

void CFastDownloadDataWidget::startPeriodRun(const CFastDownloadPeriods& periods,
                                             const CFastDownloadSelection& selection,
                                             bool incremental)
{
    const std::vector<rv::RPCHistoryDataParamD> requests = buildFastDownloadRequests(
        periods, selection, fastDownloadCurrentDay(incremental), incremental);
    m_retryArmed = false;
    armRepeatTimer();
    resetProgress(false);
    m_templateQueue.clear();
    for (const auto& r : requests)
        m_templateQueue.push_back(r);
    m_templateIncremental = incremental;
    m_templatePerRequest = selection.count;
    restartStoredRequests();
}

void CFastDownloadDataWidget::restartStoredRequests()
{
    if (m_templateQueue.isEmpty())
        return;
    // A repeat after midnight asks for the new day.
    std::vector<rv::RPCHistoryDataParamD> fresh(m_templateQueue.begin(), m_templateQueue.end());
    refreshFastDownloadRange(fresh, m_templateIncremental);
    m_templateQueue = QList<rv::RPCHistoryDataParamD>(fresh.begin(), fresh.end());
    m_fundOnlyRun = false;
    m_workingQueue = m_templateQueue;
    m_perRequest = m_templatePerRequest;
    m_doneCount = 0;
    m_endedRequests = 0;
    m_expectedCount = m_templateQueue.size() * m_perRequest;
    m_failed = false;
    m_failure.clear();
    m_gate.endRun();
    m_stageKey = QLatin1String(kKeyPeriods);
    enable(false);
    m_statusLabel->hide();
    resetProgress(true);
    startWorker(m_workingQueue.first(), m_stageKey);
}

void CFastDownloadDataWidget::startWorker(const rv::RPCHistoryDataParamD& request,
                                          const QString& key)
{
    if (!downloader()) {
        endRunAtOnce(failedText());
        return;
    }
    m_downloaderClaim = claimSharedDownloader(this, [this] {
        // Another requester stopped the downloader: this request reports nothing more.
        m_downloaderClaim.reset();
        if (m_downloading)
            endRunAtOnce(failedText());
    });
    const CReportTicket ticket = m_gate.beginRun();
    boost::function<void(int, int, QString, QString)> f =
        [this, ticket](int a, int b, QString k, QString text) {
            ticket.post([this, a, b, k, text] { suppleProgress(a, b, k, text); });
        };
    const std::string keyText = qsToS(key);
    rv::HistoryDataCallback callback = [keyText, f](int a, int b, std::string text) mutable {
        transferSuppleDataCallBack(a, b, std::move(text), keyText, f);
    };
    std::thread([request, callback]() mutable {
        rv::HistoryDataDownloader* d = downloader();
        if (!d) {
            callback(-1, 0, qsToS(failedText()));
            return;
        }
        d->getHistoryDataAsync2(request, callback);
    }).detach();
}

void CFastDownloadDataWidget::suppleProgress(int a, int b, QString key, QString text)
{
    // The gate has dropped reports of earlier requests; one of another stage's key is stale
    // too.
    if (!m_downloading || key != m_stageKey)
        return;
    emit sigUpdateProgress(a, b, key, text);
}

void CFastDownloadDataWidget::slotUpdateProgress(int total, int done, QString key, QString curCode)
{
    if (!m_downloading || key != m_stageKey)
        return;
    const bool failure = total < 0;
    if (failure) {
        m_failed = true;
        m_failure = curCode;
    } else {
        ++m_doneCount;
    }
    m_progressBar->setMaximum(m_expectedCount);
    m_progressBar->setValue(qMin(m_doneCount, m_expectedCount));
    m_progressBar->show();
    showStatus(QStringLiteral("正在下载%1").arg(curCode));
    if (failure || done >= total)
        requestEnded();
}

void CFastDownloadDataWidget::requestEnded()
{
    m_downloaderClaim.reset();
    ++m_endedRequests;
    if (m_stageKey == QLatin1String(kKeyFund)) {
        finishRun();
        return;
    }
    m_doneCount = qMax(m_doneCount, m_endedRequests * m_perRequest);
    m_progressBar->setValue(qMin(m_doneCount, m_expectedCount));
    if (!m_workingQueue.isEmpty())
        m_workingQueue.removeFirst();
    if (!m_workingQueue.isEmpty())
        startWorker(m_workingQueue.first(), m_stageKey);
    else
        finishRun();
}

void CFastDownloadDataWidget::finishRun()
{
    if (m_stageKey != QLatin1String(kKeyFund) && m_fundBox->isChecked() &&
        !m_stockTree->getAddDataList().isEmpty()) {
        downFundData();
        return;
    }
    m_gate.endRun();
    m_downloaderClaim.reset();
    enable(true);
    m_downloading = false;
    resetProgress(false);
    if (m_failed)
        showStatus(m_failure.isEmpty() ? failedText() : m_failure);
    else
        showStatus(QStringLiteral("下载完成!"));
    m_doneCount = 0;
}

void CFastDownloadDataWidget::endRunAtOnce(const QString& failure)
{
    m_failed = true;
    m_failure = failure;
    m_stageKey = QLatin1String(kKeyFund);  // no fund stage after this
    finishRun();
}

void CFastDownloadDataWidget::downFundData()
{
    MD_LOG_INFO(boost::format("[CFastDownloadDataWidget::downFundData]start..."));
    const CFastDownloadFundRequest fund =
        buildFastDownloadFundRequest(readStructuredFundLines(structuredFundPath()));
    if (fund.count == 0) {
        if (m_downloading) {
            // After a period run there is nothing more to fetch: the run is complete.
            m_stageKey = QLatin1String(kKeyFund);
            finishRun();
        } else {
            enable(true);
        }
        return;
    }
    m_doneCount = 0;
    m_expectedCount = fund.count;
    m_perRequest = fund.count;
    m_endedRequests = 0;
    m_gate.endRun();
    m_stageKey = QLatin1String(kKeyFund);
    enable(false);
    m_statusLabel->hide();
    resetProgress(true);
    startWorker(fund.param, m_stageKey);
}

void CFastDownloadDataWidget::slotTimeout()
{
    if (m_downloading)
        return;
    if (m_retryArmed) {
        // The one retry after a dropped connection; then back to the set interval.
        m_retryArmed = false;
        armRepeatTimer();
        stopOwnDownload();
        if (m_fundOnlyRun)
            startFundOnlyRun();
        else
            restartStoredRequests();
        return;
    }
    if (!m_repeatBox->isChecked()) {
        m_repeatTimer->stop();
        return;
    }
    stopOwnDownload();
    restartStoredRequests();
}

void CFastDownloadDataWidget::slotDeferredDownFund()
{
    if (m_downloading)
        return;
    m_fundTimer->stop();
    if (m_timedBox->isChecked())
        startFundOnlyRun();
}

void CFastDownloadDataWidget::startFundOnlyRun()
{
    m_fundOnlyRun = true;
    m_failed = false;
    m_failure.clear();
    downFundData();
}

void CFastDownloadDataWidget::slotCheckUpdateTime(QString time)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, time] { slotCheckUpdateTime(time); }, Qt::QueuedConnection);
        return;
    }
    if (time == QLatin1String("--:--:--"))
        time = utils::now().time().toString(QStringLiteral("hh:mm:ss"));
    const QTime now = QTime::fromString(time, QStringLiteral("hh:mm:ss"));
    if (!now.isValid())
        return;
    const int second = now.msecsSinceStartOfDay() / 1000;
    const int prev = m_lastCheckSecond;
    m_lastCheckSecond = second;
    if (!m_timedBox->isChecked() || m_downloading)
        return;
    const int set = m_timeEdit->time().msecsSinceStartOfDay() / 1000;
    if (passedSetTime(prev, second, set))
        slotDownLoadData();
}

void CFastDownloadDataWidget::onReceiveMsg(int code, std::string text)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, code, text] { onReceiveMsg(code, text); }, Qt::QueuedConnection);
        return;
    }
    if (code != RECEIVE_MSG_DISCONNECTED || !m_downloading)
        return;
    stopOwnDownload();
    m_gate.endRun();
    enable(true);
    resetProgress(false);
    showStatus(QStringLiteral("请先登录后再下载数据!"));
    // Whatever stage the drop cut short, the retry starts the run again from its start.
    m_retryArmed = true;
    m_repeatTimer->start(kRetryMs);
    showStatus(QStringLiteral("下载过程中断线，10秒后自动重新下载..."));
    m_fundTimer->start(kFundDelayMs);
}

}  // namespace DM
