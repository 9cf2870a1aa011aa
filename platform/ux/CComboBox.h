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
    void showPopup() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* e) override;

private:
    Q_DISABLE_COPY(CComboBox)
    bool hasPopup() const;
    int m_id;
    QMetaObject::Connection m_changed;
    // A font change came before the popup was built: the popup takes the
    // box's font when it first opens.
    bool m_popupFontPending = false;
    // Qt keeps the size hints once computed; a font change must drop them.
    mutable bool m_sized = false;
};

}  // namespace UX
