// The data-centre dialog. The host keeps one: closing hides it, and opening it again
// brings the same dialog back with its state.
#include <QPointer>

#include "HostEntry.h"
#include "HostWindow.h"
#include "module/CSuppleDataDialog/CSupplementDataDialog.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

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

}  // namespace

HOST_ENTRY(10, QStringLiteral("数据中心"), QStringLiteral("10-datacentre"), openDataCentre, {});
