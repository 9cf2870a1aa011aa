#pragma once

#include <QString>

#include "module/CStartUpDownloadDataWidget.h"
#include "ux/CStandardHpfTable.h"

namespace DM {

// Test access to the start-up list's table (a friend of the widget). Tests drive the list
// through handleEvent and clicks on the table, as the framework and a user do.
struct CStartUpDownloadDataWidgetProbe
{
    explicit CStartUpDownloadDataWidgetProbe(CStartUpDownloadDataWidget* widget) : w(widget) {}

    bool handleEvent(int event, int sender, int value = 0, const QString& text = QString(),
                     void* data = nullptr) const
    {
        return w->handleEvent(event, sender, value, text, data);
    }

    UX::CStandardHpfTable* table() const { return w->m_table; }

    CStartUpDownloadDataWidget* w;
};

}  // namespace DM
