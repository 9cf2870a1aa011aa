#pragma once

#include <QString>
#include <boost/shared_ptr.hpp>

#include "ux/CHpfTreeTableData.h"

namespace DM {

// What a scheme-table row stands for when it is deleted (the row's kind).
enum ESolutionRowKind : int {
    SOLUTION_ROW_SELECTION = 0,     // a rule row, or a market or code row of marketList
    SOLUTION_ROW_WHOLE_MARKET = 1,  // an entry of the rule's markets
    SOLUTION_ROW_SECTOR = 2,        // an entry of the rule's sectors
};

// One row of the scheme table: a rule, a sector or whole-market entry of it, a market of
// its instrument selection, or a code or category word of that market. Besides what it
// shows, a row keeps what its deletion needs: the rule's key, the market code and the
// entry, never to be recovered from the shown names.
// Its cells hold no numbers: the tree row's "no number" values stand.
class CAdvancedSolutionData : public UX::CHpfTreeTableData
{
public:
    explicit CAdvancedSolutionData(int type = 0);
    ~CAdvancedSolutionData() override;

    QString getText(int column, int unit) const override;
    QString getTextEx(int column, int unit, int decimals) const override;
    QColor getTextColor(int column) const override;
    QString getKey() const override;
    double getChangedValue(int column) const override;

    QString key;        // unique in the table
    QString name;       // column 0
    QString ruleText;   // column 1
    QString parentKey;  // the parent row's key; a rule row holds its own
    int kind = SOLUTION_ROW_SELECTION;
    QString ruleKey;    // the key of the rule in its scheme
    QString market;     // the marketList key of a market row and its code rows
    QString entry;      // the sector, whole-market entry, code or category word

private:
    Q_DISABLE_COPY(CAdvancedSolutionData)
};

using CAdvancedSolutionDataPtr = boost::shared_ptr<CAdvancedSolutionData>;

}  // namespace DM
