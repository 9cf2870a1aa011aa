#pragma once

#include <QProgressBar>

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

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CProgressBar)
    int m_id;
};

}  // namespace UX
