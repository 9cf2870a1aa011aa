// Opening the data-centre dialog: construction, show and first paint.
//
// Module: DM::CSupplementDataDialog constructed, shown, the events it posts delivered, and
// painted once.
// Floor: a plain Qt window of the dialog's size holding, at the same geometry, plain Qt
// controls of the kinds the open dialog shows (buttons, check and radio boxes, labels, line
// edits, combo boxes with the same items, progress bars), and for each of its trees a lazy
// QTreeWidget with the same top-level rows, whose children would be made when a row is
// expanded; opened and painted the same way. The blueprint is read from a dialog opened
// beforehand and is not timed.
// Warm: both alternately in one process, ratio = dialog / floor. First open: each side
// alone in a fresh process (this program run again), the median of several runs.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "module/CSuppleDataDialog/CSupplementDataDialog.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shows w and lets the offscreen platform paint it once.
void showAndPaint(QWidget& w)
{
    // show() alone paints nothing yet; the event loop has to deliver the window's events first,
    // which the next call does.
    w.show();
    QApplication::processEvents();
    // repaint() paints at once rather than queueing an update, so the paint is finished when the
    // caller reads its clock.
    w.repaint();
}

// The inner block destroys the dialog before the clock is read, so the result covers teardown as
// well as construction, show and paint.
double openDialogMs()
{
    const auto start = Clock::now();
    {
        DM::CSupplementDataDialog dialog;
        showAndPaint(dialog);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One visible control of the open dialog.
struct Control
{
    QString kind;  // button, check, radio, label, edit, combo, progress, tree
    QRect geometry;  // in the dialog
    QStringList texts;  // its text; a combo's items; a tree's top-level rows
};

struct Blueprint
{
    QSize size;
    std::vector<Control> controls;
};

QStringList topRows(const QAbstractItemView& view)
{
    QStringList rows;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString();
    return rows;
}

Blueprint readBlueprint()
{
    Blueprint b;
    DM::CSupplementDataDialog dialog;
    showAndPaint(dialog);
    b.size = dialog.size();
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        Control c;
        c.geometry = QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            c.kind = QStringLiteral("tree");
            c.texts = topRows(*view);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            c.kind = QStringLiteral("combo");
            for (int i = 0; i < combo->count(); ++i)
                c.texts << combo->itemText(i);
        } else if (qobject_cast<QCheckBox*>(w)) {
            c.kind = QStringLiteral("check");
        } else if (qobject_cast<QRadioButton*>(w)) {
            c.kind = QStringLiteral("radio");
        } else if (qobject_cast<QAbstractButton*>(w)) {
            c.kind = QStringLiteral("button");
        } else if (qobject_cast<QLabel*>(w)) {
            c.kind = QStringLiteral("label");
        } else if (qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            c.kind = QStringLiteral("edit");
        } else if (qobject_cast<QProgressBar*>(w)) {
            c.kind = QStringLiteral("progress");
        } else {
            continue;  // containers: the floor places its controls directly
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            c.texts = QStringList{button->text()};
        else if (auto* label = qobject_cast<QLabel*>(w))
            c.texts = QStringList{label->text()};
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            c.texts = QStringList{edit->text()};
        b.controls.push_back(c);
    }
    return b;
}

// Text form, one control a line, for the fresh process.
void writeBlueprint(const Blueprint& b, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&f);
    out.setCodec("UTF-8");
    out << b.size.width() << '\t' << b.size.height() << '\n';
    for (const Control& c : b.controls) {
        out << c.kind << '\t' << c.geometry.x() << '\t' << c.geometry.y() << '\t'
            << c.geometry.width() << '\t' << c.geometry.height();
        for (const QString& t : c.texts)
            out << '\t' << QString(t).replace(QLatin1Char('\t'), QLatin1Char(' '))
                               .replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << '\n';
    }
}

Blueprint loadBlueprint(const QString& path)
{
    Blueprint b;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (i == 0 && fields.size() == 2) {
            b.size = QSize(fields[0].toInt(), fields[1].toInt());
        } else if (fields.size() >= 5) {
            Control c;
            c.kind = fields[0];
            c.geometry = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                               fields[4].toInt());
            c.texts = fields.mid(5);
            b.controls.push_back(c);
        }
    }
    return b;
}

QWidget* floorControl(const Control& c, QWidget* window)
{
    const QString text = c.texts.value(0);
    if (c.kind == QLatin1String("button"))
        return new QPushButton(text, window);
    if (c.kind == QLatin1String("check"))
        return new QCheckBox(text, window);
    if (c.kind == QLatin1String("radio"))
        return new QRadioButton(text, window);
    if (c.kind == QLatin1String("label"))
        return new QLabel(text, window);
    if (c.kind == QLatin1String("edit"))
        return new QLineEdit(text, window);
    if (c.kind == QLatin1String("progress"))
        return new QProgressBar(window);
    if (c.kind == QLatin1String("combo")) {
        auto* combo = new QComboBox(window);
        combo->addItems(c.texts);
        return combo;
    }
    // A lazy tree: the top-level rows only; a row's children are made when it opens.
    auto* tree = new QTreeWidget(window);
    tree->setHeaderHidden(true);
    for (const QString& row : c.texts) {
        auto* item = new QTreeWidgetItem(tree, QStringList{row});
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [](QTreeWidgetItem* item) {
        if (item->childCount() == 0)
            new QTreeWidgetItem(item, QStringList{item->text(0)});
    });
    return tree;
}

double openFloorMs(const Blueprint& b)
{
    const auto start = Clock::now();
    {
        QWidget window;
        for (const Control& c : b.controls)
            floorControl(c, &window)->setGeometry(c.geometry);
        window.resize(b.size);
        showAndPaint(window);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const Blueprint& blueprint()
{
    static const Blueprint b = readBlueprint();
    return b;
}

void BM_OpenDataCentreDialog(benchmark::State& state)
{
    const Blueprint& b = blueprint();
    double dialogMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        const double d = openDialogMs();
        const double f = openFloorMs(b);
        dialogMs += d;
        floorMs += f;
        state.SetIterationTime(d / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["dialog_ms"] = dialogMs / n;
    state.counters["floor_ms"] = floorMs / n;
    state.counters["ratio"] = floorMs > 0 ? dialogMs / floorMs : 0;
    state.counters["floor_controls"] = static_cast<double>(b.controls.size());
}
BENCHMARK(BM_OpenDataCentreDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// --- first open: this program run again with MD_BENCH_FIRST_OPEN set to "dialog" or to
// a blueprint's path; it opens that once and writes the milliseconds to its output.

const char kFirstOpen[] = "MD_BENCH_FIRST_OPEN";

double firstOpenInFreshProcess(const QString& what)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kFirstOpen), what);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--benchmark_filter=^FirstOpenChild")});
    if (!child.waitForFinished(60000))
        return -1;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const int at = out.indexOf(QLatin1String("first_open_ms="));
    if (at < 0)
        return -1;
    return out.mid(at + 14).section(QLatin1Char('\n'), 0, 0).toDouble();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_FirstOpenDataCentreDialog(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blueprint.txt"));
    writeBlueprint(blueprint(), path);
    std::vector<double> dialog;
    std::vector<double> floor;
    for (auto _ : state) {
        const double d = firstOpenInFreshProcess(QStringLiteral("dialog"));
        const double f = firstOpenInFreshProcess(path);
        if (d < 0 || f < 0) {
            state.SkipWithError("the fresh process gave no time");
            break;
        }
        dialog.push_back(d);
        floor.push_back(f);
        state.SetIterationTime(d / 1000.0);
    }
    state.counters["dialog_ms"] = median(dialog);
    state.counters["floor_ms"] = median(floor);
    state.counters["ratio"] = median(floor) > 0 ? median(dialog) / median(floor) : 0;
}
BENCHMARK(BM_FirstOpenDataCentreDialog)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

void FirstOpenChild(benchmark::State& state)
{
    const QString what = qEnvironmentVariable(kFirstOpen);
    for (auto _ : state) {
        const double ms = what == QLatin1String("dialog") ? openDialogMs()
                                                           : openFloorMs(loadBlueprint(what));
        std::printf("first_open_ms=%f\n", ms);
        std::fflush(stdout);
    }
}

// Registered only in the fresh process.
const bool kChildRegistered =
    qEnvironmentVariableIsSet(kFirstOpen) &&
    benchmark::RegisterBenchmark("FirstOpenChild", FirstOpenChild)->Iterations(1) != nullptr;

}  // namespace
