#pragma once

#include <QMetaObject>
#include <QRadioButton>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A radio button with an id. When the user checks it (mouse, keyboard,
// click()) it delivers EVENT_RADIO_TOGGLED (93) with value 1 and its caption;
// the radio the group unchecks in turn, a click on an already checked radio
// and a programmatic setChecked deliver nothing. Radios with the same parent
// form one exclusive group (Qt's auto-exclusive rule).
class CRadioButton : public CEventWidgetT<QRadioButton>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CRadioButton(int id, const QString& text = QString(), QWidget* parent = nullptr);
    CRadioButton(int id, QWidget* parent);
    ~CRadioButton() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    void themeChanged() override;

protected:
    void nextCheckState() override;

private:
    Q_DISABLE_COPY(CRadioButton)
    int m_id;
    bool m_userChanged = false;
    QMetaObject::Connection m_clicked;
};

}  // namespace UX
