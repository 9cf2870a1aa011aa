#pragma once

#include <QString>
#include <QStringList>

namespace DM {

// One row of the structured-fund list "structuredFund.csv": the first two fields name the
// fund, the next three are the codes (code "." market) of the mother fund, the A fund and
// the B fund. Read by module/StructuredFundFile.h.
struct CStructuredFund
{
    QStringList fields;  // the five fields of the row, in file order

    QString field(int i) const { return i >= 0 && i < fields.size() ? fields.at(i) : QString(); }
    // The fund's name in the trees and the maps: field 0, one blank, field 1.
    QString key() const { return field(0) + QLatin1Char(' ') + field(1); }
    QString motherCode() const { return field(2); }
    QString fundACode() const { return field(3); }
    QString fundBCode() const { return field(4); }
};

}  // namespace DM
