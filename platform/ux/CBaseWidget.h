#pragma once

#include <QString>
#include <QWidget>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// The framework's widget base: a QWidget in the event chain with theme hooks.
// Its size hints follow a stretched inner widget, so a CBaseWidget that holds
// its content as an inner widget still sizes well in a layout.
class CBaseWidget : public CEventWidgetT<QWidget>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    // drawBackground: fill the widget with the theme colour "clr_background".
    CBaseWidget(const QString& objectName, bool drawBackground, QWidget* parent = nullptr);
    explicit CBaseWidget(QWidget* parent = nullptr);
    ~CBaseWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void themeChanged() override;

    // As the template's; remembered for the size hints.
    void setInnerStretchWidget(QWidget* w, int left, int top, int right, int bottom);
    void setInnerFixWidget(QWidget* w);

private:
    Q_DISABLE_COPY(CBaseWidget)
    void applyBackground();

    bool m_drawBackground = false;
    QPointer<QWidget> m_sizedInner;
    QMargins m_innerMargins;
    bool m_innerStretched = false;
};

}  // namespace UX
