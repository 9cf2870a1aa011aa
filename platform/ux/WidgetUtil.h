#pragma once

class QWidget;

namespace UX {

// Centres widget on the screen that shows reference (the primary screen when
// reference is null or not on a screen). Nothing for a null widget.
void widgetCenterScreen(QWidget* reference, QWidget* widget);

// The widget's place in its layout stays reserved while it is hidden, so that
// showing and hiding it moves none of its neighbours. Nothing for a null widget.
void keepSpaceWhenHidden(QWidget* widget);

}  // namespace UX
