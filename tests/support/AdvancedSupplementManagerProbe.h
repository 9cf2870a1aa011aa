#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>
#include <QTimer>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "module/core/CAdvancedSupplementManager.h"

namespace DM {

// Test access to the engine's run state and its report entry points (a friend of the
// engine). The engine is made by its singleton, so tests reach the real object through this.
struct CAdvancedSupplementManagerProbe
{
    using Rules = QMap<QString, CAdvancedRequestParam>;

    explicit CAdvancedSupplementManagerProbe(CAdvancedSupplementManager* engine) : e(engine) {}

    // Whether an engine exists, asked without making one.
    static bool exists() { return CAdvancedSupplementManager::existingInstance() != nullptr; }

    Rules& pendingRules() const { return e->m_pendingRules; }
    CAdvancedRequestParam& currentRule() const { return e->m_currentRule; }
    QString& runningSolution() const { return e->m_runningSolution; }
    bool& supplementing() const { return e->m_supplementing; }
    QList<CAdvancedRequestParam>& startUpQueue() const { return e->m_startUpQueue; }
    QMap<int, bool>& downloadedToday() const { return e->m_downloadedToday; }
    // The daily timer, null until the first arming.
    QTimer* dailyTimer() const { return e->m_dailyTimer; }
    // The gate's run of the rule in flight, 0 for none.
    qint64 ruleRun() const { return e->m_gate.currentRun(); }

    void callSuppleProgress(int first, int second, const QString& key, int dataType) const
    {
        e->suppleProgress(first, second, key, QString(), dataType);
    }
    void callSlotTimerout() const { e->slotTimerout(); }
    void callStartUpDownloadProgress(int first, int second, int dataType) const
    {
        e->startUpDownloadProgress(first, second, QStringLiteral("advancedsuppledata"), QString(),
                                   dataType);
    }
    void callFinanceProgress(int first, int second, int dataType,
                             std::vector<std::string> codes) const
    {
        e->financeProgress(first, second, std::string(), std::string(), dataType, std::move(codes));
    }
    void callSuppleSectorStockDataProgress(int first, int second, int dataType) const
    {
        e->suppleSectorStockDataProgress(first, second, std::string(), std::string(), dataType);
    }

    void markDownloadedToday(int dataType, bool downloaded) const
    {
        e->markDownloadedToday(dataType, downloaded);
    }
    void bsonBeVecToVec(std::vector<bson::BSONElement>& elements, QVector<QString>& texts) const
    {
        e->bsonBeVecToVec(elements, texts);
    }
    static std::optional<CIncrementalWriteBack> readyCodeAndTime(CAdvancedRequestParam& rule)
    {
        return CAdvancedSupplementManager::readyCodeAndTime(rule);
    }
    void applyIncrementalWriteBack(const QString& solution, const CIncrementalWriteBack& back) const
    {
        e->applyIncrementalWriteBack(solution, back);
    }

    CAdvancedSupplementManager* e;
};

}  // namespace DM
