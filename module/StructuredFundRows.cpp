#include "module/StructuredFundRows.h"

#include <QStandardItemModel>

#include "client/CSuppleDialogTreeItem.h"

namespace DM {

CSuppleDialogTreeItem* newCheckableTreeItem(const QString& text, bool checked)
{
    auto* item = new CSuppleDialogTreeItem(text);
    item->setCheckable(true);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void appendStructuredFundRows(QStandardItemModel& model,
                              const QMap<QString, CStructuredFund>& funds, QList<QString>& shown,
                              const QVector<QString>& keys)
{
    for (const QString& key : keys) {
        const auto it = funds.constFind(key);
        if (it == funds.constEnd() || shown.contains(key))
            continue;
        shown.append(key);
        CSuppleDialogTreeItem* row = newCheckableTreeItem(key, true);
        // The code rows follow their fund's check, as propagation keeps them later.
        for (const QString& text : {QStringLiteral("母基金 ") + it->motherCode(),
                                    QStringLiteral("A基金 ") + it->fundACode(),
                                    QStringLiteral("B基金 ") + it->fundBCode()}) {
            auto* code = new CSuppleDialogTreeItem(text);
            code->setFlags(Qt::ItemIsEnabled);
            code->setCheckState(Qt::Checked);
            row->appendRow(code);
            row->appendChild(code);
        }
        model.appendRow(row);
    }
}

QStringList checkedStructuredFundRows(const QStandardItemModel& model, bool& rootChecked)
{
    rootChecked = false;
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem* item = model.item(row);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        if (row == 0)
            rootChecked = true;
        else
            texts.append(item->text());
    }
    return texts;
}

}  // namespace DM
