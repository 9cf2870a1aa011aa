#include "ux/WidgetUtil.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace UX {

void widgetCenterScreen(QWidget* reference, QWidget* widget)
{
    if (!widget)
        return;
    QScreen* screen = nullptr;
    // windowHandle() is null until the top-level window has a native window.
    if (reference && reference->window()->windowHandle())
        screen = reference->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = widget->frameGeometry();
    // A frame without area gives no size to centre by, so the size hint stands in.
    if (frame.size().isEmpty())
        frame.setSize(widget->sizeHint());
    frame.moveCenter(area.center());
    widget->move(frame.topLeft());
}

void keepSpaceWhenHidden(QWidget* widget)
{
    if (!widget)
        return;
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace UX
