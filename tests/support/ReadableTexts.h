#pragma once

class QWidget;

namespace test {

// Every control that root shows draws in the theme's default font size, and every text of
// a label or button fits its control. Failures name the control's class and text.
void expectReadableTexts(QWidget* root);

}  // namespace test
