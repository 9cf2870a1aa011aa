// The fast-download widget, in a window of its own. The host keeps one: opening it again
// brings the same widget back with its state.
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTime>
#include <QTimeEdit>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "ux/CProgressBar.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"

namespace {

QPointer<DM::CFastDownloadDataWidget>& theWidget()
{
    static QPointer<DM::CFastDownloadDataWidget> widget;
    return widget;
}

QWidget* openFastDownload(HostWindow& host)
{
    QPointer<DM::CFastDownloadDataWidget>& widget = theWidget();
    if (widget)
        return widget;
    widget = new DM::CFastDownloadDataWidget(&host);
    widget->setWindowFlag(Qt::Window);
    widget->setWindowTitle(QStringLiteral("快速下载当日数据"));
    widget->resize(900, 560);
    widget->createTree();
    widget->initWidget();
    QPointer<DM::CFastDownloadDataWidget> guard(widget);
    host.addReceiver(widget, [guard](int code, const std::string& text) {
        if (guard)
            guard->onReceiveMsg(code, text);
    });
    QObject::connect(&host, &HostWindow::sigClockTick, widget,
                     &DM::CFastDownloadDataWidget::slotCheckUpdateTime);
    return widget;
}


void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void tourFastDownload(HostWindow& host, QWidget* opened,
                      const std::function<void(const QString& name)>& shoot)
{
    auto* w = qobject_cast<DM::CFastDownloadDataWidget*>(opened);
    if (!w)
        return;
    for (int id : {1, 3, 6})  // 1-minute and daily bars, repeat every N minutes
        if (auto* box = hostControl<UX::CCheckBox>(w, id))
            box->click();
    if (DM::CSuppleDialogTreeItem* sf = w->stockTree()->marketItem(QStringLiteral("SF")))
        sf->setCheckState(Qt::Checked);
    auto* start = hostControl<UX::CMediumNormalButton>(w, 5);
    if (!start)
        return;
    start->click();
    wait(300);
    shoot(QStringLiteral("21-fastdownload-running"));
    const int runningValue = w->progressBar()->value();
    host.sendServiceMessage(0, std::string());  // the connection drops
    shoot(QStringLiteral("22-fastdownload-dropped"));
    host.sendServiceMessage(27, std::string());  // and comes back
    w->slotTimeout();  // the one retry, without waiting its ten seconds
    // The retry's own progress, past where the first run was shot.
    QElapsedTimer retrying;
    retrying.start();
    while (w->isDownloading() && w->progressBar()->value() <= runningValue + 1 &&
           retrying.elapsed() < 5000)
        wait(20);
    shoot(QStringLiteral("23-fastdownload-retry"));
    start->click();  // stop
    shoot(QStringLiteral("24-fastdownload-stopped"));

    // The time of day: the host's clock passes the set time.
    if (auto* timed = hostControl<UX::CCheckBox>(w, 7))
        timed->click();
    w->timeEdit()->setTime(QTime(15, 5));
    w->slotCheckUpdateTime(QStringLiteral("15:04:59"));
    w->slotCheckUpdateTime(QStringLiteral("15:05:01"));
    wait(300);
    shoot(QStringLiteral("25-fastdownload-timed"));
    if (w->isDownloading())
        start->click();

    // The advanced class: its own tree in place of the picker.
    if (auto* kinds = w->findChild<UX::CComboBox*>()) {
        kinds->setCurrentIndex(1);
        shoot(QStringLiteral("26-fastdownload-advanced"));
        kinds->setCurrentIndex(0);
    }
}

}  // namespace

HOST_ENTRY(20, QStringLiteral("快速下载"), QStringLiteral("20-fastdownload-idle"), openFastDownload,
           tourFastDownload);
