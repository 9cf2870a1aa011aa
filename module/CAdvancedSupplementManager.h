#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>
#include <string>
#include <vector>

#include "bson/bson.h"
#include "client/Singleton.h"
#include "module/CAdvancedRequestParam.h"
#include "module/HistoryDataExport.h"
#include "module/RuleRunDates.h"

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

public:
    // Reads the scheme file, the settings file and the start-up file, in this order.
    CAdvancedSupplementManager();
    ~CAdvancedSupplementManager() override;

    // The scheme files. Each saver rewrites its whole file from the maps; saveData() also
    // writes the settings and the start-up file. A failed write is logged; the maps stay.
    void loadData();
    void loadTimeDownloadData();
    void loadStartUpDownloadData();
    void saveData();
    void saveStartUpDownloadData();
    void saveTimeDownloadData();

    // Arms the daily timer from m_timeDownloadSettings.
    void autoTimerDownloadData();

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
    // Each element's string; throws bson::BSONException for a non-string (a parse failure).
    void bsonBeVecToVec(std::vector<bson::BSONElement>& elements, QVector<QString>& texts);

    // Rule preparation on a worker's own copy: the selection expansion (not for structured
    // funds) and the run dates. Touches no member; the returned write-back belongs to the
    // scheme the run started with and is applied by applyIncrementalWriteBack once the
    // rule has ended successfully.
    std::optional<CIncrementalWriteBack> readyCodeAndTime(CAdvancedRequestParam& rule);
    // Stores an incremental rule's new times into that scheme's rule of the same key; does
    // nothing when the scheme or the rule is gone. User-interface thread.
    void applyIncrementalWriteBack(const QString& solution, const CIncrementalWriteBack& back);

    // Sets a start-up flag; a true flag remembers today as the day it was earned.
    void markDownloadedToday(int dataType, bool downloaded);

    QString filePath(const QString& fileName) const;
    // Writes a whole file; logs the path at ERROR when it fails.
    bool writeFile(const QString& fileName, std::string& text);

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
};

}  // namespace DM
