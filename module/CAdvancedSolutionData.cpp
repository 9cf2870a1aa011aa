/*
 * Serves one scheme-table row to the tree table: texts and key come straight from the row's public
 * fields and the colour from the theme, so whoever fills the fields decides what is shown.
 */
#include "module/CAdvancedSolutionData.h"

#include "ux/CUiResource.h"

namespace DM {

CAdvancedSolutionData::CAdvancedSolutionData(int type) : UX::CHpfTreeTableData(type) {}

CAdvancedSolutionData::~CAdvancedSolutionData() = default;

QString CAdvancedSolutionData::getText(int column, int unit) const
{
    return getTextEx(column, unit, 0);
}

// getText ends here too; a column other than 0 or 1 gives an empty string.
QString CAdvancedSolutionData::getTextEx(int column, int, int) const
{
    switch (column) {
        case 0:
            return name;
        case 1:
            return ruleText;
        default:
            return QString();
    }
}

QColor CAdvancedSolutionData::getTextColor(int) const
{
    return UX::CUiResource::getColor(QStringLiteral("clr_text_default"));
}

QString CAdvancedSolutionData::getKey() const
{
    return key;
}

double CAdvancedSolutionData::getChangedValue(int) const
{
    return 0.0;
}

}  // namespace DM
