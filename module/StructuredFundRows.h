#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "module/core/CStructuredFund.h"

class QStandardItemModel;

namespace DM {

class CSuppleDialogTreeItem;

// A tree item with a check box (selectable, user-checkable, enabled).
CSuppleDialogTreeItem* newCheckableTreeItem(const QString& text, bool checked);

// The structured-fund trees of the data centre and the rule editor: each key of keys that
// names a fund of funds and is not yet in shown joins shown and becomes a checked top-level
// row with the three code rows "母基金 ", "A基金 ", "B基金 " (rows and logical children).
void appendStructuredFundRows(QStandardItemModel& model,
                              const QMap<QString, CStructuredFund>& funds, QList<QString>& shown,
                              const QVector<QString>& keys);

// The texts of the checked rows below the fund tree's root; `rootChecked` tells the root's
// (row 0, which stands for every fund).
QStringList checkedStructuredFundRows(const QStandardItemModel& model, bool& rootChecked);

}  // namespace DM
