// The start-up list, in a window of its own beside the scheme dialog. The host keeps one;
// each opening refills it, so it lists the schemes the user has just made.
#include <QPointer>

#include "HostEntry.h"
#include "HostWindow.h"
#include "module/CStartUpDownloadDataWidget.h"

namespace {

QWidget* openStartUpList(HostWindow& host)
{
    static QPointer<DM::CStartUpDownloadDataWidget> widget;
    if (widget) {
        widget->updateTableShowBySolution();
        return widget;
    }
    widget = new DM::CStartUpDownloadDataWidget(&host);
    widget->setWindowFlag(Qt::Window);
    widget->setWindowTitle(QStringLiteral("启动下载设置"));
    widget->resize(420, 320);
    return widget;
}

}  // namespace

HOST_ENTRY(45, QStringLiteral("启动下载设置"), QStringLiteral("45-startup-list"), openStartUpList,
           nullptr);
