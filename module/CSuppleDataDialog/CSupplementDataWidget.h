#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <boost/function.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datasource/FinanceParam.h"
#include "datasource/HistoryDataDownloader.h"
#include "module/CSuppleDataDialog/CSupplementDataControls.h"
#include "module/CSuppleDataDialog/core/SuppleRunController.h"
#include "module/core/CStructuredFund.h"
#include "module/core/HistoryDataExport.h"
#include "module/core/SharedDownloaderStop.h"
#include "module/core/SuppleMentField.h"
#include "ux/CBaseWidget.h"

class QStandardItem;

namespace bson {
class BSONObj;
}

namespace DM {

struct CSuppleRequestInput;
enum class ESuppleBuild;
class CStockTreeWidget;
struct CSuppleDownloadJob;

// The data-centre panel: the download of one data kind at a time. Its controls and their
// layout are CSupplementDataControls; the run's state is CSuppleRunController; what each
// kind does is a row of the kind traits. The rest is spread over files named by concern
// beside this header (kinds, ranges, trees, selection, run, progress, events).
class HISTORYDATA_EXPORT CSupplementDataWidget : public UX::CBaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CSupplementDataWidget)
    friend struct CSupplementDataWidgetProbe;  // tests read the controls through it

public:
    explicit CSupplementDataWidget(QWidget* parent = nullptr);
    ~CSupplementDataWidget() override;

    void createUi();
    // true: idle (controls usable); false: running.
    void enable(bool on);

    QString getDateRange();
    void setDataType(const QString& caption);
    void setDataTypeEnabled(bool on);
    void setDataTypeShow(const QString& caption);

    void createTree();

    void onReceiveMsg(int code, std::string text);
    void handleSuppleData(bson::BSONObj obj);
    qint64 getMarketsLatestTradingDay(QVector<QString> markets);
    bool checkStockValid();
    bool buildParam4SectorStock();
    void suppleBondDataProgress(int a, int b, std::string text);

    void createDataRangeMap();
    bool setRangeDatetime(long long& start, long long& end);
    bool checkDate(QString text);
    void adjustDateTime(const QString& text, QString& result);

    bool iAmAlive() const;

    bool isDownloading() const { return m_downloading; }

    // The live data-centre widgets; late data-source callbacks look their widget up here.
    // Both live on the heap for the whole process, so a callback at exit finds them intact.
    static QSet<const CSupplementDataWidget*>& s_aliveWidgets;
    static boost::recursive_mutex& s_mutex;

signals:
    void sigUpdateProgress(int total, int done, QString key, QString curCode);
    void sigDeleverEvent(int nEventID, int nSenderID, int nIntParam, QString qsParam, void* pParam);
    void sigUpdateSuppleBtnAndState();

public slots:
    void slotDataTypeChange(int index);
    void slotDataRangeChange(int index);
    void slotUpdateProgress(int total, int done, QString key, QString curCode);
    void slotRadioToggled(bool checked);
    void slotSelectItems(QVector<QString> items);
    void slotItemChange(QStandardItem* pItem);
    void slotSelectIndexItem(QString code);
    void slotloadDataFinish(bool ok);
    void sloturlChanged(QUrl url);
    void slotUpdateSuppleBtnAndState();

protected:
    void customEvent(QEvent* event) override;
    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

    // Download run.
    void onRunSuppleData();
    bool checkDownloading(ESuppleMentField kind);
    void dataDownload(ESuppleMentField kind);
    void downloadData(ESuppleMentField kind);
    int stopSupleData(ESuppleMentField kind);
    // The picker's instruments and the range, into the history request.
    bool gatherTreeAndRange(CStockTreeWidget* tree);
    bool buildParam4KLineData();
    bool buildParam4FinanceData();
    bool buildParam4FundData();
    bool buildParam4HSgtCapital();
    bool buildParam4LonghubangAndLiangRongTrade();
    bool buildParam4OutDateKLine();
    bool buildParam4SpecialData();
    bool buildParam4FactorData();
    // Gathers what the kind's request needs; false when the press starts nothing.
    bool buildRequestOf(ESuppleBuild build, CSuppleRequestInput& in);

    // Progress reporters; they run on the data-source library's threads.
    static void transferSuppleDataCallBack(
        int a, int b, std::string text, std::string key,
        boost::function<void(int, int, QString, QString)> target);
    void suppleProgress(int a, int b, QString key, QString text);
    void suppleSectorProgress(int a, int b, std::string text, std::string extra);
    void suppleFinanceDataProgress(int a, int b, std::string first, std::string second);
    void suppleSpecialDataProgress(int a, int b, std::string text);
    // Body of a worker thread; touches nothing of the widget.
    static void addHistoryListToSector();
    // The history callback of the current run, as the worker binds it.
    rv::HistoryDataCallback historyCallback() const;

    // Trees.
    void createFundTree(bool checked);
    void createMacroTree(bool checked);
    void createMacroTree(std::vector<std::string>& names);

    // Selection to request lists.
    bool setRangeStockMarket(CStockTreeWidget* tree, QVector<QString>& markets,
                             QVector<QVector<QString>>& codes);
    bool setRangeStockMarket1(CStockTreeWidget* tree, std::vector<std::string>& markets,
                              std::vector<std::vector<std::string>>& codes);
    bool setRangeStockMarket2(CStockTreeWidget* tree, std::vector<std::string>& markets,
                              std::vector<std::string>& codes);
    std::vector<std::string> getSelectedMarketData(CStockTreeWidget* tree);
    bool getStockCode4Fund(std::vector<std::string>& markets,
                           std::vector<std::vector<std::string>>& codes);

private:
    // The kind of the kind list's current text; 0 for a text that is no caption.
    int currentKind() const;
    // The controls back to idle, the bar emptied and `status` on the status line.
    void showIdle(const QString& status);
    // The picker that shows and downloads the kind's instruments.
    CStockTreeWidget* pickerOfKind(int kind) const;
    // A range radio the user checked: the date edits follow it, and the kind-list position
    // remembers it.
    void onRangeRadioToggled(int radioId);

    CSupplementDataControls m_ui;  // the pickers, trees, lists, radios, edits, buttons, boxes
    QMap<QString, QStringList> m_rangeLists;  // caption -> captions of the three presets
    QMap<QString, int> m_rangeDays;           // range caption -> trading days
    QMap<QString, int> m_rangePeriods;        // period caption -> seconds
    QMap<QString, int> m_advancedKinds;       // advanced caption -> kind
    bool m_downloading = false;
    QMap<QString, int> m_kindByCaption;  // all thirty kinds
    QMap<int, int> m_radioMemory;        // kind-list index -> id of the radio last toggled there
    std::vector<int> m_acceptedKinds;
    std::map<int, int> m_listKinds;
    rv::RPCHistoryDataParamD m_request;
    std::vector<std::string> m_macroNames;
    QMap<QString, CStructuredFund> m_fundMap;
    QList<QString> m_fundList;
    std::vector<std::string> m_financeMarkets;
    std::vector<std::string> m_financeCodes;
    qint64 m_financeStart = 0;
    qint64 m_financeEnd = 0;
    std::vector<int> m_tableIds;
    QString m_rangeText;   // "start_end" of the last completed download
    QString m_reportText;  // the last missing-data report, JSON

    // --- The download run: its state and the callbacks' reports live in the controller.
    void beginRun(int kind, int expected, bool hasRange);
    void endRun();  // reports still on their way are dropped
    bool workerBusy(int kind) const;
    bool incrementalChecked() const;
    void startWorker(ESuppleMentField kind);
    CSuppleDownloadJob makeJob(ESuppleMentField kind);
    void failRun(const QString& libraryText);
    void completeRun();
    void startNextCapitalStage();
    void followUp();
    void cancelDownload();
    void checkAllOfKind(bool on);
    void showMissingDataReport();

    CSuppleRunController m_run;
    DownloaderClaimPtr m_downloaderClaim;  // held while a run of ours uses the downloader
};

}  // namespace DM
