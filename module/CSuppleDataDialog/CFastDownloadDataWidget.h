#pragma once

#include <QList>
#include <QMap>
#include <QStandardItem>
#include <QString>
#include <QTime>
#include <QVector>
#include <boost/function.hpp>
#include <memory>
#include <string>

#include "datasource/HistoryDataDownloader.h"
#include "module/core/HistoryDataExport.h"
#include "module/core/ReportGate.h"
#include "module/core/SharedDownloaderStop.h"
#include "module/CSuppleDataDialog/core/FastDownloadRequests.h"
#include "module/CSuppleDataDialog/core/FastDownloadRun.h"
#include "ux/CBaseWidget.h"

class QLabel;
class QStandardItemModel;
class QTimeEdit;
class QTimer;

namespace bson {
class BSONObj;
}

namespace UX {
class CCheckBox;
class CComboBox;
class CLineEdit;
class CMediumNormalButton;
class CProgressBar;
class CSpinBox;
}  // namespace UX

namespace DM {

class CFastDownLoadTreeView;
class CStockTreeWidget;
class CSuppleDialogTreeItem;

// The fast-download page: the current day's ticks, bars and advanced data for chosen
// instruments, on demand, every N minutes or at a time of day, with a retry after a dropped
// connection and a structured-fund stage.
class HISTORYDATA_EXPORT CFastDownloadDataWidget : public UX::CBaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CFastDownloadDataWidget)
    friend struct CFastDownloadDataWidgetProbe;  // tests read the controls through it

public:
    explicit CFastDownloadDataWidget(QWidget* parent = nullptr);
    ~CFastDownloadDataWidget() override;

    void createTree();
    void initWidget();
    void save();
    void load();
    void handleSuppleData(const bson::BSONObj& obj);
    void createUi();
    void createSeniorTree(bool checked);
    void ChangeDataType(int);
    void enable(bool on);
    void getSelectItemText(QVector<QString>& out);
    static QString getDataTypeName(int type);

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

    // Service messages of the host; only a dropped connection (0) acts.
    void onReceiveMsg(int code, std::string text);

    // The widget's choices as the request lists read them.
    CFastDownloadChoices choices() const;

    // What the host's page reads and sets around the widget.
    bool isDownloading() const { return m_downloading; }
    UX::CProgressBar* progressBar() const { return m_progressBar; }
    CStockTreeWidget* stockTree() const { return m_stockTree; }
    QTimeEdit* timeEdit() const { return m_timeEdit; }

    // The library callback adapter: UTF-8 texts to Qt strings, then f(a, b, key, text).
    static void transferSuppleDataCallBack(int a, int b, std::string text, std::string key,
                                           boost::function<void(int, int, QString, QString)>& f);

signals:
    void sigUpdateProgress(int total, int done, QString key, QString curCode);

public slots:
    void slotDownLoadData();
    void slotUpdateProgress(int total, int done, QString key, QString curCode);
    void slotTimeout();
    void slotSelectStock();
    void slotSelectItems(QVector<QString> codes);
    void slotStockCreateTree();
    void slotTimeChanged(QTime time);
    void slotCheckUpdateTime(QString time);
    void slotDeferredDownFund();
    void slotSelectIndexItem(QString code);
    void slotItemClicked();
    void slotItemChanged(QStandardItem* item);

private:
    // The settings document as compact JSON text (what save() builds and drops).
    QString settingsText();
    int dataClass() const;
    void startPeriodRun(const CFastDownloadPeriods& periods,
                        const CFastDownloadSelection& selection, bool incremental);
    void downFundData();
    void startFundOnlyRun();
    void restartStoredRequests();
    void startWorker(const rv::RPCHistoryDataParamD& request, const QString& key);
    void suppleProgress(int a, int b, QString key, QString text);
    void requestEnded();
    void finishRun();
    void endRunAtOnce(const QString& failure);
    void stopOwnDownload();
    void resetProgress(bool show);
    void showStatus(const QString& text);
    void showTip(const QString& text);
    void armRepeatTimer();

    CStockTreeWidget* m_stockTree = nullptr;
    CSuppleDialogTreeItem* m_seniorItem = nullptr;
    UX::CBaseWidget* m_macroWidget = nullptr;
    CFastDownLoadTreeView* m_seniorView = nullptr;
    QStandardItemModel* m_seniorModel = nullptr;
    UX::CComboBox* m_dataTypeCombo = nullptr;
    UX::CCheckBox* m_tickBox = nullptr;
    UX::CCheckBox* m_min1Box = nullptr;
    UX::CCheckBox* m_min5Box = nullptr;
    UX::CCheckBox* m_dayBox = nullptr;
    UX::CCheckBox* m_repeatBox = nullptr;
    UX::CCheckBox* m_convertBox = nullptr;
    UX::CCheckBox* m_fundBox = nullptr;
    UX::CLineEdit* m_keyEdit = nullptr;
    UX::CProgressBar* m_progressBar = nullptr;
    QTimer* m_repeatTimer = nullptr;
    QMap<QString, int> m_dataTypeMap;
    bool m_downloading = false;
    UX::CMediumNormalButton* m_startButton = nullptr;
    UX::CMediumNormalButton* m_selectAllButton = nullptr;
    UX::CMediumNormalButton* m_clearAllButton = nullptr;
    UX::CSpinBox* m_minuteSpin = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    QTimer* m_fundTimer = nullptr;
    bool m_loaded = false;
    UX::CCheckBox* m_timedBox = nullptr;
    UX::CMediumNormalButton* m_pickButton = nullptr;
    QLabel* m_statusLabel = nullptr;
    UX::CCheckBox* m_incrementalBox = nullptr;

    // Run bookkeeping: each request sent begins a run of the gate, so reports of an earlier
    // request, stage or run, or of a widget that is gone, never arrive.
    CReportGate m_gate;
    DownloaderClaimPtr m_downloaderClaim;  // held while a request of ours may be running
    // The run's queue, stage, counts, failure and retry; the widget arms what it decides.
    CFastDownloadRun m_run;
};

}  // namespace DM
