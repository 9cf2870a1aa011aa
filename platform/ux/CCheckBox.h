#pragma once

#include <QCheckBox>
#include <QMetaObject>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A check box with an id. A user toggle (mouse, keyboard, click()) delivers
// EVENT_CHECKBOX_TOGGLED (67) with value 1 (checked) or 0 and the caption; a
// programmatic setChecked delivers nothing.
class CCheckBox : public CEventWidgetT<QCheckBox>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    CCheckBox(int id, const QString& text, QWidget* parent = nullptr);
    // name: the object name when not empty; text: the caption.
    CCheckBox(int id, const QString& name, const QString& text, QWidget* parent = nullptr);
    explicit CCheckBox(int id = 0, QWidget* parent = nullptr);
    ~CCheckBox() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    // The themed style sheet is set just before the box is first polished
    // in view, shown or sized: a box kept hidden costs no sheet (dialogs hold
    // many hidden boxes, and each sheet is parsed when its box is polished).
    void themeChanged() override;

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Q_DISABLE_COPY(CCheckBox)
    bool isKeptHidden() const;
    // Watches the parent's polish, which comes before the box's own: a sheet
    // set then costs no second polish.
    void watchParent(bool on);
    void ensureThemed() const;
    void applyTheme();

    int m_id;
    QMetaObject::Connection m_clicked;
    bool m_themePending = true;
};

}  // namespace UX
