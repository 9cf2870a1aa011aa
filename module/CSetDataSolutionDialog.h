#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "module/core/CAdvancedRequestParam.h"
#include "module/core/CStructuredFund.h"
#include "module/core/HistoryDataExport.h"
#include "ux/CCommonDialog.h"

class QStandardItem;
class QStandardItemModel;

namespace UX {
class CBaseWidget;
class CCheckBox;
class CComboBox;
class CLineEdit;
class CPushButton;
class CRadioButton;
class CSimpleTextWidget;
class CSoftCalendarLineEdit;
}  // namespace UX

namespace DM {

class CStockTreeWidget;
class CSuppleTreeView;
struct CSolutionBuild;

// The rule editor: the modal dialog "方案设置" in which the user composes one download rule
// of a scheme. The scheme widget creates it once, clear()s it before every use, runs exec()
// and reads getSolutionData() when exec() returned kResultConfirmed. Exported for the demo
// host, which also opens it on its own.
class HISTORYDATA_EXPORT CSetDataSolutionDialog final : public UX::CCommonDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(CSetDataSolutionDialog)
    friend struct CSetDataSolutionDialogProbe;

public:
    // What exec() returns: 0 only after "确认" accepted a valid rule; every other way out
    // (the cancel button, Escape, the frame's close button, a close event) gives 1.
    enum EResult { kResultConfirmed = 0, kResultCancelled = 1 };

    // Sender ids of the controls. Ids of different kinds of control overlap: the type combo
    // and the code edit are both 1, the finance boxes 0-5 and the range radios 0-7.
    enum EControlId {
        kIdTypeCombo = 1,
        kIdCodeEdit = 1,
        kIdStartDate = 2,
        kIdEndDate = 3,
        kIdPeriodCombo = 4,
        kIdSelectButton = 5,
        kIdConfirmButton = 6,
        kIdCancelButton = 7,
        kIdCheckAllButton = 8,
        kIdUncheckAllButton = 9,
    };

    explicit CSetDataSolutionDialog(QWidget* parent);
    ~CSetDataSolutionDialog() override;

    // The reset before each use: the main, finance, list and margin pickers lose their added
    // entries, checks and selection; everything else keeps its state.
    void clear();
    // The rule the controls describe; also writes the normalised date texts back.
    CAdvancedRequestParam getSolutionData();
    // The type combo's current type; -1 without the combo.
    int getDataType() const;
    // The lowest checked range id; -1 when none is checked.
    int getDateRangeType() const;
    // The picker's keys whose node is fully checked, in key order.
    QStringList getTreeCheckedKeys(CStockTreeWidget* tree) const;

    void updateUiByDataType();
    void updateDateEditState();

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

    // Every way out but "确认" ends with kResultCancelled.
    void reject() override;
    void setVisible(bool visible) override;

public slots:
    void slotSelectItems(QVector<QString> stockList);
    void slotSelectIndexItem(QString code);
    void slotItemChanged(QStandardItem* item);

protected:
    void createUi();
    void createFundTree(bool checked);
    void initDataRangeMap();
    void adjustDateTime(const QString& text, QString& result);

private:
    // The rule with its normalised dates and whether a custom range's dates are valid.
    CSolutionBuild buildSolution();
    CStockTreeWidget* pickerOfType(int dataType) const;
    void confirm();

    UX::CComboBox* m_typeCombo = nullptr;
    CStockTreeWidget* m_mainPicker = nullptr;
    CStockTreeWidget* m_financePicker = nullptr;
    CStockTreeWidget* m_listPicker = nullptr;
    CStockTreeWidget* m_sectorPicker = nullptr;
    CStockTreeWidget* m_marginPicker = nullptr;
    UX::CBaseWidget* m_fundWidget = nullptr;
    CSuppleTreeView* m_fundView = nullptr;
    QStandardItemModel* m_fundModel = nullptr;
    UX::CPushButton* m_checkAllButton = nullptr;
    UX::CPushButton* m_uncheckAllButton = nullptr;
    UX::CSoftCalendarLineEdit* m_startDateEdit = nullptr;
    UX::CSoftCalendarLineEdit* m_endDateEdit = nullptr;
    UX::CSimpleTextWidget* m_periodLabel = nullptr;
    UX::CComboBox* m_periodCombo = nullptr;
    UX::CPushButton* m_selectButton = nullptr;
    QList<UX::CCheckBox*> m_financeBoxes;  // ids 0-5
    UX::CLineEdit* m_codeEdit = nullptr;
    QMap<int, UX::CRadioButton*> m_rangeRadios;
    QMap<int, QList<int>> m_dataRangeMap;
    QMap<QString, CStructuredFund> m_fundMap;
    QStringList m_fundList;
};

}  // namespace DM
