/*
 * Drives the scheme dialog for tests: configuration files are written first, open() then builds
 * the engine and the dialog over them, and the helpers read controls or deliver events through a
 * probe. Table rows are found by walking the item model and are selected with a real mouse click.
 * Modal dialogs block their caller, so the code answering them must be scheduled before the action
 * that opens them.
 */
#include "tests/schemedialog/SchemeDialogFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "client/StdFile.h"
#include "module/core/SchemeFiles.h"
#include "tests/support/SetDataSolutionDialogProbe.h"
#include "ux/CPushButton.h"

namespace test {

SchemeDialogFixture::SchemeDialogFixture() = default;

SchemeDialogFixture::~SchemeDialogFixture()
{
    // The dialog is destroyed here, before the base fixture that provides engine() is torn down.
    m_dialog.reset();
}

QString SchemeDialogFixture::configFile(const QString& name) const
{
    return m_dirs.configDir() + QDir::separator() + name;
}

void SchemeDialogFixture::writeConfig(const QString& name, const std::string& text) const
{
    std::string copy = text;
    // Binary mode keeps line ends as given. A failed ASSERT returns from this helper only; the
    // calling test goes on.
    ASSERT_TRUE(DM::stdWriteFile(configFile(name).toStdString(), copy, "wb"));
}

std::string SchemeDialogFixture::readConfig(const QString& name) const
{
    QFile file(configFile(name));
    // A file that can't be opened gives a marker text, so it is not mistaken for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

void SchemeDialogFixture::writeSettings(const QMap<QString, QString>& settings) const
{
    writeConfig(DM::kAdvancedSupplementSolutionTimeDownloadFile, DM::writeSettingsText(settings));
}

DM::CAdvancedDataSupplementDialog& SchemeDialogFixture::open()
{
    // The engine has to exist before the dialog, and files must be written before this call to be
    // read at start.
    engine();
    // On a second call the new dialog is built before the old one is destroyed. A reference from
    // an earlier open() is then dangling.
    m_dialog = std::make_unique<DM::CAdvancedDataSupplementDialog>();
    return *m_dialog;
}

void SchemeDialogFixture::closeDialog()
{
    m_dialog.reset();
}

DM::CAdvancedDataSupplementWidget& SchemeDialogFixture::widget() const
{
    // Needs an open dialog: m_dialog is null before open() and after closeDialog(), and the other
    // control helpers pass through here.
    return *m_dialog->widget();
}

DM::CAdvancedDataSupplementWidgetProbe SchemeDialogFixture::widgetProbe() const
{
    return DM::CAdvancedDataSupplementWidgetProbe(&widget());
}

bool SchemeDialogFixture::deliver(int event, int sender, int value) const
{
    // Calls the widget's handler directly, without going through the mouse or the event loop, and
    // hands back its result.
    return widgetProbe().handleEvent(event, sender, value);
}

bool SchemeDialogFixture::click(DM::ESchemeWidgetControlId buttonId) const
{
    return deliver(UX::EVENT_BUTTON_CLICKED, buttonId);
}

UX::CMediumNormalButton* SchemeDialogFixture::button(DM::ESchemeWidgetControlId id) const
{
    return widgetProbe().button(id);
}

UX::CCheckBox* SchemeDialogFixture::box(DM::ESchemeWidgetControlId id) const
{
    return widgetProbe().box(id);
}

UX::CComboBox* SchemeDialogFixture::combo() const
{
    return widgetProbe().combo();
}

QTimeEdit* SchemeDialogFixture::timeEdit() const
{
    return widgetProbe().timeEdit();
}

UX::CSimpleTextWidget* SchemeDialogFixture::status() const
{
    return widgetProbe().status();
}

UX::CProgressBar* SchemeDialogFixture::progress() const
{
    return widgetProbe().progress();
}

QTreeView* SchemeDialogFixture::table() const
{
    return widgetProbe().table();
}

QStringList SchemeDialogFixture::comboItems() const
{
    QStringList items;
    for (int i = 0; i < combo()->count(); ++i)
        items << combo()->itemText(i);
    return items;
}

namespace {

void collectRows(const QAbstractItemModel* model, const QModelIndex& parent, int level,
                 QStringList& out)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex name = model->index(r, 0, parent);
        const QModelIndex rule = model->index(r, 1, parent);
        // A row at level 1 gets two blanks in front, one at level 2 four.
        out << QString(level * 2, QLatin1Char(' ')) + name.data().toString() +
                   QStringLiteral(" | ") + rule.data().toString();
        // Children belong to the index in column 0, so that one is passed down as the parent.
        collectRows(model, name, level + 1, out);
    }
}

QModelIndex findRow(const QAbstractItemModel* model, const QModelIndex& parent, int level,
                    const QString& name, int wanted)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        // The level is checked as well as the text, because the same name can appear at different
        // depths. With several matches the first in display order wins.
        if (level == wanted && index.data().toString() == name)
            return index;
        const QModelIndex below = findRow(model, index, level + 1, name, wanted);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

}  // namespace

QStringList SchemeDialogFixture::rows() const
{
    QStringList out;
    collectRows(table()->model(), QModelIndex(), 0, out);
    return out;
}

bool SchemeDialogFixture::selectRow(const QString& name, int level) const
{
    QTreeView* view = table();
    // The click needs a shown view with a size, otherwise the row has no usable rectangle.
    if (!m_dialog->isVisible()) {
        m_dialog->resize(800, 500);
        m_dialog->show();
    }
    // A row under a collapsed parent has an empty visualRect(), so expanding comes first, then
    // scrolling the row into the viewport, then the click at its centre.
    view->expandAll();
    const QModelIndex index = findRow(view->model(), QModelIndex(), 0, name, level);
    if (!index.isValid())
        return false;
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(),
                      view->visualRect(index).center());
    return view->selectionModel()->isRowSelected(index.row(), index.parent());
}

void SchemeDialogFixture::whenModal(std::function<void(QDialog*)> act)
{
    // Looks for the dialog from the event loop until it runs its own (bounded). A timer, not
    // waitUntil: the dialog's exec() runs its loop on top of whoever opened it, and each tick
    // must return to that loop.
    auto* poll = new QTimer(qApp);
    poll->setInterval(1);
    // Shared, because the lambda captures by value and can't change its captures; the pointer lets
    // the count go on from tick to tick.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Returns to wait for the next tick. After 5000 ticks without a dialog, at least about
        // five seconds, it falls through and reports a failure.
        if (!dialog && ++*tries < 5000)
            return;
        // Stopped before act runs, because act may process events and a further tick would then
        // answer the dialog twice. The timer is deleted later since its own signal is still being
        // handled.
        poll->stop();
        poll->deleteLater();
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        act(dialog);
    });
    poll->start();
}

// Call it before the step that opens the editor; it only starts the polling and returns. The
// failure paths reject the dialog so that its exec() returns and the test doesn't hang.
void SchemeDialogFixture::confirmAllInEditor()
{
    whenModal([](QDialog* editor) {
        auto* rules = qobject_cast<DM::CSetDataSolutionDialog*>(editor);
        if (!rules) {
            ADD_FAILURE() << "the modal dialog is not the rule editor";
            editor->reject();
            return;
        }
        const DM::CSetDataSolutionDialogProbe p(rules);
        UX::CPushButton* all = p.button(DM::CSetDataSolutionDialog::kIdCheckAllButton);
        UX::CPushButton* confirm = p.button(DM::CSetDataSolutionDialog::kIdConfirmButton);
        if (!all || !confirm) {
            ADD_FAILURE() << "the editor's buttons are missing";
            editor->reject();
            return;
        }
        QTest::mouseClick(all, Qt::LeftButton);
        QTest::mouseClick(confirm, Qt::LeftButton);
        // An accepted rule closes the editor, so one that is still visible after the confirm click
        // has turned the rule down.
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor refused the rule";
            editor->reject();
        }
    });
}

QMap<QString, QString>& SchemeDialogFixture::settings()
{
    // A reference into the engine's own map: changes made through it take effect there without a
    // file being written here.
    return engine()->m_timeDownloadSettings;
}

DM::AdvancedSolution& SchemeDialogFixture::scheme(const QString& name)
{
    // operator[] adds an empty scheme when the name is unknown, so even a mere look at a missing
    // scheme creates it.
    return engine()->m_solutions[name];
}

}  // namespace test
