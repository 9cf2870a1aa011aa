#pragma once

#include <QComboBox>
#include <QMetaObject>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A combo box with an id. Every change of the current index, programmatic
// ones included (addItem on an empty box, clear(), setCurrentIndex,
// setCurrentText), delivers EVENT_COMBOBOX_CHANGED (71) with the new index as
// value (-1 for none) and the current text. Build every control of the owner
// before filling a combo box: the owner's handleEvent runs at once.
class CComboBox : public CEventWidgetT<QComboBox>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CComboBox(int id = 0, QWidget* parent = nullptr);
    ~CComboBox() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CComboBox)
    int m_id;
    QMetaObject::Connection m_changed;
};

}  // namespace UX
