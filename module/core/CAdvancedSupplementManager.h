#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>
#include <boost/function.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bson/bson.h"
#include "client/Singleton.h"
#include "datasource/DataSourceCallbacks.h"
#include "module/core/CAdvancedRequestParam.h"
#include "module/core/FileBackups.h"
#include "module/core/HistoryDataExport.h"
#include "module/core/ReportGate.h"
#include "module/core/RuleRunDates.h"
#include "module/core/SharedDownloaderStop.h"

class QTimer;

namespace DM {
class CAdvancedSupplementManager;
}

// The singleton's statics are defined once, in the module
// (CAdvancedSupplementManagerSingleton.cpp); everyone links to that instantiation.
extern template class HISTORYDATA_EXPORT utils::CSingletonT<DM::CAdvancedSupplementManager>;

namespace DM {

// The scheme engine: owns the schemes, the timed-download settings and the start-up
// schemes, read from the configuration folder when it is built. One per process through
// utils::CSingletonT<DM::CAdvancedSupplementManager>; lives on the user-interface thread.
class HISTORYDATA_EXPORT CAdvancedSupplementManager
    : public QObject,
      public utils::CSingletonT<CAdvancedSupplementManager>
{
    Q_OBJECT
    Q_DISABLE_COPY(CAdvancedSupplementManager)
    friend struct CAdvancedSupplementManagerProbe;  // tests reach the run state through it

public:
    // Reads the scheme file, the settings file and the start-up file, in this order.
    CAdvancedSupplementManager();
    ~CAdvancedSupplementManager() override;

    // The engine when one exists; never makes one. For late callers such as a dialog
    // destroyed after release(), which must not build the engine again.
    static CAdvancedSupplementManager* existingInstance();

    // The scheme files. Each saver rewrites its whole file from the maps; saveData() also
    // writes the settings and the start-up file. A failed write is logged; the maps stay.
    // saveStartUpDownloadData tells whether the file was written.
    void loadData();
    void loadTimeDownloadData();
    void loadStartUpDownloadData();
    void saveData();
    bool saveStartUpDownloadData();
    void saveTimeDownloadData();

    // Arms the daily timer from m_timeDownloadSettings.
    void autoTimerDownloadData();

    // Deletes a scheme, also from the start-up schemes (no list could show or uncheck it
    // there any more); the files change with the next save.
    void removeSolution(const QString& name);

    // --- the run loop (user-interface thread)
    // Starts a run of the named scheme: its rules in key order, one worker each.
    void supplementSolution(QString name);
    // Stops the scheme run or the start-up run.
    void stopSupplement();
    // The scheme widget's busy flag.
    void setStarted(bool started);
    bool isStarted() const;
    // Whether a start-up run is in progress.
    bool isStartUpDownloaded() const;
    // A data-service message passed on by the host; from any thread.
    void onReceiveMsg(int code, std::string text);
    // Starts or continues the start-up run; the host calls it once after start.
    void startDownloadStartUpData();

signals:
    void sigSendSupplementMsg(int type, int a, int b, QString text1, QString text2);

protected slots:
    void slotTimerout();

public:
    // Read and edited directly by the scheme widgets on the user-interface thread.
    QMap<QString, QMap<QString, CAdvancedRequestParam>> m_solutions;
    QMap<QString, QString> m_timeDownloadSettings;
    QMap<QString, QMap<QString, CAdvancedRequestParam>> m_startUpSolutions;

protected:
    // What a rule's worker and callbacks hold: the gate's ticket of the rule in flight, and
    // the engine, which is touched only on its own thread and only while the ticket is still
    // wanted there (the engine is alive and the rule has not ended).
    struct CRuleTicket
    {
        CReportTicket report;
        CAdvancedSupplementManager* engine = nullptr;
    };
    using ProgressTarget = boost::function<void(int, int, QString, QString, int)>;

    // Starts the next rule, or ends the run when none is left.
    void nextSupplementParam();
    // The worker: the rule's data-source call on its own thread and its own copy. Touches
    // no member; everything it reports is posted to the engine with the ticket.
    static void doSupplementParam(CAdvancedRequestParam& rule, const CRuleTicket& ticket);
    // A report in the run loop's reading: first the index (from 0) of the step just
    // finished, second the number of steps; first -1 is a failure.
    void suppleProgress(int first, int second, QString key, QString text, int dataType);
    // Library thread: converts the texts and hands the report on to the target.
    static void transferSuppleDataCallBack(int first, int second, std::string text,
                                           std::string key, int dataType,
                                           ProgressTarget& target);

    // Progress operations the engine exports; nothing in the module binds them.
    void startUpDownloadProgress(int first, int second, QString key, QString text,
                                 int dataType);
    void financeProgress(int first, int second, std::string text1, std::string text2,
                         int dataType, std::vector<std::string> codes);
    void suppleSectorStockDataProgress(int first, int second, std::string text1,
                                       std::string text2, int dataType);

    // Each element's string; throws bson::BSONException for a non-string (a parse failure).
    void bsonBeVecToVec(std::vector<bson::BSONElement>& elements, QVector<QString>& texts);

    // Rule preparation on a worker's own copy: the selection expansion (not for structured
    // funds) and the run dates. Touches no member; the returned write-back belongs to the
    // scheme the run started with and is applied by applyIncrementalWriteBack once the
    // rule has ended successfully.
    static std::optional<CIncrementalWriteBack> readyCodeAndTime(CAdvancedRequestParam& rule);
    // Stores an incremental rule's new times into that scheme's rule of the same key; does
    // nothing when the scheme or the rule is gone. User-interface thread.
    void applyIncrementalWriteBack(const QString& solution, const CIncrementalWriteBack& back);

    // Sets a start-up flag; a true flag remembers today as the day it was earned.
    void markDownloadedToday(int dataType, bool downloaded);

    QString filePath(const QString& fileName) const;
    // Writes a whole file through `save` (given the path and where to say why it failed),
    // after the backup of a text that did not load whole; logs the path and the reason at
    // ERROR when either fails (a file whose backup failed is not replaced).
    bool writeFile(const QString& fileName,
                   const std::function<bool(const std::string&, std::string*)>& save);
    // Reads a file whole after clearing the leftovers of interrupted saves beside it.
    std::string readFile(const QString& fileName) const;

    QMap<int, bool> m_downloadedToday;
    QMap<QString, CAdvancedRequestParam> m_pendingRules;
    CAdvancedRequestParam m_currentRule;
    QString m_runningSolution;
    bool m_supplementing = false;
    bool m_started = false;
    bool m_startUpDownloading = false;
    QList<CAdvancedRequestParam> m_startUpQueue;
    int m_lastDisconnectType = -1;
    // The day each true flag of m_downloadedToday was earned, written as its "date".
    QMap<int, QDate> m_downloadedOn;
    // Texts of files that did not load whole, until their backup is written.
    CFileBackups m_backups;

private:
    // Any thread: posts fn to the engine; it runs there only while the ticket is current.
    static void postToEngine(const CRuleTicket& ticket,
                             std::function<void(CAdvancedSupplementManager&)> fn);
    static void postReport(const CRuleTicket& ticket, int first, int second, QString key,
                           QString text, int dataType);
    // The data-source callback of a rule: the library's (total, done) in, the run loop's
    // (index, total) out.
    static rv::HistoryDataCallback makeCallback(const CRuleTicket& ticket, int dataType);

    bool isRunning() const;
    bool ruleInFlight() const;
    bool isDownloadedToday(int dataType) const;
    bool timedDownloadOn() const;
    void startRule(const CAdvancedRequestParam& rule, const QString& solution);
    // Ends the run; the library's stop is called only when `stopLibrary` is set.
    void endSupplement(bool stopLibrary);
    // Another requester stopped the shared downloader under the rule in flight.
    void downloaderStoppedElsewhere();
    // Ends the rule in flight; its incremental times are stored only on success.
    void endRule(bool succeeded);
    void armDailyTimer(bool afterFiring);

    QTimer* m_dailyTimer = nullptr;
    // A run of the gate per rule in flight: its end, or the engine's, drops the rule's
    // later reports.
    CReportGate m_gate;
    QString m_inFlightSolution;  // the scheme the rule in flight was started for
    std::optional<CIncrementalWriteBack> m_inFlightWriteBack;
    DownloaderClaimPtr m_downloaderClaim;  // held while a history rule is in flight
};

}  // namespace DM
