#pragma once

class QWidget;

namespace UX {

// Centres widget on the screen that shows reference (the primary screen when
// reference is null or not on a screen). Nothing for a null widget.
void widgetCenterScreen(QWidget* reference, QWidget* widget);

}  // namespace UX
