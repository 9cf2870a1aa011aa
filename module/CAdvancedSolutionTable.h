#pragma once

#include "ux/CHpfTreeTable.h"
#include "ux/CHpfTreeTableModel.h"

namespace DM {

// The scheme table's model: two columns, "名称" and "规则".
class CAdvancedSolutionModel : public UX::CHpfTreeTableModel
{
public:
    CAdvancedSolutionModel();
    ~CAdvancedSolutionModel() override;

    int getColumnCount() const override;
    QString getHeaderText(int column) const override;
    int getColumnInt(int column) const override;
    QString getColumnString(int column) const override;
    bool getColumnBool(int column) const override;
    QColor getRowBackgroundColor(int row) const override;
    int getColumnFlags(int column) const override;

private:
    Q_DISABLE_COPY(CAdvancedSolutionModel)
};

// The scheme widget's tree of rules (see SolutionTableRows for the rows of one rule).
// The table owns its model.
class CAdvancedSolutionTable : public UX::CHpfTreeTable
{
public:
    CAdvancedSolutionTable(int id, QWidget* parent = nullptr);
    ~CAdvancedSolutionTable() override;

    CAdvancedSolutionModel* solutionModel() const { return m_model; }

private:
    Q_DISABLE_COPY(CAdvancedSolutionTable)
    CAdvancedSolutionModel* m_model;
};

}  // namespace DM
