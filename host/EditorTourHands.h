#pragma once

#include <QWidget>

#include "HostEntry.h"
#include "client/CStockTreeWidget.h"
#include "module/CSetDataSolutionDialog.h"
#include "ux/CComboBox.h"

// The tours' hands on the rule editor, wherever it was opened from.

// Chooses a data type in the editor's type combo box.
inline void selectType(QWidget* editor, int type)
{
    if (auto* combo = hostControl<UX::CComboBox>(editor, DM::CSetDataSolutionDialog::kIdTypeCombo))
        combo->setCurrentIndex(combo->findData(type));
}

// The picker on show, found by its tree.
inline DM::CStockTreeWidget* shownPicker(QWidget* editor)
{
    for (auto* picker : editor->findChildren<DM::CStockTreeWidget*>())
        if (picker->isVisibleTo(editor))
            return picker;
    return nullptr;
}
