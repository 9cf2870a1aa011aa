#pragma once

#include <QLineEdit>
#include <QMetaObject>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A line edit with an id. A text edit by the user delivers
// EVENT_CONSUMED_3168 with the text length as value and the text; setText
// delivers nothing. clearButton: show Qt's clear button inside the edit.
class CLineEdit : public CEventWidgetT<QLineEdit>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CLineEdit(int id = 0, QWidget* parent = nullptr, bool clearButton = false);
    ~CLineEdit() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CLineEdit)
    int m_id;
    QMetaObject::Connection m_edited;
};

}  // namespace UX
