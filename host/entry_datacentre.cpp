// The data-centre dialog. The host keeps one: closing hides it, and opening it again
// brings the same dialog back with its state.
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/CStockTreeWidget.h"
#include "client/DataCenter.h"
#include "client/DefaultUniverse.h"
#include "datasource/DemoDataSource.h"
#include "module/CSuppleDataDialog/CSupplementDataDialog.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CRadioButton.h"
#include "ux/CSoftCalendarLineEdit.h"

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

// The start button, clicked as the user does.
void clickStart(DM::CSupplementDataWidget* widget)
{
    for (UX::CMediumNormalButton* b : widget->findChildren<UX::CMediumNormalButton*>()) {
        const QString t = b->text();
        if (t == QStringLiteral("补充") || t == QStringLiteral("开始") ||
            t == QStringLiteral("继续")) {
            b->click();
            return;
        }
    }
}

// Lets the event loop run until done() holds (or 15 s passed).
template <class Done>
void waitFor(Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void waitIdle(DM::CSupplementDataWidget* widget)
{
    waitFor([widget] { return !widget->isDownloading(); });
}

// A K-line download of a dozen Shanghai instruments against the demo data service: a
// moving bar, a pause by the service that holds until the user goes on and the service
// resumes, the completion, and a failing download.
void tourDownload(HostWindow& host, DM::CSupplementDataWidget* widget,
                  const std::function<void(const QString& name)>& shoot)
{
    widget->setDataType(QStringLiteral("K线数据"));
    DM::CStockTreeWidget* picker = nullptr;
    for (DM::CStockTreeWidget* p : widget->findChildren<DM::CStockTreeWidget*>())
        if (p->isVisibleTo(widget))
            picker = p;
    if (!picker)
        return;
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> chosen;
    for (const auto& inst : DM::DataCenter::getInstruments("SH")) {
        if (chosen.size() == 12)
            break;
        chosen.append(inst);
    }
    if (chosen.isEmpty())
        return;
    picker->addItem(chosen);
    UX::CProgressBar* bar = widget->findChild<UX::CProgressBar*>();
    if (!bar)
        return;

    // A slow pace, so that the shots fall between two reports.
    auto demo = rv::DemoDataSource::instance();
    const rv::DemoDataSourceSettings saved = demo->settings();
    rv::DemoDataSourceSettings slow = saved;
    slow.paceMs = 700;
    demo->setSettings(slow);
    clickStart(widget);
    waitFor([bar] { return bar->value() >= 3; });
    shoot(QStringLiteral("10-datacentre-downloading"));
    // The service pauses the download; it stays paused over a few paces until the user
    // goes on and the service resumes.
    const int seen = bar->value();
    waitFor([bar, seen] { return bar->value() != seen; });
    host.sendServiceMessage(1, chosen.front()->market() + "." + chosen.front()->code());
    QElapsedTimer paused;
    paused.start();
    waitFor([&paused, &slow] { return paused.elapsed() > 3 * slow.paceMs; });
    shoot(QStringLiteral("10-datacentre-paused"));
    clickStart(widget);
    host.sendServiceMessage(27, std::string());
    waitIdle(widget);
    shoot(QStringLiteral("10-datacentre-complete"));

    rv::DemoDataSourceSettings failing = saved;
    failing.failDownloads = true;
    failing.failAfter = 3;
    demo->setSettings(failing);
    clickStart(widget);
    waitIdle(widget);
    demo->setSettings(saved);
    shoot(QStringLiteral("10-datacentre-failed"));
}

// The custom range's start date, its calendar open as the user opens it.
void tourCalendar(DM::CSupplementDataWidget* widget,
                  const std::function<void(const QString& name)>& shoot)
{
    UX::CRadioButton* custom = nullptr;
    UX::CRadioButton* week = nullptr;
    for (UX::CRadioButton* r : widget->findChildren<UX::CRadioButton*>()) {
        if (r->text() == QStringLiteral("自定义时段"))
            custom = r;
        else if (r->text() == QStringLiteral("最近1周"))
            week = r;
    }
    const QList<UX::CSoftCalendarLineEdit*> edits =
        widget->findChildren<UX::CSoftCalendarLineEdit*>();
    if (!custom || !week || edits.isEmpty())
        return;
    custom->click();
    edits.front()->showCalendar();
    shoot(QStringLiteral("10-datacentre-calendar"));
    if (QWidget* popup = edits.front()->calendar()->window())
        popup->hide();
    week->click();
}

// The tour shows three kinds with panels of their own: ticks (the tick limit's presets, no
// period, no end date), Hong Kong connect flows (the second picker and its two boxes) and
// structured funds (the fund tree, with a few funds picked).
void tourDataCentre(HostWindow& host, QWidget* opened,
                    const std::function<void(const QString& name)>& shoot)
{
    auto* dialog = qobject_cast<DM::CSupplementDataDialog*>(opened);
    DM::CSupplementDataWidget* widget = dialog ? dialog->widget() : nullptr;
    if (!widget)
        return;
    tourCalendar(widget, shoot);
    widget->setDataTypeShow(QStringLiteral("分笔成交数据"));
    shoot(QStringLiteral("10-datacentre-tick"));
    widget->setDataTypeShow(QStringLiteral("港股资金流向数据"));
    shoot(QStringLiteral("10-datacentre-hsgt"));
    widget->setDataType(QStringLiteral("分级基金数据"));
    QVector<QString> funds;
    // The first funds of the list the demo seeds (the module's widgets are all it sees).
    for (const std::string& key : DM::sampleStructuredFundKeys())
        if (funds.size() < 3)
            funds.append(QString::fromStdString(key));
    widget->slotSelectItems(funds);
    shoot(QStringLiteral("10-datacentre-fund"));
    tourDownload(host, widget, shoot);
}

}  // namespace

HOST_ENTRY(10, QStringLiteral("数据中心"), QStringLiteral("10-datacentre"), openDataCentre,
           tourDataCentre);
