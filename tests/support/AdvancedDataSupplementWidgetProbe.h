#pragma once

#include <QString>
#include <QTimeEdit>

#include "module/CAdvancedDataSupplementWidget.h"
#include "module/CAdvancedSolutionTable.h"
#include "tests/support/ControlById.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CSimpleTextWidget.h"

namespace DM {

// Test access to the scheme widget's controls (a friend of the widget). Tests drive the
// widget through handleEvent and the controls, as the framework and a user do, and read back
// what a user sees.
struct CAdvancedDataSupplementWidgetProbe
{
    explicit CAdvancedDataSupplementWidgetProbe(CAdvancedDataSupplementWidget* widget) : w(widget)
    {
    }

    bool handleEvent(int event, int sender, int value = 0, const QString& text = QString(),
                     void* data = nullptr) const
    {
        return w->handleEvent(event, sender, value, text, data);
    }

    // Buttons and check boxes share numbers: each is found among its own kind.
    UX::CMediumNormalButton* button(ESchemeWidgetControlId id) const
    {
        return test::controlById<UX::CMediumNormalButton>(w, id);
    }
    UX::CCheckBox* box(ESchemeWidgetControlId id) const
    {
        return test::controlById<UX::CCheckBox>(w, id);
    }
    UX::CComboBox* combo() const { return w->m_solutionCombo; }
    CAdvancedSolutionTable* table() const { return w->m_solutionTable; }
    QTimeEdit* timeEdit() const { return w->m_timeEdit; }
    UX::CSimpleTextWidget* status() const { return w->m_statusLabel; }
    UX::CProgressBar* progress() const { return w->m_progressBar; }

    CAdvancedDataSupplementWidget* w;
};

}  // namespace DM
