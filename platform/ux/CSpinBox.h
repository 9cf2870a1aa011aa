#pragma once

#include <QSpinBox>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A spin box with an id; it delivers no events of its own (read value()).
class CSpinBox : public CEventWidgetT<QSpinBox>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CSpinBox(int id = 0, QWidget* parent = nullptr);
    ~CSpinBox() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CSpinBox)
    int m_id;
};

}  // namespace UX
