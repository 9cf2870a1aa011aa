#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QEvent;

namespace UX {

// Holds a control's themed style sheet back until the control needs it. A
// sheet is parsed and matched when its widget is polished, and a window
// polishes every child, shown or not: a dialog full of controls it keeps
// hidden would pay for all their sheets. The control forwards its events,
// visibility changes and size queries here.
class CDeferredStyleSheet final : public QObject
{
public:
    enum EWhen {
        // Set just before the control is polished while it is not kept
        // hidden (the parent's polish, which comes first, is watched), or
        // when it is shown or sized.
        kInView,
        // Set when the control is shown, or sized or polished while on
        // screen: for parts that are polished and sized early but seldom
        // seen (the scroll bars of a list kept hidden).
        kOnScreen,
    };

    CDeferredStyleSheet(QWidget* widget, EWhen when, std::function<QString()> sheet);
    ~CDeferredStyleSheet() override;

    bool isPending() const { return m_pending; }
    // Sets the sheet now if it is still held back.
    void ensure();
    // A control with its sheet takes the current theme's; a pending one
    // takes the theme current when it is set.
    void themeChanged();

    // From the control's event(), before the base class.
    void widgetEvent(QEvent* e);
    // From the control's setVisible(), before the base class.
    void widgetSetVisible(bool visible);
    // From the control's size hints, before the base class. Off screen a
    // kOnScreen control answers unthemed; shown, it is themed and its
    // geometry updated.
    void widgetSized();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Q_DISABLE_COPY(CDeferredStyleSheet)
    bool isKeptHidden() const;
    void watchParent(bool on);
    void apply();

    QWidget* m_widget;
    EWhen m_when;
    std::function<QString()> m_sheet;
    QPointer<QWidget> m_watched;
    bool m_pending = true;
};

}  // namespace UX
