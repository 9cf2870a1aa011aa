#pragma once

#include <QScrollBar>

#include "ux/CDeferredStyleSheet.h"
#include "ux/CUiResourceChangeHandler.h"

class QAbstractScrollArea;

namespace UX {

// The framework's thin scroll bar in the theme colours.
class CStandScrollBar : public QScrollBar, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CStandScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CStandScrollBar() override;

    // Gives the scroll area view (a QAbstractScrollArea, e.g. a tree view)
    // framework scroll bars: a vertical one when vertical is true, a
    // horizontal one when horizontal is true. container is the panel that
    // holds the view; it is not changed. False when view is no scroll area.
    static bool attachWidget(QWidget* container, QWidget* view, bool vertical, bool horizontal);

    // The themed sheet comes when the bar is shown or sized, or polished in
    // a window on screen (CDeferredStyleSheet): the bars of a list kept
    // hidden cost no sheet.
    void themeChanged() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;

private:
    Q_DISABLE_COPY(CStandScrollBar)
    mutable CDeferredStyleSheet m_sheet;
};

}  // namespace UX
