#include "module/core/CAdvancedSupplementManager.h"

#include <QDir>

#include "client/Clock.h"
#include "client/ConfigDir.h"
#include "client/StdFile.h"
#include "module/core/MDLog.h"
#include "module/core/SchemeFiles.h"
#include "module/core/SelectionExpansion.h"
#include "module/core/StringUtil.h"

namespace DM {

CAdvancedSupplementManager::CAdvancedSupplementManager() : m_gate(this)
{
    loadData();
    loadTimeDownloadData();
    loadStartUpDownloadData();
}

CAdvancedSupplementManager::~CAdvancedSupplementManager() = default;

QString CAdvancedSupplementManager::filePath(const QString& fileName) const
{
    return getConfigDir() + QDir::separator() + fileName;
}

bool CAdvancedSupplementManager::writeFile(
    const QString& fileName, const std::function<bool(const std::string&, std::string*)>& save)
{
    const std::string path = qsToS(filePath(fileName));
    std::string reason;
    if (!m_backups.beforeReplace(path, utils::now(), &reason)) {
        reason = "no backup of the text that did not load whole (" + reason + "), file kept";
    } else if (save(path, &reason)) {
        return true;
    }
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] write file error, path:%1%, reason:%2%") %
                 path % reason);
    return false;
}

std::string CAdvancedSupplementManager::readFile(const QString& fileName) const
{
    const std::string path = qsToS(filePath(fileName));
    removeWriteLeftovers(path);
    std::string text;
    stdReadFile(path, text);
    return text;
}

void CAdvancedSupplementManager::loadData()
{
    std::string text = readFile(kAdvancedSupplementSolutionFile);
    if (text.empty()) {
        // The default schemes are never written, so nothing of them needs keeping.
        readSolutionsText(readFile(kAdvancedSupplementDefaultSolutionFile), m_solutions);
        return;
    }
    if (readSolutionsText(text, m_solutions) > 0)
        m_backups.keep(qsToS(filePath(kAdvancedSupplementSolutionFile)), std::move(text));
}

void CAdvancedSupplementManager::loadTimeDownloadData()
{
    m_timeDownloadSettings.clear();
    std::string text = readFile(kAdvancedSupplementSolutionTimeDownloadFile);
    if (text.empty())
        return;
    bool whole = true;
    const bool ok = readSettingsText(text, m_timeDownloadSettings, &whole);
    if (!whole)
        m_backups.keep(qsToS(filePath(kAdvancedSupplementSolutionTimeDownloadFile)), std::move(text));
    if (ok)
        autoTimerDownloadData();
}

void CAdvancedSupplementManager::loadStartUpDownloadData()
{
    std::string text = readFile(kAdvancedDefaultStartUpDownloadFile);
    if (text.empty())
        return;
    CStartUpFlags flags{m_downloadedToday, m_downloadedOn};
    if (readStartUpText(text, utils::now().date(), expandSelection, m_startUpSolutions, flags,
                        m_startUpQueue) > 0)
        m_backups.keep(qsToS(filePath(kAdvancedDefaultStartUpDownloadFile)), std::move(text));
    m_downloadedToday = flags.downloaded;
    m_downloadedOn = flags.earnedOn;
}

void CAdvancedSupplementManager::saveData()
{
    writeFile(kAdvancedSupplementSolutionFile, [this](const std::string& path, std::string* reason) {
        return saveSolutionsFile(path, m_solutions, reason);
    });
    saveTimeDownloadData();
    saveStartUpDownloadData();
}

bool CAdvancedSupplementManager::saveStartUpDownloadData()
{
    const CStartUpFlags flags{m_downloadedToday, m_downloadedOn};
    const QDate today = utils::now().date();
    return writeFile(kAdvancedDefaultStartUpDownloadFile, [&](const std::string& path, std::string* reason) {
        return saveStartUpFile(path, m_startUpSolutions, flags, today, reason);
    });
}

void CAdvancedSupplementManager::saveTimeDownloadData()
{
    if (m_timeDownloadSettings.isEmpty())
        return;
    std::string text = writeSettingsText(m_timeDownloadSettings);
    writeFile(kAdvancedSupplementSolutionTimeDownloadFile,
              [&](const std::string& path, std::string* reason) {
                  return stdWriteFile(path, text, "wb", reason);
              });
}

void CAdvancedSupplementManager::bsonBeVecToVec(std::vector<bson::BSONElement>& elements,
                                                QVector<QString>& texts)
{
    bsonElementsToTexts(elements, texts);
}

std::optional<CIncrementalWriteBack> CAdvancedSupplementManager::readyCodeAndTime(
    CAdvancedRequestParam& rule)
{
    if (rule.dataType != ADVANCED_DATA_STRUCTURED_FUND)
        expandSelection(rule);
    return setRunDates(rule);
}

void CAdvancedSupplementManager::applyIncrementalWriteBack(const QString& solution,
                                                           const CIncrementalWriteBack& back)
{
    const auto scheme = m_solutions.find(solution);
    if (scheme == m_solutions.end())
        return;
    const auto rule = scheme->find(back.ruleKey);
    if (rule == scheme->end())
        return;
    rule->startTime = back.startTime;
    rule->endTime = back.endTime;
}

void CAdvancedSupplementManager::markDownloadedToday(int dataType, bool downloaded)
{
    m_downloadedToday[dataType] = downloaded;
    if (downloaded)
        m_downloadedOn[dataType] = utils::now().date();
    else
        m_downloadedOn.remove(dataType);
}

void CAdvancedSupplementManager::removeSolution(const QString& name)
{
    m_solutions.remove(name);
    m_startUpSolutions.remove(name);
}

}  // namespace DM
