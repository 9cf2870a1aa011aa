/*
 * Gives tests a view into the rule dialog by forwarding events to it and returning its private
 * controls and fund data. The probe holds just a pointer and keeps no state of its own, so each
 * accessor reads the dialog as it is at the time of the call.
 */
#pragma once

#include <QList>
#include <QStandardItemModel>
#include <QString>

#include "module/CSetDataSolutionDialog.h"
#include "tests/support/ControlById.h"
#include "ux/CPushButton.h"
#include "ux/CSimpleTextWidget.h"

namespace UX {
// Declarations are enough here because the accessors merely pass these pointers on; a test that
// calls into such a control includes its header.
class CCheckBox;
class CComboBox;
class CLineEdit;
class CRadioButton;
class CSoftCalendarLineEdit;
}  // namespace UX

namespace DM {

// Test access to the rule editor's controls (a friend of the dialog). Tests drive the
// dialog through handleEvent and the controls, as the framework and a user do, and read back
// what a user sees.
struct CSetDataSolutionDialogProbe
{
    // Borrows the dialog, which must outlive the probe.
    explicit CSetDataSolutionDialogProbe(CSetDataSolutionDialog* dialog) : d(dialog) {}

    bool handleEvent(int event, int sender, int value = 0, const QString& text = QString(),
                     void* data = nullptr)
    {
        return d->handleEvent(event, sender, value, text, data);
    }

    // Looks the button up by control id, so one accessor serves many buttons without naming a
    // member for each.
    UX::CPushButton* button(CSetDataSolutionDialog::EControlId id) const
    {
        return test::controlById<UX::CPushButton>(d, id);
    }
    UX::CComboBox* typeCombo() const { return d->m_typeCombo; }
    CStockTreeWidget* mainPicker() const { return d->m_mainPicker; }
    CStockTreeWidget* financePicker() const { return d->m_financePicker; }
    CStockTreeWidget* listPicker() const { return d->m_listPicker; }
    CStockTreeWidget* sectorPicker() const { return d->m_sectorPicker; }
    CStockTreeWidget* marginPicker() const { return d->m_marginPicker; }
    UX::CBaseWidget* fundWidget() const { return d->m_fundWidget; }
    CSuppleTreeView* fundView() const { return d->m_fundView; }
    QStandardItemModel* fundModel() const { return d->m_fundModel; }
    UX::CSoftCalendarLineEdit* startDate() const { return d->m_startDateEdit; }
    UX::CSoftCalendarLineEdit* endDate() const { return d->m_endDateEdit; }
    UX::CComboBox* periodCombo() const { return d->m_periodCombo; }
    UX::CSimpleTextWidget* periodLabel() const { return d->m_periodLabel; }
    UX::CPushButton* selectButton() const { return d->m_selectButton; }
    // A reference to the dialog's own list, not a snapshot: later changes show through it, and it
    // dies with the dialog.
    const QList<UX::CCheckBox*>& financeBoxes() const { return d->m_financeBoxes; }
    UX::CLineEdit* codeEdit() const { return d->m_codeEdit; }
    // An id without a radio button gives null, because value() falls back to a default pointer and
    // inserts nothing.
    UX::CRadioButton* radio(int id) const { return d->m_rangeRadios.value(id); }
    const QMap<QString, CStructuredFund>& fundMap() const { return d->m_fundMap; }
    const QStringList& fundList() const { return d->m_fundList; }

    CSetDataSolutionDialog* d;
};

}  // namespace DM
