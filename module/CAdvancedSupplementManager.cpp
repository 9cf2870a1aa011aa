/*
 * Keeps the schemes, timed-run settings and start-up schemes in memory and moves them between the
 * maps and their files. Construction loads the three files; afterwards the maps are the working
 * copy, and a change reaches the disk only through one of the save methods. Rules are prepared for
 * a run on a copy, and new incremental times come back into the maps in a separate step.
 */
#include "module/CAdvancedSupplementManager.h"

#include <QDir>

#include "client/Clock.h"
#include "client/ConfigDir.h"
#include "client/StdFile.h"
#include "module/MDLog.h"
#include "module/SchemeFiles.h"
#include "module/SelectionExpansion.h"
#include "module/StringUtil.h"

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

// The caller supplies the actual saving as a function that gets the full path; this method adds
// the folder and the logging of a failure.
bool CAdvancedSupplementManager::writeFile(const QString& fileName,
                                           const std::function<bool(const std::string&)>& save)
{
    const std::string path = qsToS(filePath(fileName));
    if (save(path))
        return true;
    MD_LOG_ERROR(boost::format("[CAdvancedSupplementManager] write file error, path:%1%") % path);
    return false;
}

// When the user's scheme file yields no text, the default file is read instead. saveData writes
// under the first name, so the defaults become the user's own schemes with the first save.
void CAdvancedSupplementManager::loadData()
{
    std::string text;
    stdReadFile(qsToS(filePath(kAdvancedSupplementSolutionFile)), text);
    if (text.empty())
        stdReadFile(qsToS(filePath(kAdvancedSupplementDefaultSolutionFile)), text);
    readSolutionsText(text, m_solutions);
}

void CAdvancedSupplementManager::loadTimeDownloadData()
{
    m_timeDownloadSettings.clear();
    std::string text;
    stdReadFile(qsToS(filePath(kAdvancedSupplementSolutionTimeDownloadFile)), text);
    if (text.empty())
        return;
    // The timer is armed only from settings that were read successfully.
    if (readSettingsText(text, m_timeDownloadSettings))
        autoTimerDownloadData();
}

void CAdvancedSupplementManager::loadStartUpDownloadData()
{
    std::string text;
    stdReadFile(qsToS(filePath(kAdvancedDefaultStartUpDownloadFile)), text);
    if (text.empty())
        return;
    // The flags go in with the members' present values and are copied back after the read; the
    // schemes and the queue are filled in place.
    CStartUpFlags flags{m_downloadedToday, m_downloadedOn};
    readStartUpText(text, utils::now().date(), expandSelection, m_startUpSolutions, flags,
                    m_startUpQueue);
    m_downloadedToday = flags.downloaded;
    m_downloadedOn = flags.earnedOn;
}

void CAdvancedSupplementManager::saveData()
{
    writeFile(kAdvancedSupplementSolutionFile,
              [this](const std::string& path) { return saveSolutionsFile(path, m_solutions); });
    saveTimeDownloadData();
    saveStartUpDownloadData();
}

bool CAdvancedSupplementManager::saveStartUpDownloadData()
{
    const CStartUpFlags flags{m_downloadedToday, m_downloadedOn};
    const QDate today = utils::now().date();
    return writeFile(kAdvancedDefaultStartUpDownloadFile, [&](const std::string& path) {
        return saveStartUpFile(path, m_startUpSolutions, flags, today);
    });
}

void CAdvancedSupplementManager::saveTimeDownloadData()
{
    // Empty settings are not written, so a file already on disk keeps its contents.
    if (m_timeDownloadSettings.isEmpty())
        return;
    std::string text = writeSettingsText(m_timeDownloadSettings);
    writeFile(kAdvancedSupplementSolutionTimeDownloadFile,
              [&](const std::string& path) { return stdWriteFile(path, text, "wb"); });
}

void CAdvancedSupplementManager::bsonBeVecToVec(std::vector<bson::BSONElement>& elements,
                                                QVector<QString>& texts)
{
    bsonElementsToTexts(elements, texts);
}

std::optional<CIncrementalWriteBack> CAdvancedSupplementManager::readyCodeAndTime(
    CAdvancedRequestParam& rule)
{
    // Structured funds keep their selection as it is; only the run dates are set for them.
    if (rule.dataType != ADVANCED_DATA_STRUCTURED_FUND)
        expandSelection(rule);
    return setRunDates(rule);
}

// Looks both keys up again because the user may have deleted the scheme or the rule while the run
// went on.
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

// Flag and day change together: clearing the flag also drops its day.
void CAdvancedSupplementManager::markDownloadedToday(int dataType, bool downloaded)
{
    m_downloadedToday[dataType] = downloaded;
    if (downloaded)
        m_downloadedOn[dataType] = utils::now().date();
    else
        m_downloadedOn.remove(dataType);
}

// A scheme may stand in both maps; removing an absent name does nothing.
void CAdvancedSupplementManager::removeSolution(const QString& name)
{
    m_solutions.remove(name);
    m_startUpSolutions.remove(name);
}

}  // namespace DM
