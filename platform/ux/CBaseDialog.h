#pragma once

#include <QDialog>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// The framework's dialog base: a frameless dialog drawn in the theme colours
// that ends the event chain. Its handleEvent closes the dialog (reject()) on
// event 5 from the frame's close button (id 101) and answers true; every other
// event is answered false and travels no further. A subclass that wants its
// own result for a closed frame overrides reject(), which the close button,
// the Escape key and a window close all reach.
class CBaseDialog : public CEventWidgetT<QDialog>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    enum { CLOSE_BUTTON_ID = 101 };

    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;
    void themeChanged() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Q_DISABLE_COPY(CBaseDialog)
};

}  // namespace UX
