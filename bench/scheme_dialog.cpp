// Opening the scheme dialog (construction, show, first paint) over 300 schemes of 10 rules,
// the largest one shown, against the plainest way to put the same on screen: plain Qt
// controls for the dialog's own (a combo box of the scheme names, the buttons, boxes, time
// edit, label and progress bar) and a QTreeView over a QStandardItemModel with the shown
// scheme's rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>
#include <chrono>
#include <memory>

#include "client/ConfigDir.h"
#include "client/StdFile.h"
#include "module/CAdvancedDataSupplementDialog.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "module/core/SchemeFiles.h"
#include "module/core/StringUtil.h"
#include "module/core/TimeDownloadSettings.h"
#include "bench/support/OpenAgainstFloor.h"
#include "bench/support/PlainRuleRows.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine = DM::CAdvancedSupplementManager;

const QString kShown = QStringLiteral("方案150");

// Ten rules of distinct keys, each choosing `codes` codes of SH and of SZ.
DM::AdvancedSolution makeScheme(int codes)
{
    const std::pair<DM::EAdvancedDataType, qint64> kinds[] = {
        {DM::ADVANCED_DATA_KLINE, DM::kPeriodTick},
        {DM::ADVANCED_DATA_KLINE, DM::kPeriodMinute},
        {DM::ADVANCED_DATA_KLINE, DM::kPeriodFiveMinutes},
        {DM::ADVANCED_DATA_KLINE, DM::kPeriodDay},
        {DM::ADVANCED_DATA_KLINE, DM::kPeriodNewDay},
        {DM::ADVANCED_DATA_TICK, DM::kPeriodTick},
        {DM::ADVANCED_DATA_INNER_OUTER, DM::kPeriodTick},
        {DM::ADVANCED_DATA_INNER_OUTER, DM::kPeriodMinute},
        {DM::ADVANCED_DATA_INNER_OUTER, DM::kPeriodFiveMinutes},
        {DM::ADVANCED_DATA_INNER_OUTER, DM::kPeriodDay},
    };
    DM::AdvancedSolution scheme;
    for (const auto& [type, period] : kinds) {
        DM::CAdvancedRequestParam r;
        r.dataType = type;
        r.period = period;
        for (int i = 0; i < codes; ++i) {
            r.marketList[QStringLiteral("SH")].insert(QString::number(600000 + i));
            r.marketList[QStringLiteral("SZ")].insert(QStringLiteral("%1").arg(i, 6, 10,
                                                                               QLatin1Char('0')));
        }
        scheme.insert(r.getKey(), r);
    }
    return scheme;
}

// The world of the run: the scheme files in a folder of its own, and the engine built from
// them once, as the host has it before any dialog opens.
struct World
{
    QTemporaryDir dir;
    World(int shownCodes)
    {
        DM::setConfigDirsForTest(dir.path(), dir.path());
        DM::AdvancedSolutions solutions;
        for (int i = 0; i < 300; ++i) {
            const QString name = QStringLiteral("方案%1").arg(i, 3, 10, QLatin1Char('0'));
            solutions.insert(name, makeScheme(name == kShown ? shownCodes : 2));
        }
        DM::saveSolutionsFile(DM::qsToS(dir.path() + QStringLiteral("/") +
                                        DM::kAdvancedSupplementSolutionFile),
                              solutions);
        std::string settings = DM::writeSettingsText({{DM::kSolutionNameSetting, kShown}});
        DM::stdWriteFile(
            DM::qsToS(dir.path() + QStringLiteral("/") +
                      DM::kAdvancedSupplementSolutionTimeDownloadFile),
            settings, "wb");
        utils::CSingletonT<Engine>::instance();
    }
    ~World()
    {
        utils::CSingletonT<Engine>::release();
        DM::setConfigDirsForTest(QString(), QString());
    }
};

void showAndPaint(QWidget& w)
{
    w.resize(720, 520);
    w.show();
    QApplication::processEvents();
    w.repaint();
}

double openDialogMs()
{
    const auto start = Clock::now();
    auto dialog = std::make_unique<DM::CAdvancedDataSupplementDialog>();
    showAndPaint(*dialog);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    dialog.reset();  // closing saves the files: not part of opening
    return ms;
}

double openFloorMs()
{
    const auto start = Clock::now();
    {
        const DM::AdvancedSolutions& solutions = utils::CSingletonT<Engine>::instance()->m_solutions;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* combo = new QComboBox(&window);
        combo->addItems(solutions.keys());
        combo->setCurrentText(kShown);
        auto* view = new QTreeView(&window);
        auto* model = new QStandardItemModel(view);
        model->setColumnCount(2);
        for (const DM::CAdvancedRequestParam& rule : solutions[kShown])
            appendPlainRuleRows(model->invisibleRootItem(), rule);
        view->setModel(model);
        layout->addWidget(new QLabel(QStringLiteral("方案设置"), &window));
        layout->addWidget(combo);
        layout->addWidget(view);
        for (const char* text : {"新增方案", "删除方案", "增加", "删除", "清空", "开始", "停止"})
            layout->addWidget(new QPushButton(QString::fromUtf8(text), &window));
        layout->addWidget(new QLabel(QStringLiteral("下载信息"), &window));
        layout->addWidget(new QProgressBar(&window));
        layout->addWidget(new QCheckBox(QStringLiteral("定时下载"), &window));
        layout->addWidget(new QTimeEdit(QTime(15, 5), &window));
        layout->addWidget(new QCheckBox(QStringLiteral("下载完成后自动执行收盘"), &window));
        showAndPaint(window);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Argument: codes per market of each rule of the shown scheme.
void BM_OpenSchemeDialog(benchmark::State& state)
{
    World world(static_cast<int>(state.range(0)));
    openAgainstFloor(state, openDialogMs, openFloorMs);
    state.counters["shown_rows"] = 10.0 * (1 + 2 * (1 + static_cast<double>(state.range(0))));
}

BENCHMARK(BM_OpenSchemeDialog)
    ->ArgName("codes")
    ->Arg(20)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
