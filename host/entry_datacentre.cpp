// The data-centre dialog. The host keeps one: closing hides it, and opening it again
// brings the same dialog back with its state.
#include <QPointer>

#include "HostEntry.h"
#include "HostWindow.h"
#include "module/CSuppleDataDialog/CSupplementDataDialog.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "module/StructuredFundFile.h"

namespace {

QPointer<DM::CSupplementDataDialog>& theDialog()
{
    static QPointer<DM::CSupplementDataDialog> dialog;
    return dialog;
}

QWidget* openDataCentre(HostWindow& host)
{
    QPointer<DM::CSupplementDataDialog>& dialog = theDialog();
    if (dialog)
        return dialog;
    dialog = new DM::CSupplementDataDialog(&host);
    if (DM::CSupplementDataWidget* widget = dialog->widget()) {
        // The service's messages reach the widget while it lives.
        QPointer<DM::CSupplementDataWidget> guard(widget);
        host.addReceiver(widget, [guard](int code, const std::string& text) {
            if (guard)
                guard->onReceiveMsg(code, text);
        });
        QObject::connect(widget, &DM::CSupplementDataWidget::sigDeleverEvent, &host,
                         [&host](int event, int sender, int value, const QString& text, void*) {
                             host.appendLog(QStringLiteral("数据中心事件 %1 (%2, %3, \"%4\")")
                                                .arg(event)
                                                .arg(sender)
                                                .arg(value)
                                                .arg(text));
                         });
    }
    return dialog;
}

// The tour shows three kinds with panels of their own: ticks (the tick limit's presets, no
// period, no end date), Hong Kong connect flows (the second picker and its two boxes) and
// structured funds (the fund tree, with a few funds picked).
void tourDataCentre(HostWindow&, QWidget* opened,
                    const std::function<void(const QString& name)>& shoot)
{
    auto* dialog = qobject_cast<DM::CSupplementDataDialog*>(opened);
    DM::CSupplementDataWidget* widget = dialog ? dialog->widget() : nullptr;
    if (!widget)
        return;
    widget->setDataTypeShow(QStringLiteral("分笔成交数据"));
    shoot(QStringLiteral("10-datacentre-tick"));
    widget->setDataTypeShow(QStringLiteral("港股资金流向数据"));
    shoot(QStringLiteral("10-datacentre-hsgt"));
    widget->setDataType(QStringLiteral("分级基金数据"));
    QVector<QString> funds;
    for (const QString& key : DM::loadStructuredFunds(DM::structuredFundPath()).keys().mid(0, 3))
        funds.append(key);
    widget->slotSelectItems(funds);
    shoot(QStringLiteral("10-datacentre-fund"));
}

}  // namespace

HOST_ENTRY(10, QStringLiteral("数据中心"), QStringLiteral("10-datacentre"), openDataCentre,
           tourDataCentre);
