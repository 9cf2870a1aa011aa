/*
 * Describes the scheme table's two columns to the tree table base and ties the model to the table,
 * while the rows themselves are filled in from elsewhere.
 */
#include "module/CAdvancedSolutionTable.h"

namespace DM {

CAdvancedSolutionModel::CAdvancedSolutionModel() = default;

CAdvancedSolutionModel::~CAdvancedSolutionModel() = default;

int CAdvancedSolutionModel::getColumnCount() const
{
    return 2;
}

QString CAdvancedSolutionModel::getHeaderText(int column) const
{
    switch (column) {
        case 0:
            return QStringLiteral("名称");
        case 1:
            return QStringLiteral("规则");
        default:
            return QString();
    }
}

int CAdvancedSolutionModel::getColumnInt(int column) const
{
    // Names can be long: the name column shows the whole one as a tool tip.
    return column == 0 ? UX::HPF_COLUMN_TEXT_TIP : UX::HPF_COLUMN_TEXT;
}

QString CAdvancedSolutionModel::getColumnString(int) const
{
    return QString();
}

bool CAdvancedSolutionModel::getColumnBool(int) const
{
    return false;
}

// A default-constructed QColor is invalid, so no row gets a colour of its own from here.
QColor CAdvancedSolutionModel::getRowBackgroundColor(int) const
{
    return QColor();
}

int CAdvancedSolutionModel::getColumnFlags(int) const
{
    return 0;
}

// The model is set in the body, once the base class is built; m_model stays a plain pointer for
// solutionModel().
CAdvancedSolutionTable::CAdvancedSolutionTable(int id, QWidget* parent)
    : UX::CHpfTreeTable(id, parent), m_model(new CAdvancedSolutionModel)
{
    setDataModel(m_model, 0);
}

CAdvancedSolutionTable::~CAdvancedSolutionTable() = default;

}  // namespace DM
