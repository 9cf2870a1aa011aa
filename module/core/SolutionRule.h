#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"
#include "module/core/CAdvancedRequestParam.h"
#include "module/core/CStructuredFund.h"
#include "module/core/SelectionWalk.h"

// The rule editor's logic without its window: which ranges, pickers and controls each data
// type offers, and the rule composed from a snapshot of the editor's choices.
namespace DM {

// Data type -> the range ids it allows; the editor checks the lowest.
QMap<int, QList<int>> solutionDateRanges();

// The pickers of the editor; exactly one shows for a data type.
enum class ESolutionPicker { Main, Finance, SectorMarket, Fund, List, Margin };

// What the editor shows for a data type.
struct CSolutionTypeUi
{
    ESolutionPicker picker = ESolutionPicker::Main;
    bool mainPickerEnabled = false;
    bool financeBoxes = false;   // the six table boxes; the period row hides with them
    bool selectButton = false;   // "选择品种" enabled
    bool periodEnabled = false;  // the period combo
    // (caption, seconds) of the period combo when the type refills it; empty: kept as is.
    QList<QPair<QString, int>> periods;
};
CSolutionTypeUi solutionTypeUi(int dataType);

// The data types of the type combo, in order (4 is never offered).
QList<int> solutionDataTypes();
// The period items the combo starts with.
QList<QPair<QString, int>> solutionDayPeriods();

// The finance boxes: caption and the table ids a checked box adds.
struct CSolutionTableBox
{
    QString caption;
    std::vector<int> tableIds;
};
const std::vector<CSolutionTableBox>& solutionTableBoxes();

// Stock types 126 or 100017 (two of the types of "基金，债券，回购，权证，ETF").
bool isTypedStock126Or100017(const std::string& market, const std::string& code);

// The category word an instrument falls under, or an empty text. The full test knows
// "股票", "基金，债券，回购，权证，ETF" and "指数"; the short one only "股票".
QString solutionCategory(const std::string& market, const std::string& code, bool fullTest);

// What one picker has chosen.
struct CSolutionPickerChoice
{
    std::vector<CMarketChoice> markets;  // the key-to-item map, key order
    std::vector<mdservice::CInstrumentDetailPtr> added;
    QStringList addedData;  // "name (市场)" / "name (板块)"
};

// A snapshot of the editor's controls.
struct CSolutionChoices
{
    int dataType = -1;
    int dateRangeType = -1;
    CSolutionPickerChoice picker;  // the picker of the data type
    QStringList sectorMarkets;     // checked keys of the sector-market picker (type 5)
    bool fundRootChecked = false;  // "分级基金" (type 8)
    QStringList checkedFunds;      // texts of the other checked top-level fund rows
    QMap<QString, CStructuredFund> funds;
    std::vector<bool> financeBoxes;  // checked state of boxes 0-5
    qint64 periodSeconds = 0;
    QString startText;
    QString endText;
    QString typedCode;
};

struct CSolutionBuild
{
    CAdvancedRequestParam rule;
    // The date texts with month and day padded, for the edits.
    QString startText;
    QString endText;
    bool datesTouched = false;  // the texts above were computed (types other than 3, 4, 6)
    // False when the custom range holds a text that is no calendar date.
    bool datesValid = true;
};

CSolutionBuild composeSolutionRule(const CSolutionChoices& choices);

// Inserts code into the market's set; a market whose set is empty (the whole market)
// stays whole.
void addSolutionCode(QMap<QString, QSet<QString>>& marketList, const QString& market,
                     const QString& code);

}  // namespace DM
