#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QTimer>

#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "module/CSuppleDataDialog/FastDownloadControlIds.h"
#include "tests/support/ControlById.h"
#include "ux/CBaseWidget.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CSpinBox.h"

namespace DM {

// Test access to the fast-download widget's controls and run state (a friend of the
// widget). Tests drive the widget through its controls and handleEvent, as a user and the
// framework do, and read back what a user sees.
struct CFastDownloadDataWidgetProbe
{
    explicit CFastDownloadDataWidgetProbe(CFastDownloadDataWidget* widget) : w(widget) {}

    bool handleEvent(int event, int sender, int value = 0, const QString& text = QString(),
                     void* data = nullptr)
    {
        return w->handleEvent(event, sender, value, text, data);
    }

    // A check box or button found by its sender id among the widget's children, as the
    // framework routes it (check boxes and buttons share numbers).
    UX::CCheckBox* box(EFastDownloadControlId id) const
    {
        return test::controlById<UX::CCheckBox>(w, id);
    }
    UX::CMediumNormalButton* button(EFastDownloadControlId id) const
    {
        return test::controlById<UX::CMediumNormalButton>(w, id);
    }
    UX::CComboBox* dataTypeCombo() const { return w->m_dataTypeCombo; }
    UX::CSpinBox* minuteSpin() const { return w->m_minuteSpin; }
    UX::CLineEdit* keyEdit() const { return w->m_keyEdit; }
    // The panel of the advanced tree, shown in place of the picker for the advanced class.
    UX::CBaseWidget* macroPanel() const { return w->m_macroWidget; }

    bool loaded() const { return w->m_loaded; }
    // The settings document save() builds, as compact JSON text.
    QString settingsText() const { return w->settingsText(); }
    int doneCount() const { return w->m_run.doneCount(); }
    int expectedCount() const { return w->m_run.expectedCount(); }
    const QList<rv::RPCHistoryDataParamD>& templateQueue() const
    {
        return w->m_run.templateQueue();
    }
    const QList<rv::RPCHistoryDataParamD>& workingQueue() const
    {
        return w->m_run.workingQueue();
    }
    QTimer* repeatTimer() const { return w->m_repeatTimer; }
    QTimer* fundTimer() const { return w->m_fundTimer; }
    QLabel* statusLabel() const { return w->m_statusLabel; }
    QStandardItemModel* seniorModel() const { return w->m_seniorModel; }
    CSuppleDialogTreeItem* seniorItem() const { return w->m_seniorItem; }
    // The status line as a user reads it: empty while hidden.
    QString shownStatus() const
    {
        return w->m_statusLabel->isHidden() ? QString() : w->m_statusLabel->text();
    }

    CFastDownloadDataWidget* w;
};

}  // namespace DM
