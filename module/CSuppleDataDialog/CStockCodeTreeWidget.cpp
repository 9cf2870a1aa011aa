#include "module/CSuppleDataDialog/CStockCodeTreeWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "module/CSuppleDataDialog/core/StockCodeCategories.h"
#include "module/core/StringUtil.h"

namespace DM {

namespace {

// Selectable, user-checkable, enabled (49): never editable, never dragged.
constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                                     Qt::ItemIsEnabled;

CSuppleDialogTreeItem* newCheckItem(const QString& text, Qt::CheckState state)
{
    auto* item = new CSuppleDialogTreeItem(text);
    item->setFlags(kItemFlags);
    item->setCheckState(state);
    return item;
}

mdservice::CInstrumentDetailPtr storeInstrument(const QString& keyOrCode)
{
    return utils::CManualSingletonT<DataCenter>::instance()->getInstrument(qsToS(keyOrCode));
}

}  // namespace

CStockCodeTreeWidget::CStockCodeTreeWidget(QWidget* parent)
    : UX::CBaseWidget(QStringLiteral("common_ui_widget"), false, parent)
{
    createUi();
    m_view->header()->hide();
}

CStockCodeTreeWidget::~CStockCodeTreeWidget()
{
    // The rows die with the model after this body; the root is no row, so it is ours.
    delete m_root;
    m_root = nullptr;
}

void CStockCodeTreeWidget::createUi()
{
    m_view = new QTreeView(this);
    m_model = new QStandardItemModel(m_view);
    createTree();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void CStockCodeTreeWidget::createTree()
{
    // The old root's groups stay rows of the model; deleting the root unlinks them.
    delete m_root;
    m_root = newCheckItem(stockCodeRootCaption(), Qt::Unchecked);

    CSuppleDialogTreeItem* groups[kStockCodeCategoryCount];
    for (int i = 0; i < kStockCodeCategoryCount; ++i) {
        groups[i] = newCheckItem(stockCodeCategoryCaption(static_cast<EStockCodeCategory>(i)),
                                 Qt::Unchecked);
        m_root->appendChild(groups[i]);
        m_model->appendRow(groups[i]);
    }

    // Each group's rows go in with one insertion, so an attached view hears of four
    // insertions, not one per code.
    QList<QStandardItem*> rows[kStockCodeCategoryCount];
    m_categoryItems.reserve(m_categoryItems.size() + m_stockCodes.size());
    for (const QString& code : qAsConst(m_stockCodes)) {
        const mdservice::CInstrumentDetailPtr instrument = storeInstrument(code);
        const int group = static_cast<int>(stockCodeCategoryOf(instrument.get()));
        const QString key = instrument ? stockCodeKey(*instrument) : code;
        CSuppleDialogTreeItem* item = newCheckItem(
            instrument ? stockCodeItemText(key, *instrument) : code, Qt::Unchecked);
        groups[group]->appendChild(item);
        rows[group].append(item);
        m_categoryItems.insert(key, item);
    }
    for (int i = 0; i < kStockCodeCategoryCount; ++i) {
        if (!rows[i].isEmpty())
            groups[i]->appendRows(rows[i]);
    }

    m_model->sort(0, Qt::AscendingOrder);
    m_view->setModel(m_model);
}

void CStockCodeTreeWidget::reload()
{
    createTree();
}

void CStockCodeTreeWidget::setStockCodes(QList<QString>& codes)
{
    m_stockCodes = codes;
    clear();
    createTree();
}

void CStockCodeTreeWidget::clear()
{
    // The root goes first and is nulled: checkAll() after this must find nothing to walk.
    delete m_root;
    m_root = nullptr;
    m_model->clear();
    m_categoryItems.clear();
    m_addItems.clear();
}

void CStockCodeTreeWidget::addItem(
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>>& instruments)
{
    for (const auto& instrument : qAsConst(instruments)) {
        if (!instrument)
            continue;
        const QString key = stockCodeKey(*instrument);
        if (m_categoryItems.contains(key) || m_addItems.contains(key))
            continue;
        CSuppleDialogTreeItem* item = newCheckItem(addedStockItemText(*instrument), Qt::Checked);
        m_model->appendRow(item);
        m_addItems.insert(key, item);
    }
}

QVector<std::shared_ptr<mdservice::CInstrumentDetail>> CStockCodeTreeWidget::getAddStockDetailList()
{
    QVector<std::shared_ptr<mdservice::CInstrumentDetail>> list;
    for (auto it = m_addItems.cbegin(); it != m_addItems.cend(); ++it) {
        if (it.value()->checkState() != Qt::Checked)
            continue;
        if (mdservice::CInstrumentDetailPtr instrument = storeInstrument(it.key()))
            list.append(std::move(instrument));
    }
    return list;
}

void CStockCodeTreeWidget::clearAddItem()
{
    // Each row is looked up when it goes: removing one moves the rows below it.
    for (QStandardItem* item : qAsConst(m_addItems))
        m_model->removeRow(item->row());
    m_addItems.clear();
}

void CStockCodeTreeWidget::checkAll()
{
    setAllChecked(Qt::Checked);
}

void CStockCodeTreeWidget::unCheckAll()
{
    setAllChecked(Qt::Unchecked);
}

void CStockCodeTreeWidget::setAllChecked(Qt::CheckState state)
{
    // After clear() there is no root: nothing of the old tree is left to touch.
    if (m_root)
        m_root->setCheckStateAll(state);
    for (QStandardItem* item : qAsConst(m_addItems)) {
        if (CSuppleDialogTreeItem* added = asSuppleItem(item))
            added->setCheckStateAll(state);
    }
}

void CStockCodeTreeWidget::clearSelection()
{
    if (m_view)
        m_view->clearSelection();
}

void CStockCodeTreeWidget::setEnable(bool on)
{
    if (m_view)
        m_view->setEnabled(on);
}

}  // namespace DM
