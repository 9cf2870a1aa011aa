// The instrument code tree, in a window of its own: a few hundred codes of the generated
// universe and a few codes the store does not know. The host keeps one.
#include <QList>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVector>

#include "HostEntry.h"
#include "HostWindow.h"
#include "client/DataCenter.h"
#include "module/CSuppleDataDialog/CStockCodeTreeWidget.h"

namespace {

QPointer<DM::CStockCodeTreeWidget>& theTree()
{
    static QPointer<DM::CStockCodeTreeWidget> tree;
    return tree;
}

// Every seventh instrument of each market, at most sixty a market, then the unknown ones.
QList<QString> demoCodes()
{
    QList<QString> codes;
    for (const std::string& market : DM::DataCenter::getMarkets()) {
        int seen = 0;
        int taken = 0;
        for (const auto& inst : DM::DataCenter::getInstruments(market)) {
            if (seen++ % 7 == 0 && taken < 60) {
                codes.append(QString::fromStdString(inst->key()));
                ++taken;
            }
        }
    }
    for (const char* code : {"BJ830799", "BJ831010", "NQ400002", "XX000001"}) {
        if (!DM::DataCenter::getInstrument(code))
            codes.append(QString::fromLatin1(code));
    }
    return codes;
}

QWidget* openCodeTree(HostWindow& host)
{
    QPointer<DM::CStockCodeTreeWidget>& tree = theTree();
    if (tree)
        return tree;
    tree = new DM::CStockCodeTreeWidget(&host);
    tree->setWindowFlag(Qt::Window);
    tree->setWindowTitle(QStringLiteral("品种代码"));
    tree->resize(420, 560);
    QList<QString> codes = demoCodes();
    tree->setStockCodes(codes);
    host.appendLog(QStringLiteral("品种代码树: %1 个代码").arg(codes.size()));
    return tree;
}

void tourCodeTree(HostWindow&, QWidget* opened,
                  const std::function<void(const QString& name)>& shoot)
{
    auto* tree = dynamic_cast<DM::CStockCodeTreeWidget*>(opened);
    if (!tree)
        return;
    // Instruments the host adds come in as checked rows of their own (these three are
    // not among the shown codes); the last is unchecked again, as a user would.
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> added;
    for (const char* market : {"SH", "SZ"}) {
        const mdservice::InstrumentSet set = DM::DataCenter::getInstruments(market);
        auto it = set.begin();
        for (int i = 0; it != set.end() && i < 3; ++it, ++i) {
            if (i > 0 && added.size() < 3)
                added.append(*it);
        }
    }
    tree->addItem(added);
    QStandardItemModel* model = tree->model();
    if (model->rowCount() > 0)
        model->item(model->rowCount() - 1)->setCheckState(Qt::Unchecked);
    // The unknown codes and the indices open, the added rows in sight at the bottom.
    for (const QString& group : {QStringLiteral("其他"), QStringLiteral("指数")}) {
        const QList<QStandardItem*> found = model->findItems(group);
        if (!found.isEmpty())
            tree->treeView()->expand(found.first()->index());
    }
    tree->treeView()->scrollToBottom();
    shoot(QStringLiteral("31-codetree-added"));
}

}  // namespace

HOST_ENTRY(30, QStringLiteral("品种代码树"), QStringLiteral("30-codetree"), openCodeTree,
           tourCodeTree);
