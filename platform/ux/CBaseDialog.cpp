#include "ux/CBaseDialog.h"

#include <QPainter>

#include "ux/CUiResource.h"
#include "ux/EventId.h"

namespace UX {

CBaseDialog::CBaseDialog(QWidget* parent)
    : CEventWidgetT<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    themeChanged();
}

CBaseDialog::~CBaseDialog() = default;

bool CBaseDialog::handleEvent(int event, int sender, int value, QString text, void* data)
{
    Q_UNUSED(value)
    Q_UNUSED(text)
    Q_UNUSED(data)
    if (event == EVENT_BUTTON_CLICKED && sender == CLOSE_BUTTON_ID) {
        reject();
        return true;
    }
    return false;
}

void CBaseDialog::themeChanged()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CUiResource::getColor(QStringLiteral("clr_background")));
    pal.setColor(QPalette::WindowText, CUiResource::getColor(QStringLiteral("clr_text_default")));
    setPalette(pal);
    setAutoFillBackground(true);
    update();
}

void CBaseDialog::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    // A frameless window draws its own edge.
    QPainter p(this);
    p.setPen(CUiResource::getColor(QStringLiteral("clr_border")));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace UX
