#pragma once

#include <QString>

#include "module/core/CAdvancedRequestParam.h"

namespace DM {

// What one row of the scheme table stands for, as its deletion needs it: never recovered
// from the texts the row shows.
struct CSchemeRowTarget
{
    enum EKind {
        Rule,         // a rule row: the whole rule
        Sector,       // an entry of the rule's sectors
        WholeMarket,  // an entry of the rule's whole markets
        Market,       // a market of the instrument selection, with its whole set
        Code,         // a code or category word in a market's set
    };
    EKind kind = Rule;
    QString ruleKey;
    QString market;  // Market and Code: the market code, as the rule stores it
    QString entry;   // Sector, WholeMarket and Code: the entry as the rule stores it
};

// Removes what the row stands for from the scheme; a rule left with no valid choice goes
// too. A market whose last code goes leaves the selection: its empty set would otherwise
// stand for the whole market. True when the scheme changed.
bool removeSchemeRow(AdvancedSolution& scheme, const CSchemeRowTarget& row);

}  // namespace DM
