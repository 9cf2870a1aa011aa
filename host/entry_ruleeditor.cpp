// The rule editor on its own: the host keeps one, resets it before every use as the scheme
// widget does, and logs the rule that "确认" returns.
#include <QPointer>
#include <QStandardItemModel>
#include <log4cxx/logger.h>

#include "EditorTourHands.h"
#include "HostEntry.h"
#include "HostWindow.h"
#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/DefaultUniverse.h"
#include "module/CSetDataSolutionDialog.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CPushButton.h"

namespace {

// Holds the one editor pointer, which both openRuleEditor and the finished handler reach. It is a
// QPointer because the editor is a child of the host window: once the editor is destroyed the
// pointer reads null, and the next opening builds a new one instead of using a dangling address.
QPointer<DM::CSetDataSolutionDialog>& theEditor()
{
    static QPointer<DM::CSetDataSolutionDialog> editor;
    return editor;
}

void logRule(HostWindow& host, const DM::CAdvancedRequestParam& rule)
{
    const QString line = QStringLiteral("规则编辑器返回 %1 规则 %2").arg(rule.getKey(), rule.getRuleText());
    host.appendLog(line);
    // Looked up once and kept for later calls. It is the same named logger that main() gives its
    // console and file appenders, so the rule lands in both.
    static log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("MDStdFile");
    LOG4CXX_INFO(logger, "[demo host] " << line.toStdString());
}

QWidget* openRuleEditor(HostWindow& host)
{
    QPointer<DM::CSetDataSolutionDialog>& editor = theEditor();
    if (!editor) {
        editor = new DM::CSetDataSolutionDialog(&host);
        // Connected only when the editor is created. Connecting at every opening would stack
        // handlers, and the third closing would log its result three times.
        QObject::connect(editor, &QDialog::finished, &host, [&host](int result) {
            DM::CSetDataSolutionDialog* e = theEditor();
            if (e && result == DM::CSetDataSolutionDialog::kResultConfirmed)
                logRule(host, e->getSolutionData());
            else
                host.appendLog(QStringLiteral("规则编辑器取消 (%1)").arg(result));
        });
    }
    // Runs on reuse and on a fresh editor alike, so each opening starts without the previous rule.
    editor->clear();
    return editor;
}

void tourRuleEditor(HostWindow& host, QWidget* opened,
                    const std::function<void(const QString& name)>& shoot)
{
    Q_UNUSED(host)
    auto* editor = qobject_cast<DM::CSetDataSolutionDialog*>(opened);
    // The tour is handed a plain QWidget; one of another type ends it before any step.
    if (!editor)
        return;
    editor->resize(760, 540);

    selectType(editor, DM::ADVANCED_DATA_KLINE);
    if (DM::CStockTreeWidget* picker = shownPicker(editor)) {
        if (DM::CSuppleDialogTreeItem* sh = picker->marketItem(QStringLiteral("SH")))
            if (sh->childCount() > 0)
                sh->childAt(0)->setCheckState(Qt::Checked);
        if (DM::CSuppleDialogTreeItem* sf = picker->marketItem(QStringLiteral("SF")))
            sf->setCheckState(Qt::Checked);
    }
    shoot(QStringLiteral("41-ruleeditor-kline"));

    selectType(editor, DM::ADVANCED_DATA_FINANCE);
    if (DM::CStockTreeWidget* picker = shownPicker(editor))
        if (DM::CSuppleDialogTreeItem* sz = picker->marketItem(QStringLiteral("SZ")))
            sz->setCheckState(Qt::Checked);
    for (int id : {0, 1, 5})
        if (auto* box = hostControl<UX::CCheckBox>(editor, id))
            box->click();
    shoot(QStringLiteral("42-ruleeditor-finance"));

    selectType(editor, DM::ADVANCED_DATA_SECTOR_STOCK);
    if (DM::CStockTreeWidget* picker = shownPicker(editor))
        if (DM::CSuppleDialogTreeItem* wi = picker->marketItem(QStringLiteral("WI")))
            wi->setCheckState(Qt::Checked);
    shoot(QStringLiteral("43-ruleeditor-sector"));

    selectType(editor, DM::ADVANCED_DATA_STRUCTURED_FUND);
    QVector<QString> funds;
    // Takes at most the first two keys; with one key or none, the selection is simply shorter.
    for (const std::string& key : DM::sampleStructuredFundKeys())
        if (funds.size() < 2)
            funds.append(QString::fromStdString(key));
    editor->slotSelectItems(funds);
    shoot(QStringLiteral("44-ruleeditor-fund"));

    // "确认": the rule goes to the log.
    if (auto* confirm = hostControl<UX::CPushButton>(editor, DM::CSetDataSolutionDialog::kIdConfirmButton))
        confirm->click();
}

}  // namespace

// The tour runner opens the entry and takes the "40-ruleeditor" shot first, then calls
// tourRuleEditor for the later ones.
HOST_ENTRY(40, QStringLiteral("规则编辑器"), QStringLiteral("40-ruleeditor"), openRuleEditor,
           tourRuleEditor);
