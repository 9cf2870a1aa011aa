#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QTimer>

#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "module/CSuppleDataDialog/FastDownloadControlIds.h"
#include "ux/CCheckBox.h"
#include "ux/CMediumNormalButton.h"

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
    UX::CCheckBox* box(EFastDownloadControlId id) const { return child<UX::CCheckBox>(id); }
    UX::CMediumNormalButton* button(EFastDownloadControlId id) const
    {
        return child<UX::CMediumNormalButton>(id);
    }

    bool loaded() const { return w->m_loaded; }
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

private:
    template <typename Control>
    Control* child(int id) const
    {
        for (auto* c : w->findChildren<Control*>())
            if (c->id() == id)
                return c;
        return nullptr;
    }
};

}  // namespace DM
