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

// Drives a download run from the click, timer or clock tick that starts it to its end, with m_run
// deciding what comes next. startWorker() sends one request from a detached thread; its reports
// come back through the gate to suppleProgress() and slotUpdateProgress(), and requestEnded() then
// starts the next request or calls finishRun(), which may add a fund stage first. The shared state
// is m_downloading, the gate and the downloader claim, and a path that cuts a run short has to
// settle all three.
rv::HistoryDataDownloader* downloader()
{
    return utils::CSingletonT<rv::HistoryDataDownloader>::instance();
}

}  // namespace

// Text and key arrive in one order and are passed on in the other. An empty function is skipped,
// since calling one would throw.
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

// The range goes back to 0 to 100 because slotUpdateProgress() sets the maximum to the run's
// expected count.
void CFastDownloadDataWidget::resetProgress(bool show)
{
    m_progressBar->reset();
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setVisible(show);
}

// Starting a running QTimer restarts its interval, so the wait counts from this call. A value of
// 20 gives 20 * 60000 = 1,200,000 ms.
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
    // The member is emptied before the stop, so code that runs during it finds no claim of ours,
    // while the local copy keeps the claim alive for the call.
    const DownloaderClaimPtr own = std::move(m_downloaderClaim);
    m_downloaderClaim.reset();
    stopSharedDownloader(own.get());
}

void CFastDownloadDataWidget::slotDownLoadData()
{
    // A click during a run means stop. enable(true) clears m_downloading first, so a late report
    // or claim callback finds no run, and both timers are stopped so that neither starts one
    // again.
    if (m_downloading) {
        enable(true);
        resetProgress(false);
        m_repeatTimer->stop();
        m_fundTimer->stop();
        m_run.userStopped();
        stopOwnDownload();
        m_gate.endRun();
        m_statusLabel->hide();
        return;
    }

    const CFastDownloadChoices c = choices();
    const CFastDownloadPeriods periods = buildFastDownloadPeriods(c);
    // The non-date box alone is enough to go on, since it can lead to a fund stage without any
    // period.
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
    // The requests are kept in m_run, so a retry or repeat can replay them through
    // restartStoredRequests() without reading the controls again.
    m_run.storePeriods(requests, selection.count, incremental);
    armRepeatTimer();
    resetProgress(false);
    restartStoredRequests();
}

void CFastDownloadDataWidget::restartStoredRequests()
{
    // With nothing to restart, the page stays as it is and does not enter the running state.
    if (!m_run.restartPeriods())
        return;
    m_gate.endRun();
    enable(false);
    m_statusLabel->hide();
    resetProgress(true);
    startWorker(m_run.currentRequest(), m_run.stageKey());
}

void CFastDownloadDataWidget::startWorker(const rv::RPCHistoryDataParamD& request,
                                          const QString& key)
{
    if (!downloader()) {
        endRunAtOnce(CFastDownloadRun::failedText());
        return;
    }
    m_downloaderClaim = claimSharedDownloader(this, [this] {
        // Another requester stopped the downloader: this request reports nothing more.
        m_downloaderClaim.reset();
        if (m_downloading)
            endRunAtOnce(CFastDownloadRun::failedText());
    });
    // Each request gets its own ticket, so reports of the request before it no longer get through.
    const CReportTicket ticket = m_gate.beginRun();
    boost::function<void(int, int, QString, QString)> f =
        [this, ticket](int a, int b, QString k, QString text) {
            ticket.post([this, a, b, k, text] { suppleProgress(a, b, k, text); });
        };
    const std::string keyText = qsToS(key);
    rv::HistoryDataCallback callback = [keyText, f](int a, int b, std::string text) mutable {
        transferSuppleDataCallBack(a, b, std::move(text), keyText, f);
    };
    // The thread is detached and outlives this call, so request and callback are captured by copy.
    // The second downloader test reports through the callback, because widgets must not be touched
    // from this thread.
    std::thread([request, callback]() mutable {
        rv::HistoryDataDownloader* d = downloader();
        if (!d) {
            callback(-1, 0, qsToS(CFastDownloadRun::failedText()));
            return;
        }
        d->getHistoryDataAsync2(request, callback);
    }).detach();
}

void CFastDownloadDataWidget::suppleProgress(int a, int b, QString key, QString text)
{
    // The gate has dropped reports of earlier requests; one of another stage's key is stale
    // too.
    if (!m_downloading || !m_run.isStageKey(key))
        return;
    emit sigUpdateProgress(a, b, key, text);
}

void CFastDownloadDataWidget::slotUpdateProgress(int total, int done, QString key, QString curCode)
{
    // Tested again because the slot is public and can be reached without suppleProgress().
    if (!m_downloading || !m_run.isStageKey(key))
        return;
    const bool ended = m_run.report(total, done, curCode);
    m_progressBar->setMaximum(m_run.expectedCount());
    m_progressBar->setValue(m_run.shownProgress());
    m_progressBar->show();
    showStatus(QStringLiteral("正在下载%1").arg(curCode));
    // Comes last: requestEnded() may finish the run, hide the bar and show the outcome, which the
    // lines above would otherwise overwrite.
    if (ended)
        requestEnded();
}

void CFastDownloadDataWidget::requestEnded()
{
    // The finished request gives up its claim before startWorker() takes a new one for the next.
    m_downloaderClaim.reset();
    const bool more = m_run.requestEnded();
    if (!m_run.inFundStage())
        m_progressBar->setValue(m_run.shownProgress());
    if (more)
        startWorker(m_run.currentRequest(), m_run.stageKey());
    else
        finishRun();
}

void CFastDownloadDataWidget::finishRun()
{
    // The stage test keeps the fund stage from following itself: when that stage ends, this method
    // runs again and has to go on to the closing steps.
    if (!m_run.inFundStage() && m_fundBox->isChecked() &&
        !m_stockTree->getAddDataList().isEmpty()) {
        downFundData();
        return;
    }
    m_gate.endRun();
    m_downloaderClaim.reset();
    enable(true);
    m_downloading = false;
    resetProgress(false);
    showStatus(m_run.outcomeText());
    // Called after outcomeText() has been read, so the message still describes the run that just
    // ended.
    m_run.completed();
}

void CFastDownloadDataWidget::endRunAtOnce(const QString& failure)
{
    m_run.failAtOnce(failure);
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
            m_run.skipFund();
            finishRun();
        } else {
            enable(true);
        }
        return;
    }
    m_run.beginFund(fund.count);
    m_gate.endRun();
    enable(false);
    m_statusLabel->hide();
    resetProgress(true);
    startWorker(fund.param, m_run.stageKey());
}

void CFastDownloadDataWidget::slotTimeout()
{
    switch (m_run.timeout(m_downloading, m_repeatBox->isChecked())) {
        case EFastDownloadTimeout::Nothing:
            return;
        case EFastDownloadTimeout::StopTimer:
            m_repeatTimer->stop();
            return;
        // After a dropped connection the timer runs at the short retry delay. Arming it again
        // restores the user's interval, or stops it if the repeat box is not ticked.
        case EFastDownloadTimeout::RetryFund:
            armRepeatTimer();
            stopOwnDownload();
            startFundOnlyRun();
            return;
        case EFastDownloadTimeout::RetryPeriods:
            armRepeatTimer();
            stopOwnDownload();
            restartStoredRequests();
            return;
        // The timer already has the right interval and repeats by itself, so it is not armed
        // again.
        case EFastDownloadTimeout::Repeat:
            stopOwnDownload();
            restartStoredRequests();
            return;
    }
}

void CFastDownloadDataWidget::slotDeferredDownFund()
{
    // Returns before stop(), so the timer keeps ticking and asks again until the current run is
    // over.
    if (m_downloading)
        return;
    m_fundTimer->stop();
    if (m_timedBox->isChecked())
        startFundOnlyRun();
}

void CFastDownloadDataWidget::startFundOnlyRun()
{
    m_run.beginFundOnly();
    downFundData();
}

void CFastDownloadDataWidget::slotCheckUpdateTime(QString time)
{
    // Calls from another thread are queued to the widget's own thread with a copy of the text,
    // since the code below reads controls.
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
    // Both times are compared as seconds of the day: 09:30:15 gives 34215 and a set time of 09:30
    // gives 34200. m_downloading is part of the decision because slotDownLoadData() would stop a
    // run that is on.
    const int second = now.msecsSinceStartOfDay() / 1000;
    const int set = m_timeEdit->time().msecsSinceStartOfDay() / 1000;
    if (m_run.timeOfDayDue(second, set, m_timedBox->isChecked(), m_downloading))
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
    // The download is stopped and the gate closed before the page turns idle, so no late report of
    // the broken run can write over the status text.
    stopOwnDownload();
    m_gate.endRun();
    enable(true);
    resetProgress(false);
    showStatus(QStringLiteral("请先登录后再下载数据!"));
    // Whatever stage the drop cut short, the retry starts the run again from its start.
    m_run.connectionDropped();
    // Starts whether or not the repeat box is ticked, and replaces an interval already running.
    // slotTimeout() then picks the retry.
    m_repeatTimer->start(CFastDownloadRun::kRetryDelayMs);
    showStatus(QStringLiteral("下载过程中断线，10秒后自动重新下载..."));
    m_fundTimer->start(CFastDownloadRun::kFundDelayMs);
}

}  // namespace DM
