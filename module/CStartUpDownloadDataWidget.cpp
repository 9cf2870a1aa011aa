#include "module/CStartUpDownloadDataWidget.h"

#include <boost/make_shared.hpp>

#include "module/core/CAdvancedSupplementManager.h"
#include "module/CStartUpDownloadData.h"
#include "module/core/StartUpToggle.h"
#include "module/core/SupplementMsgType.h"
#include "ux/CBaseTableColumnCheckBoxDelegate.h"
#include "ux/CMessageBox.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CStandardHpfTable.h"
#include "ux/CWidgetList.h"
#include "ux/EventId.h"

namespace DM {

namespace {

CAdvancedSupplementManager* engine()
{
    return utils::CSingletonT<CAdvancedSupplementManager>::instance();
}

}  // namespace

CStartUpDownloadDataWidget::CStartUpDownloadDataWidget(QWidget* parent)
    : UX::CBaseWidget(QStringLiteral("CStartUpDownloadDataWidget"), false, parent)
{
    createUi();
    connect(engine(), &CAdvancedSupplementManager::sigSendSupplementMsg, this,
            &CStartUpDownloadDataWidget::slotSupplementMsg);
    updateTableShowBySolution();
}

CStartUpDownloadDataWidget::~CStartUpDownloadDataWidget()
{
    disconnect();
}

void CStartUpDownloadDataWidget::createUi()
{
    auto* list = new UX::CWidgetList(Qt::Vertical, this);
    list->setSpacing(0);
    list->setMargin(10, 5, 5, 5);

    auto* heading = new UX::CWidgetList(Qt::Horizontal, list);
    heading->setSpacing(0);
    heading->setMargin(0, 0, 0, 0);
    auto* label = new UX::CSimpleTextWidget(QStringLiteral("方案设置"), heading);
    label->setFixFont();
    label->setFixedHeight(24);
    heading->addFixedWidget(label, UX::ANCHOR_CENTER);
    list->addFixedWidget(heading, UX::ANCHOR_FILL);

    auto* tableRow = new UX::CWidgetList(Qt::Horizontal, list);
    tableRow->setSpacing(0);
    tableRow->setMargin(0, 5, 0, 0);
    m_table = new UX::CStandardHpfTable(ID_TABLE, tableRow, 511);
    tableRow->addStretchWidget(m_table, 1, UX::ANCHOR_FILL);
    m_table->setTableFlags(m_table->tableFlags() & ~42);
    m_model = new CStartUpDownloadDataModel;
    m_table->setDataModel(m_model, 0);
    m_table->setColumnDelegate(ID_START_UP_COLUMN,
                               new UX::CBaseTableColumnCheckBoxDelegate(m_table));
    list->addStretchWidget(tableRow, 1, UX::ANCHOR_FILL);

    setInnerStretchWidget(list, 0, 0, 0, 0);
}

void CStartUpDownloadDataWidget::updateTableShowBySolution()
{
    if (!m_table || !m_model)
        return;
    m_table->clear();
    m_model->clear();
    CAdvancedSupplementManager* e = engine();
    const QList<QString> startUp = e->m_startUpSolutions.keys();
    const QList<QString> names = e->m_solutions.keys();
    auto* boxes =
        dynamic_cast<UX::CBaseTableColumnCheckBoxDelegate*>(m_table->columnDelegate(ID_START_UP_COLUMN));
    for (const QString& name : names) {
        auto row = boost::make_shared<CStartUpDownloadData>();
        if (boxes) {
            boxes->setItemChecked(row->getKey(), startUp.contains(name), true);
            boxes->setItemVisible(row->getKey(), true, true);
        }
        row->name = name;
        m_model->addData(row);
    }
    m_table->updateTable();
    m_table->adjustColumnWidth();
}

bool CStartUpDownloadDataWidget::handleEvent(int event, int sender, int value, QString text,
                                             void* data)
{
    if (event != UX::EVENT_TABLE_CHECKBOX_TOGGLED)
        return UX::CBaseWidget::handleEvent(event, sender, value, text, data);
    if (sender == ID_START_UP_COLUMN && m_table && !text.isEmpty())
        toggleStartUp(text);
    return true;
}

void CStartUpDownloadDataWidget::toggleStartUp(const QString& key)
{
    const UX::IBaseHpfTableDataPtr data = m_model->getDataByKey(key);
    const auto* row = dynamic_cast<const CStartUpDownloadData*>(data.get());
    auto* boxes =
        dynamic_cast<UX::CBaseTableColumnCheckBoxDelegate*>(m_table->columnDelegate(ID_START_UP_COLUMN));
    if (!row || !boxes)
        return;
    const QString name = row->name;  // the row goes if the list is refreshed
    const bool checked = boxes->itemChecked(key);
    CAdvancedSupplementManager* e = engine();
    const CStartUpToggle toggle =
        applyStartUpToggle(e->m_startUpSolutions, e->m_solutions, name, checked);
    if (toggle.schemeGone) {
        // Deleted in the scheme dialog since the list was filled: show the schemes as
        // they are now.
        updateTableShowBySolution();
        return;
    }
    if (!e->saveStartUpDownloadData()) {
        // The file keeps what it had (the engine logged the failure): so do the start-up
        // schemes and the box.
        undoStartUpToggle(e->m_startUpSolutions, name, toggle);
        boxes->setItemChecked(key, toggle.wasStartUp, true);
    }
}

void CStartUpDownloadDataWidget::updateThemeStyle() {}

void CStartUpDownloadDataWidget::slotSupplementMsg(int type, int, int, QString text1, QString)
{
    if (type == SUPPLEMENT_MSG_ERROR)
        UX::CMessageBox::warning(this, QStringLiteral("错误"), text1, QMessageBox::Ok);
    else if (type == SUPPLEMENT_MSG_FINISHED)
        UX::CMessageBox::information(this, QStringLiteral("提示"), QStringLiteral("下载完成"),
                                     QMessageBox::Ok);
}

}  // namespace DM
