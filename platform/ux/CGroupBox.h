#pragma once

#include <QGroupBox>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A titled group box in the event chain; no events of its own.
class CGroupBox : public CEventWidgetT<QGroupBox>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CGroupBox(const QString& title = QString(), QWidget* parent = nullptr);
    explicit CGroupBox(QWidget* parent);
    ~CGroupBox() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CGroupBox)
    int m_id = 0;
};

}  // namespace UX
