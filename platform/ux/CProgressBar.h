#pragma once

#include <QProgressBar>

#include "ux/CDeferredStyleSheet.h"
#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A progress bar with an id (range 0..100 at the start); no events.
class CProgressBar : public CEventWidgetT<QProgressBar>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CProgressBar(int id = 0, QWidget* parent = nullptr);
    ~CProgressBar() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    // The themed sheet comes when the bar is first polished in view, shown
    // or sized (CDeferredStyleSheet): most bars wait hidden for a download.
    void themeChanged() override;

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;

private:
    Q_DISABLE_COPY(CProgressBar)
    int m_id;
    mutable CDeferredStyleSheet m_sheet;
};

}  // namespace UX
