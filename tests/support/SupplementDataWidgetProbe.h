/*
 * Opens the data-centre widget to tests: events go in through handleEvent, and controls, selection
 * data and run state are read back from the widget's members. Further forwarders call its private
 * steps directly, such as building trees, collecting selected codes, reporting progress and
 * starting or stopping a download. The probe stores just the widget pointer, so several probes on
 * one widget see the same state. Asking for the macro or fund view is more than a read, as it
 * first builds the list.
 */
#pragma once

#include <QString>

#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "module/CSuppleDataDialog/CTreeContainer.h"
#include "module/CSuppleDataDialog/SupplementDataControlIds.h"

namespace DM {

// Test access to the data-centre widget's controls and state (a friend of the widget).
// Tests drive the widget through handleEvent, as the framework does, and read back the
// controls a user sees.
struct CSupplementDataWidgetProbe
{
    // Borrows the widget, which must outlive the probe and the references taken from it.
    explicit CSupplementDataWidgetProbe(CSupplementDataWidget* widget) : w(widget) {}

    bool handleEvent(int event, int sender, int value = 0, const QString& text = QString(),
                     void* data = nullptr)
    {
        return w->handleEvent(event, sender, value, text, data);
    }

    CStockTreeWidget* mainTree() const { return w->m_ui.mainTree; }
    CStockTreeWidget* secondTree() const { return w->m_ui.secondTree; }
    CStockTreeWidget* bondTree() const { return w->m_ui.bondTree; }
    CStockTreeWidget* contractTree() const { return w->m_ui.contractTree; }
    UX::CBaseWidget* macroWidget() const { return w->m_ui.macroWidget; }
    // The lists are built when first shown; asking for one builds it.
    CMacroTreeView* macroView() const
    {
        // The build has to come before the member is read, or the pointer returned would be the
        // one from before the list existed. The static_cast has no run-time check, so macroWidget
        // must really be a CTreeContainer.
        static_cast<CTreeContainer*>(w->m_ui.macroWidget)->ensureBuilt();
        return w->m_ui.macroView;
    }
    // Reads the pointer as it stands; unlike macroView it does not trigger the build.
    QStandardItemModel* macroModel() const { return w->m_ui.macroModel; }
    UX::CBaseWidget* fundWidget() const { return w->m_ui.fundWidget; }
    CSuppleTreeView* fundView() const
    {
        // Same order as in macroView: build first, then read the view.
        static_cast<CTreeContainer*>(w->m_ui.fundWidget)->ensureBuilt();
        return w->m_ui.fundView;
    }
    QStandardItemModel* fundModel() const { return w->m_ui.fundModel; }
    UX::CSimpleTextWidget* periodLabel() const { return w->m_ui.periodLabel; }
    UX::CComboBox* kindList() const { return w->m_ui.kindList; }
    UX::CComboBox* periodList() const { return w->m_ui.periodList; }
    UX::CRadioButton* preset1() const { return w->m_ui.preset1; }
    UX::CRadioButton* preset2() const { return w->m_ui.preset2; }
    UX::CRadioButton* preset3() const { return w->m_ui.preset3; }
    UX::CRadioButton* incrementalRadio() const { return w->m_ui.incremental; }
    UX::CRadioButton* customRadio() const { return w->m_ui.custom; }
    UX::CLineEdit* stockEdit() const { return w->m_ui.stockEdit; }
    UX::CSoftCalendarLineEdit* startDateEdit() const { return w->m_ui.startDate; }
    UX::CSoftCalendarLineEdit* endDateEdit() const { return w->m_ui.endDate; }
    UX::CProgressBar* progressBar() const { return w->m_ui.progressBar; }
    UX::CMediumNormalButton* startButton() const { return w->m_ui.startButton; }
    UX::CMediumNormalButton* cancelButton() const { return w->m_ui.cancelButton; }
    UX::CMediumNormalButton* selectAllButton() const { return w->m_ui.selectAllButton; }
    UX::CMediumNormalButton* clearAllButton() const { return w->m_ui.clearAllButton; }
    UX::CMediumNormalButton* pickButton() const { return w->m_ui.pickButton; }
    UX::CSimpleTextWidget* statusLine() const { return w->m_ui.statusLine; }
    // The array size is part of the type, so a change in the number of boxes in the widget stops
    // these three accessors from compiling until they are adapted.
    const std::array<UX::CCheckBox*, 6>& financeBoxes() const { return w->m_ui.financeBoxes; }
    const std::array<UX::CCheckBox*, 16>& factorBoxes() const { return w->m_ui.factorBoxes; }
    const std::array<UX::CCheckBox*, 2>& capitalBoxes() const { return w->m_ui.capitalBoxes; }

    bool downloading() const { return w->m_downloading; }
    const QMap<QString, int>& kindByCaption() const { return w->m_kindByCaption; }
    const std::vector<int>& acceptedKinds() const { return w->m_acceptedKinds; }
    const std::map<int, int>& listKinds() const { return w->m_listKinds; }
    // Read-only view of the object that mutableRequest hands out for writing, so a change made
    // there shows here.
    const rv::RPCHistoryDataParamD& request() const { return w->m_request; }
    qint64 financeStart() const { return w->m_financeStart; }
    qint64 financeEnd() const { return w->m_financeEnd; }
    // A writable reference from a const method: the probe's constness covers its pointer, not the
    // widget behind it. Writing here changes the widget's text directly and runs none of its event
    // handling.
    QString& rangeText() const { return w->m_rangeText; }

    // Kinds, ranges, trees and selection.
    const QMap<QString, QStringList>& rangeLists() const { return w->m_rangeLists; }
    const QMap<QString, int>& rangeDays() const { return w->m_rangeDays; }
    const QMap<QString, int>& rangePeriods() const { return w->m_rangePeriods; }
    // Writable, so a test can prepare remembered choices as well as check them.
    QMap<int, int>& radioMemory() const { return w->m_radioMemory; }
    // Writable as well; assigning to it replaces the widget's own list of names.
    std::vector<std::string>& macroNames() const { return w->m_macroNames; }
    const QMap<QString, CStructuredFund>& fundMap() const { return w->m_fundMap; }
    const QList<QString>& fundList() const { return w->m_fundList; }
    rv::RPCHistoryDataParamD& mutableRequest() const { return w->m_request; }
    void createFundTree(bool checked) const { w->createFundTree(checked); }
    void createMacroTree(bool checked) const { w->createMacroTree(checked); }
    // The argument type picks the overload: a bool goes to the one above, a vector comes here. The
    // vector is taken by non-const reference, so a temporary list does not compile.
    void createMacroTree(std::vector<std::string>& names) const { w->createMacroTree(names); }
    // The nested vector gives codes a list of its own per entry, where setRangeStockMarket2 uses
    // one flat list; the caller owns both vectors.
    bool setRangeStockMarket1(CStockTreeWidget* tree, std::vector<std::string>& markets,
                              std::vector<std::vector<std::string>>& codes) const
    {
        return w->setRangeStockMarket1(tree, markets, codes);
    }
    bool setRangeStockMarket2(CStockTreeWidget* tree, std::vector<std::string>& markets,
                              std::vector<std::string>& codes) const
    {
        return w->setRangeStockMarket2(tree, markets, codes);
    }
    std::vector<std::string> getSelectedMarketData(CStockTreeWidget* tree) const
    {
        return w->getSelectedMarketData(tree);
    }
    // Takes no tree, unlike the calls above, and uses the nested form of codes from
    // setRangeStockMarket1.
    bool getStockCode4Fund(std::vector<std::string>& markets,
                           std::vector<std::vector<std::string>>& codes) const
    {
        return w->getStockCode4Fund(markets, codes);
    }

    // Run, progress and events.
    bool paused() const { return w->m_run.paused(); }
    // The run state lives in m_run and is read through its own methods, while downloading() reads
    // a flag of the widget itself. A test can compare the two to see whether they agree.
    int progressOffset() const { return w->m_run.progressOffset(); }
    bool stopRequested() const { return w->m_run.stopRequested(); }
    bool resumeAllowed() const { return w->m_run.resumeAllowed(); }
    int runKind() const { return w->m_run.runKind(); }
    const QMap<int, int>& capitalStages() const { return w->m_run.capitalStages(); }
    const std::vector<std::string>& financeMarkets() const { return w->m_financeMarkets; }
    const std::vector<std::string>& financeCodes() const { return w->m_financeCodes; }
    const std::vector<int>& tableIds() const { return w->m_tableIds; }
    const QString& reportText() const { return w->m_reportText; }
    // The progress forwarders call the widget directly on the calling thread. A test can therefore
    // feed it any sequence of reports without a data source or a running download.
    void suppleProgress(int a, int b, const QString& key, const QString& text) const
    {
        w->suppleProgress(a, b, key, text);
    }
    void suppleFinanceDataProgress(int a, int b, const std::string& first,
                                   const std::string& second) const
    {
        w->suppleFinanceDataProgress(a, b, first, second);
    }
    void suppleSpecialDataProgress(int a, int b, const std::string& text) const
    {
        w->suppleSpecialDataProgress(a, b, text);
    }
    void suppleSectorProgress(int a, int b, const std::string& text) const
    {
        // The fourth argument is fixed, so a test using this forwarder can vary just the two
        // numbers and the first text.
        w->suppleSectorProgress(a, b, text, std::string());
    }
    // Enters the download step directly, without going through handleEvent, so whatever the event
    // path would set up beforehand is left to the test.
    void downloadData(ESuppleMentField kind) const { w->downloadData(kind); }
    bool workerBusy(int kind) const { return w->workerBusy(kind); }
    // Passes the widget's result code through unchanged, so tests can check the code as well as
    // the effect.
    int stopSupleData(ESuppleMentField kind) const { return w->stopSupleData(kind); }

    // Non-const on purpose of use: const accessors above still hand out writable members and call
    // methods that change the widget.
    CSupplementDataWidget* w;
};

}  // namespace DM
