// Progress: the data-source reports, completion and the service's messages.
#include <QMetaObject>
#include <QThread>
#include <system_error>
#include <thread>

#include "client/CIndexCustomEvent.h"
#include "client/CSmartKeyboardDialog.h"
#include "client/CStockTreeWidget.h"
#include "client/Singleton.h"
#include "datasource/Orvo.h"
#include "module/CSuppleDataDialog/CMacroTreeView.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleRunRules.h"
#include "module/CSuppleDataDialog/core/SuppleServiceMessage.h"
#include "module/core/MDLog.h"
#include "module/core/ReceiveMsgCode.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/EventId.h"

namespace DM {

// --- callbacks bound by the worker; they run on the library's threads and reach the widget
// only through the run controller's report slot

rv::HistoryDataCallback CSupplementDataWidget::historyCallback() const
{
    return m_run.historyCallback("suppledata");
}

// Passes key before text, the order suppleProgress takes. An empty target is skipped, since
// calling an empty boost::function throws.
void CSupplementDataWidget::transferSuppleDataCallBack(
    int a, int b, std::string text, std::string key,
    boost::function<void(int, int, QString, QString)> target)
{
    if (target)
        target(a, b, QString::fromStdString(key), QString::fromStdString(text));
}

// --- reporters: the current run's, from any thread

void CSupplementDataWidget::suppleProgress(int a, int b, QString key, QString text)
{
    m_run.report(a, b, text.toStdString(), key.toStdString(), true);
}

void CSupplementDataWidget::suppleSectorProgress(int a, int b, std::string text, std::string extra)
{
    // The library's own text is the message, a failure's reason included.
    m_run.report(a, b, extra.empty() ? text : extra, text, false);
}

void CSupplementDataWidget::suppleFinanceDataProgress(int a, int, std::string first,
                                                      std::string second)
{
    m_run.reportCounted(a, second, first);
}

void CSupplementDataWidget::suppleSpecialDataProgress(int a, int, std::string text)
{
    m_run.reportCounted(a, text, std::string());
}

void CSupplementDataWidget::suppleBondDataProgress(int a, int b, std::string text)
{
    m_run.report(a, b, text, std::string(), false);
}

// Runs on the detached thread that followUp starts. It uses no widget member, so the widget may
// close meanwhile, and the list is dropped on return.
void CSupplementDataWidget::addHistoryListToSector()
{
    std::vector<std::shared_ptr<mdservice::CInstrumentDetail>> list;
    orvo::getAllHistoryContractsList(list);
}

// --- the user-interface thread

void CSupplementDataWidget::customEvent(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(kSuppleProgressEventType)) {
        UX::CBaseWidget::customEvent(event);
        return;
    }
    if (!dynamic_cast<CIndexCustomEvent*>(event))
        return;
    // The event brings the latest report, which may be newer than the one it was posted for.
    CSuppleReport r;
    if (!m_run.takeReport(r))
        return;
    // Reports of a run that ended, or of an earlier one, count for nothing.
    if (!m_downloading || !m_run.isCurrent(r.run))
        return;
    const CSuppleProgressStep step = m_run.readReport(r);
    if (step.end == ESuppleProgressEnd::Failure) {
        failRun(QString::fromStdString(r.message));
        return;
    }
    m_ui.showProgress(getSuppleMentFieldName(static_cast<ESuppleMentField>(m_run.runKind())),
                      step.done, step.total);
    if (step.end == ESuppleProgressEnd::NextStage) {
        startNextCapitalStage();
    } else if (step.end == ESuppleProgressEnd::Complete) {
        completeRun();
    }
}

void CSupplementDataWidget::failRun(const QString& libraryText)
{
    m_run.runOver();
    endRun();
    showIdle(suppleFailureText(libraryText));
    m_ui.progressBar->hide();
}

void CSupplementDataWidget::showIdle(const QString& status)
{
    m_ui.progressBar->reset();
    enable(true);
    m_ui.showStatus(status);
}

void CSupplementDataWidget::completeRun()
{
    m_run.runOver();
    endRun();
    if (m_run.runKind() == SUPPLEMENT_FIELD_HSGT_CAPITAL) {
        const UX::CCheckBox* details = m_ui.capitalBoxes[1];
        if (details->isVisibleTo(this) && details->isChecked())
            orvo::updateSgtHgtOwnSharesDetail();
    }
    showIdle(kSuppleCompleteText);
    m_ui.progressBar->hide();

    CSuppleRangeTextInput range;
    range.hasRange = m_run.runHasRange();
    range.custom = m_ui.custom->isEnabled() && m_ui.custom->isChecked();
    if (range.custom) {
        range.startText = m_ui.startDate->text();
        range.endText = m_ui.endDate->text();
    }
    range.start = m_financeStart;
    range.end = m_financeEnd;
    m_rangeText = suppleRangeText(range);

    followUp();
}

void CSupplementDataWidget::followUp()
{
    const ESuppleFollowUp next = m_run.followUp();
    switch (next) {
        case ESuppleFollowUp::None:
            break;
        case ESuppleFollowUp::MacroTree: {
            std::vector<std::string> names{std::string()};
            createMacroTree(names);
            if (m_ui.macroView)  // built when first shown
                m_ui.macroView->expandAll();
            break;
        }
        case ESuppleFollowUp::CodeListChanged:
        case ESuppleFollowUp::CodeListChangedAndHistory:
            orvo::stockCodeListChanged();
            m_ui.mainTree->reload();
            utils::CSingletonT<CSmartKeyboardDialog>::instance()->init();
            if (next == ESuppleFollowUp::CodeListChangedAndHistory) {
                try {
                    std::thread(&CSupplementDataWidget::addHistoryListToSector).detach();
                } catch (const std::system_error& e) {
                    MD_LOG_ERROR(boost::format("data centre: no expired-contract thread: %1%") %
                                 e.what());
                }
            }
            break;
        case ESuppleFollowUp::NotifyHost:
            emit sigDeleverEvent(UX::EVENT_SUPPLEMENT_FINISHED, 0, 0, QString(), nullptr);
            break;
    }
}

void CSupplementDataWidget::startNextCapitalStage()
{
    int dataCode = 0;
    qint64 period = 0;
    if (!m_run.takeCapitalStage(dataCode, period))
        return;
    // The same instruments and range as the stage before; the controls are locked since.
    m_request.dataCode = dataCode;
    m_request.period = period;
    m_ui.showStatus(suppleStartingText(getSuppleMentFieldName(SUPPLEMENT_FIELD_HSGT_CAPITAL)));
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->show();
    enable(false);
    startWorker(SUPPLEMENT_FIELD_HSGT_CAPITAL);
}

void CSupplementDataWidget::onReceiveMsg(int code, std::string text)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, code, text]() { onReceiveMsg(code, text); }, Qt::QueuedConnection);
        return;
    }
    if (code == RECEIVE_MSG_PROGRESS) {
        const std::optional<CSuppleProgressMessage> m = parseSuppleProgressMessage(text);
        if (m)
            suppleProgress(m->total, m->done, QString::number(m->key), m->item);
        return;
    }
    const ESuppleNotice notice = m_run.serviceNotice(code, m_downloading);
    if (notice == ESuppleNotice::Resume)
        onRunSuppleData();
    const CSuppleNoticeLook look = suppleNoticeLook(notice);
    if (look.alert)
        m_ui.statusLine->setColorKey(QStringLiteral("clr_global_rise"));
    if (!look.paused)
        return;
    if (!look.status.isEmpty())
        m_ui.statusLine->setText(look.status, 100000);
    // The service's next report of this run brings the running look back.
    if (notice == ESuppleNotice::Disconnected)
        m_run.setReportHook([this] { emit sigUpdateSuppleBtnAndState(); });
    m_ui.statusLine->show();
    m_ui.startButton->setText(QStringLiteral("继续"));
    if (!look.readsPosition)
        return;

    const CSupplePausePosition pos =
        findSupplePausePosition(m_request.markets, m_request.codes, text,
                                [](const std::string& market, const std::string& c) {
                                    return orvo::getStockCodeInOrvo(market, c);
                                });
    const ESupplePauseLook at = m_run.pausedAt(pos);
    if (at == ESupplePauseLook::Paused)
        return;
    m_ui.statusLine->hide();
    m_ui.startButton->setText(QStringLiteral("开始"));
    if (at == ESupplePauseLook::Ended)
        enable(true);
}

void CSupplementDataWidget::slotUpdateSuppleBtnAndState()
{
    m_run.clearReportHook();
    // Only a download of this widget comes back to the running look.
    if (!m_downloading)
        return;
    m_run.serviceBack();
    m_ui.startButton->setText(QStringLiteral("暂停"));
    m_ui.kindList->setEnabled(false);
}

void CSupplementDataWidget::slotUpdateProgress(int total, int done, QString, QString)
{
    if (!m_downloading)
        return;
    if (m_ui.progressBar->maximum() < total)
        m_ui.progressBar->setRange(0, total);
    m_ui.progressBar->setValue(done);
    if (total == done) {
        enable(true);
        m_ui.showTip(m_ui.startButton, QStringLiteral("数据补充完成"));
        m_ui.progressBar->reset();
    }
}

}  // namespace DM
