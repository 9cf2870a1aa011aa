// The scheme dialog: a new one at every opening, destroyed when it closes (it saves then),
// so reopening it shows what the files hold. Its tour composes a scheme, runs and stops it,
// sets the daily time, closes the dialog and opens it again.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "EditorTourHands.h"
#include "HostEntry.h"
#include "HostWindow.h"
#include "client/CInputFormulaNameDialog.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CAdvancedDataSupplementDialog.h"
#include "module/CAdvancedDataSupplementWidget.h"
#include "ux/CCheckBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CPushButton.h"

namespace {

const char kShotName[] = "90-scheme-dialog";

QWidget* openSchemes(HostWindow& host)
{
    auto* dialog = new DM::CAdvancedDataSupplementDialog(&host);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(720, 520);
    return dialog;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs `act` on the next modal dialog once its own event loop runs (given up after 5 s).
void whenModal(std::function<void(QDialog*)> act)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog && ++*tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog)
            act(dialog);
    });
    poll->start();
}

// While the tour runs, a message box is read into the log and answered as a user would.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(HostWindow& host) : m_timer(new QTimer(qApp))
    {
        m_timer->setInterval(20);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [&host] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            host.appendLog(QStringLiteral("提示框: %1").arg(box->text()));
            box->done(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes
                                                                 : QMessageBox::Ok);
        });
        m_timer->start();
    }
    ~BoxAnswerer() { delete m_timer; }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

private:
    QTimer* m_timer;
};

void press(QWidget* dialog, int id)
{
    if (auto* button = hostControl<UX::CMediumNormalButton>(dialog, id))
        button->click();
}

DM::CSuppleDialogTreeItem* category(DM::CSuppleDialogTreeItem* market, const QString& text)
{
    if (market)
        for (DM::CSuppleDialogTreeItem* child : market->childList())
            if (child && child->text() == text)
                return child;
    return nullptr;
}

// One rule through the editor: a data type and a category of a market, then "确认".
void addRule(QWidget* dialog, int type, const QString& market, const QString& word)
{
    whenModal([=](QDialog* editor) {
        selectType(editor, type);
        if (DM::CStockTreeWidget* picker = shownPicker(editor))
            if (DM::CSuppleDialogTreeItem* item = category(picker->marketItem(market), word))
                item->setCheckState(Qt::Checked);
        if (auto* confirm = hostControl<UX::CPushButton>(
                editor, DM::CSetDataSolutionDialog::kIdConfirmButton))
            confirm->click();
        if (editor->isVisible())
            editor->reject();
    });
    press(dialog, DM::kAddRuleButtonId);
}

// The scheme table: the dialog's own tree view (the rule editor's are in its window).
QTreeView* schemeTable(QWidget* dialog)
{
    for (auto* view : dialog->findChildren<QTreeView*>())
        if (view->window() == dialog)
            return view;
    return nullptr;
}

// Selects the first row of the scheme table that shows `text` under a row showing `parent`.
void selectRow(QWidget* dialog, const QString& parent, const QString& text)
{
    QTreeView* view = schemeTable(dialog);
    if (!view)
        return;
    view->expandAll();
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex rule = model->index(r, 0);
        for (int m = 0; m < model->rowCount(rule); ++m) {
            const QModelIndex market = model->index(m, 0, rule);
            if (market.data().toString() != parent)
                continue;
            for (int c = 0; c < model->rowCount(market); ++c) {
                const QModelIndex code = model->index(c, 0, market);
                if (code.data().toString() == text) {
                    view->setCurrentIndex(code);
                    return;
                }
            }
        }
    }
}

// A user opens the rule rows to see what they hold.
void expandTable(QWidget* dialog)
{
    if (QTreeView* view = schemeTable(dialog))
        view->expandAll();
}

void tourSchemes(HostWindow& host, QWidget* opened,
                 const std::function<void(const QString& name)>& shoot)
{
    auto* dialog = dynamic_cast<DM::CAdvancedDataSupplementDialog*>(opened);
    if (!dialog)
        return;
    BoxAnswerer answerer(host);

    whenModal([](QDialog* d) {
        if (auto* names = qobject_cast<DM::CInputFormulaNameDialog*>(d)) {
            names->setText(QStringLiteral("演示方案"));
            if (auto* ok = hostControl<UX::CMediumNormalButton>(
                    names, DM::CInputFormulaNameDialog::OK_BUTTON_ID))
                ok->click();
        }
        if (d->isVisible())
            d->reject();
    });
    press(dialog, DM::kAddSchemeButtonId);
    shoot(QStringLiteral("91-scheme-created"));

    const QString stock = QStringLiteral("股票");
    addRule(dialog, DM::ADVANCED_DATA_KLINE, QStringLiteral("SH"), QStringLiteral("指数"));
    addRule(dialog, DM::ADVANCED_DATA_TICK, QStringLiteral("SZ"), stock);
    // The same kind again: its stocks join the first rule.
    addRule(dialog, DM::ADVANCED_DATA_KLINE, QStringLiteral("SZ"), stock);
    expandTable(dialog);
    shoot(QStringLiteral("92-scheme-rules"));

    selectRow(dialog, QStringLiteral("深圳证券交易所"), stock);
    shoot(QStringLiteral("93-scheme-row-selected"));
    press(dialog, DM::kRemoveRowButtonId);
    shoot(QStringLiteral("94-scheme-row-deleted"));

    if (auto* timed = hostControl<UX::CCheckBox>(dialog, DM::kTimedDownloadBoxId))
        timed->click();
    if (auto* time = dialog->findChild<QTimeEdit*>())
        time->setTime(QTime(15, 30));
    shoot(QStringLiteral("95-scheme-timed"));

    press(dialog, DM::kStartButtonId);
    auto* bar = hostControl<UX::CProgressBar>(dialog, DM::kSchemeProgressId);
    QElapsedTimer running;
    running.start();
    while (bar && bar->value() <= 0 && running.elapsed() < 3000)
        wait(50);
    shoot(QStringLiteral("96-scheme-running"));
    press(dialog, DM::kStopButtonId);
    shoot(QStringLiteral("97-scheme-stopped"));

    // Closed, then opened again from the host: everything comes back from the files.
    dialog->close();
    wait(50);
    for (int i = 0; i < static_cast<int>(hostEntries().size()); ++i)
        if (hostEntries()[i].shotName == QLatin1String(kShotName))
            if (QWidget* again = host.openEntry(i))
                expandTable(again);
    shoot(QStringLiteral("98-scheme-reopened"));
}

}  // namespace

HOST_ENTRY(90, QStringLiteral("补充历史数据"), QString::fromLatin1(kShotName), openSchemes, tourSchemes);
