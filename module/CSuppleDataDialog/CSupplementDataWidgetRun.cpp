// Download run: the start button, the request of each kind and the worker thread.
#include <algorithm>

#include "client/CStockTreeWidget.h"
#include "datasource/Orvo.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "module/CSuppleDataDialog/core/SuppleDownloadJob.h"
#include "module/CSuppleDataDialog/core/SuppleJobBuild.h"
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleRequestBuild.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CRadioButton.h"

namespace DM {

void CSupplementDataWidget::onRunSuppleData()
{
    if (m_run.pressStart()) {
        m_ui.startButton->setText(QStringLiteral("暂停"));
        m_ui.kindList->setEnabled(false);
        m_downloading = true;
        return;
    }
    const int kind = m_kindByCaption.value(m_ui.kindList->currentText(), -1);
    const bool accepted =
        std::find(m_acceptedKinds.begin(), m_acceptedKinds.end(), kind) != m_acceptedKinds.end();
    // A kind that never shows progress keeps its worker to itself: a second press would only
    // start the same call again.
    if (accepted && !checkDownloading(static_cast<ESuppleMentField>(kind)) &&
        !(suppleKindStaysIdle(kind) && workerBusy(kind))) {
        m_run.setCapitalStages(capitalFlowStages(m_ui.capitalBoxes[0]->isChecked(),
                                                 m_ui.capitalBoxes[1]->isChecked()));
        dataDownload(static_cast<ESuppleMentField>(kind));
    }
}

bool CSupplementDataWidget::checkDownloading(ESuppleMentField kind)
{
    if (!m_downloading)
        return false;  // a new run counts its reports from nothing
    // Stop what runs, whatever the kind list shows by now.
    const int r = stopSupleData(static_cast<ESuppleMentField>(m_run.runKind()));
    endRun();
    showIdle(QString());
    m_ui.kindList->setEnabled(r == 0);
    return true;
}

int CSupplementDataWidget::stopSupleData(ESuppleMentField kind)
{
    const CSuppleStopRule rule = suppleStopRule(kind);
    callSuppleStop(rule.call, m_downloaderClaim.get());
    if (!rule.tip.isEmpty())
        m_ui.showTip(m_ui.cancelButton, rule.tip);
    return rule.result;
}

void CSupplementDataWidget::dataDownload(ESuppleMentField kind)
{
    const CSuppleKindTraits& traits = suppleKindTraits(kind);
    if (traits.acceptOrder < 0 && !traits.staysIdle)
        return;  // not a kind the widget downloads
    m_run.restartCount();
    m_ui.progressBar->reset();
    m_ui.progressBar->show();

    CSuppleRequestInput in;
    in.kind = kind;
    in.incremental = incrementalChecked();
    in.periodMs = periodMsOfCaption(m_ui.periodList->currentText(), m_rangePeriods);
    if (!buildRequestOf(traits.build, in)) {
        if (traits.refusalIdles)
            enable(true);
        return;
    }
    if (traits.request) {
        in.markets = m_request.markets;
        in.codes = m_request.codes;
        in.start = m_financeStart;
        in.end = m_financeEnd;
        in.financeMarkets = m_financeMarkets;
        in.financeCodes = m_financeCodes;
        in.historyContracts = [](const std::string& market, std::vector<std::string>& list) {
            return orvo::getHistoryContractsList(market, list);
        };
        const std::optional<rv::RPCHistoryDataParamD> r = buildSuppleRequest(in);
        if (!r)
            return;
        m_request = *r;
    }
    if (traits.startingText) {
        // Hidden again by enable(false) until the first report shows it.
        m_ui.showStatus(suppleStartingText(getSuppleMentFieldName(kind)));
    }
    if (traits.zeroBar)
        m_ui.progressBar->setValue(0);
    // Lists fetched while the widget stays idle only start their worker.
    if (!traits.staysIdle)
        enable(false);
    startWorker(kind);
}

bool CSupplementDataWidget::buildRequestOf(ESuppleBuild build, CSuppleRequestInput& in)
{
    switch (build) {
        case ESuppleBuild::None:
            return true;
        case ESuppleBuild::KLine:
            return buildParam4KLineData();
        case ESuppleBuild::SecondPicker:
            return buildParam4LonghubangAndLiangRongTrade();
        case ESuppleBuild::OutDateKLine:
            return buildParam4OutDateKLine();
        case ESuppleBuild::Fund:
            return buildParam4FundData();
        case ESuppleBuild::Special:
            return buildParam4SpecialData();
        case ESuppleBuild::Finance:
            return buildParam4FinanceData();
        case ESuppleBuild::Factor:
            return buildParam4FactorData();
        case ESuppleBuild::HSgtCapital:
            return buildParam4HSgtCapital() &&
                   m_run.takeCapitalStage(in.stageDataCode, in.stagePeriod);
        case ESuppleBuild::BondPicker:
            if (getSelectedMarketData(m_ui.bondTree).empty()) {
                m_ui.showTip(m_ui.startButton, QStringLiteral("未选择下载品种"));
                return false;
            }
            return true;
        case ESuppleBuild::AllSectors:
            return m_listKinds.count(SUPPLEMENT_FIELD_ALL_SECTORS) != 0;
    }
    return false;
}

// Goes straight to the job without startWorker: no new run is opened and no busy token is set, so
// the callbacks carry whatever run id is current.
void CSupplementDataWidget::downloadData(ESuppleMentField kind)
{
    runSuppleDownload(makeJob(kind));
}

bool CSupplementDataWidget::workerBusy(int kind) const
{
    return m_run.workerBusy(kind);
}

bool CSupplementDataWidget::incrementalChecked() const
{
    return m_ui.incremental->isChecked();
}

void CSupplementDataWidget::beginRun(int kind, int expected, bool hasRange)
{
    m_run.beginRun(kind, expected, hasRange);
    const ESuppleCall call = suppleWorkerCall(kind);
    if (call == ESuppleCall::History || call == ESuppleCall::Turnover)
        m_downloaderClaim = claimSharedDownloader(this, [this] {
            // Another requester stopped the downloader: this run reports nothing more.
            failRun(QString());
        });
    else
        m_downloaderClaim.reset();
}

void CSupplementDataWidget::endRun()
{
    m_downloaderClaim.reset();
    m_run.endRun();
}

CSuppleDownloadJob CSupplementDataWidget::makeJob(ESuppleMentField kind)
{
    return makeSuppleJob(kind,
                         {m_request, m_financeMarkets, m_financeCodes, m_financeStart, m_financeEnd,
                          m_tableIds, m_macroNames, m_listKinds},
                         m_run);
}

void CSupplementDataWidget::startWorker(ESuppleMentField kind)
{
    if (!suppleKindStaysIdle(kind))
        beginRun(kind, suppleExpectedReports(kind, m_financeCodes.size()),
                 suppleKindTraits(kind).hasRange);
    startBoundSuppleJob(makeJob(kind), m_run);
}

bool CSupplementDataWidget::gatherTreeAndRange(CStockTreeWidget* tree)
{
    m_request.markets.clear();
    m_request.codes.clear();
    return setRangeStockMarket1(tree, m_request.markets, m_request.codes) &&
           setRangeDatetime(m_financeStart, m_financeEnd);
}

bool CSupplementDataWidget::buildParam4KLineData()
{
    return gatherTreeAndRange(m_ui.mainTree);
}

bool CSupplementDataWidget::buildParam4LonghubangAndLiangRongTrade()
{
    return gatherTreeAndRange(m_ui.secondTree);
}

bool CSupplementDataWidget::buildParam4OutDateKLine()
{
    return gatherTreeAndRange(m_ui.contractTree);
}

bool CSupplementDataWidget::buildParam4HSgtCapital()
{
    if (!gatherTreeAndRange(m_ui.secondTree))
        return false;
    if (m_run.capitalStages().isEmpty()) {
        m_ui.showTip(m_ui.startButton, QStringLiteral("请选择下载数据类型"));
        return false;
    }
    return true;
}

bool CSupplementDataWidget::buildParam4FundData()
{
    m_request.markets.clear();
    m_request.codes.clear();
    return getStockCode4Fund(m_request.markets, m_request.codes) &&
           setRangeDatetime(m_financeStart, m_financeEnd);
}

bool CSupplementDataWidget::buildParam4SpecialData()
{
    m_financeMarkets.clear();
    m_financeCodes.clear();
    return setRangeStockMarket2(m_ui.secondTree, m_financeMarkets, m_financeCodes);
}

bool CSupplementDataWidget::buildParam4FinanceData()
{
    m_financeMarkets.clear();
    m_financeCodes.clear();
    m_tableIds.clear();
    if (!setRangeStockMarket2(m_ui.secondTree, m_financeMarkets, m_financeCodes))
        return false;
    m_tableIds = financeTableIds(incrementalChecked(),
                                 CSupplementDataControls::checkedBoxes(m_ui.financeBoxes));
    return setRangeDatetime(m_financeStart, m_financeEnd);
}

bool CSupplementDataWidget::buildParam4FactorData()
{
    m_financeMarkets.clear();
    m_financeCodes.clear();
    m_tableIds.clear();
    if (!setRangeStockMarket2(m_ui.secondTree, m_financeMarkets, m_financeCodes))
        return false;
    m_tableIds = factorIds(CSupplementDataControls::checkedBoxes(m_ui.factorBoxes));
    if (m_tableIds.empty()) {
        m_ui.showTip(m_ui.startButton, QStringLiteral("多因子数据下载参数为空"));
        return false;
    }
    return true;
}

// Kept for the host; the widget needs neither check.
bool CSupplementDataWidget::buildParam4SectorStock()
{
    return true;
}

bool CSupplementDataWidget::checkStockValid()
{
    return true;
}

}  // namespace DM
