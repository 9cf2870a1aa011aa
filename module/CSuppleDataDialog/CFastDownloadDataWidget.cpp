// Construction, layout, data class, enabling, events and the settings document.
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "module/CSuppleDataDialog/FastDownloadControlIds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "bson/bson.h"
#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "client/InstrumentDetail.h"
#include "module/CSuppleDataDialog/CFastDownLoadTreeView.h"
#include "module/CSuppleDataDialog/CTimeOfDayEdit.h"
#include "module/PickerMarkets.h"
#include "module/TriStateCheck.h"
#include "module/core/StringUtil.h"
#include "ux/CButtonColor.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CGroupBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSpinBox.h"
#include "ux/CStandScrollBar.h"
#include "ux/CUiResource.h"
#include "ux/EventId.h"
#include "ux/UXString.h"
#include "ux/WidgetUtil.h"

namespace DM {

namespace {

// Builds the page's controls, answers their events and turns their state into two snapshots:
// choices() for a download run and settingsText() for the settings document. The constructor fills
// the type map, calls createUi() and only then connects the tree, because createUi() can look
// captions up in the map and creates the tree. Control events arrive in handleEvent(), which
// switches the data class, ticks the trees or passes the start button to slotDownLoadData().
// enable() flips the page between idle and running, and m_loaded keeps early checkbox and time
// changes from saving.
const char* const kFixFont = "fnt_default_normal_fix";

// The fixed 80 by 22 size keeps the start button in place when enable() swaps its caption.
UX::CMediumNormalButton* makeButton(int id, const QString& caption, QWidget* parent)
{
    auto* b = new UX::CMediumNormalButton(id, true, parent);
    b->setText(caption);
    b->setFixedSize(80, 22);
    b->setDefaultStyle();
    return b;
}

// The box starts without a parent. The page comes to own it only when the layout that holds it is
// installed, so a new box must be put in a layout or deleted by hand.
UX::CCheckBox* makeBox(int id, const QString& caption)
{
    return new UX::CCheckBox(id, QString(), caption, nullptr);
}

UX::CSimpleTextWidget* makeText(const QString& text)
{
    auto* t = new UX::CSimpleTextWidget(text);
    t->setFixFont();
    return t;
}

// The fixed width keeps the columns steady: the picker group is 370 wide and the groups on the
// right are 470.
UX::CGroupBox* makeGroup(const QString& title, int width)
{
    auto* g = new UX::CGroupBox(title);
    g->setFixedWidth(width);
    g->setAlignment(Qt::AlignLeft);
    return g;
}

}  // namespace

CFastDownloadDataWidget::CFastDownloadDataWidget(QWidget* parent)
    : UX::CBaseWidget(QStringLiteral("fast_down_load_data_manager"), false, parent), m_gate(this)
{
    // Must come before createUi(): filling the combo box there can raise a change event, which
    // ends in dataClass() and looks the caption up in this map. The captions are the keys, so two
    // types must never share one.
    m_dataTypeMap.insert(getDataTypeName(0), 0);
    m_dataTypeMap.insert(getDataTypeName(1), 1);
    createUi();
    // Neither timer has a parent, so the destructor has to delete both. They also stay repeating,
    // the QTimer default, and the slots count on it: a tick that changes nothing is followed by
    // another until stop() is called.
    m_repeatTimer = new QTimer();
    connect(m_repeatTimer, &QTimer::timeout, this, &CFastDownloadDataWidget::slotTimeout);
    connect(this, &CFastDownloadDataWidget::sigUpdateProgress, this,
            &CFastDownloadDataWidget::slotUpdateProgress);
    connect(m_stockTree, &CStockTreeWidget::sigItemClicked, this,
            &CFastDownloadDataWidget::slotItemClicked);
    connect(m_stockTree, &CStockTreeWidget::sigCreateTreeFinsh, this,
            &CFastDownloadDataWidget::slotStockCreateTree);
    m_fundTimer = new QTimer();
    connect(m_fundTimer, &QTimer::timeout, this, &CFastDownloadDataWidget::slotDeferredDownFund);
}

// The gate is closed before anything is deleted, because a detached worker may still be running
// and nothing here waits for it.
CFastDownloadDataWidget::~CFastDownloadDataWidget()
{
    // Reports still on their way are dropped.
    m_gate.endRun();
    delete m_repeatTimer;
    m_repeatTimer = nullptr;
    delete m_fundTimer;
    m_fundTimer = nullptr;
    // The tree also sits below this widget through its group box, so the base destructor normally
    // deletes it before the event loop reaches the deferred delete. Qt then discards the pending
    // event, so the tree is not deleted twice.
    m_stockTree->deleteLater();
    m_stockTree = nullptr;
    m_dataTypeMap.clear();
}

// The text is both the caption in the combo box and the key of m_dataTypeMap, so a change here
// reaches both sides together. An unknown type gives a null string.
QString CFastDownloadDataWidget::getDataTypeName(int type)
{
    switch (type) {
        case 0:
            return QStringLiteral("常规数据");
        case 1:
            return QStringLiteral("高级数据");
        default:
            return QString();
    }
}

void CFastDownloadDataWidget::createUi()
{
    m_stockTree = new CStockTreeWidget(this, false);

    m_macroWidget = new UX::CBaseWidget(QStringLiteral("macroWidget"), false, this);
    auto* macroLayout = new QHBoxLayout(m_macroWidget);
    macroLayout->setSpacing(0);
    macroLayout->setContentsMargins(0, 0, 0, 0);
    m_seniorView = new CFastDownLoadTreeView(m_macroWidget);
    macroLayout->addWidget(m_seniorView);
    UX::CStandScrollBar::attachWidget(m_macroWidget, m_seniorView, true, true);
    // Hidden at first because type 0, the first entry of the combo box, works with the stock tree.
    m_macroWidget->hide();
    m_seniorModel = new QStandardItemModel(m_seniorView);
    connect(m_seniorModel, &QStandardItemModel::itemChanged, this,
            &CFastDownloadDataWidget::slotItemChanged);

    m_dataTypeCombo = new UX::CComboBox(kFastDataTypeCombo);
    m_dataTypeCombo->setFont(UX::CUiResource::getFont(QLatin1String(kFixFont)));

    m_tickBox = makeBox(kFastTickBox, QStringLiteral("分笔数据"));
    m_min1Box = makeBox(kFastMin1Box, QStringLiteral("1分钟数据"));
    m_min5Box = makeBox(kFastMin5Box, QStringLiteral("5分钟数据"));
    m_dayBox = makeBox(kFastDayBox, QStringLiteral("日线数据"));
    m_repeatBox = makeBox(kFastRepeatBox, QString());
    m_convertBox = makeBox(kFastConvertBox, QString());
    // The caption is empty and the wording stands beside the box as a separate text widget, so the
    // width only has to hold the mark.
    m_convertBox->setFixedWidth(20);
    m_fundBox = makeBox(kFastNonDateBox, QStringLiteral("非日期数据"));

    m_keyEdit = new UX::CLineEdit(kFastKeyEdit, nullptr, false);
    m_keyEdit->setFixedHeight(18);

    m_progressBar = new UX::CProgressBar(kFastProgressBar);
    m_progressBar->setAlignment(Qt::Alignment(6));
    m_progressBar->setFixedHeight(20);
    m_progressBar->hide();

    m_startButton = makeButton(kFastStartButton, QStringLiteral("开始补充"), this);
    m_selectAllButton = makeButton(kFastSelectAllButton, QStringLiteral("全选"), this);
    m_clearAllButton = makeButton(kFastClearAllButton, QStringLiteral("全消"), this);

    m_minuteSpin = new UX::CSpinBox(kFastMinuteSpin);
    // The lower bound of 1 keeps the repeat interval above zero, at which a QTimer would fire on
    // every pass of the event loop. The upper bound gives 300 * 60000 = 18,000,000 ms, which fits
    // an int.
    m_minuteSpin->setRange(1, 300);
    m_minuteSpin->setValue(20);
    m_minuteSpin->setFixedSize(60, 20);

    m_timeEdit = new CTimeOfDayEdit();
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm"));
    // Stays disabled until the timed box is ticked; handleEvent() switches it, and only once
    // m_loaded is set.
    m_timeEdit->setEnabled(false);
    m_timeEdit->setFixedWidth(50);
    m_timeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);  // 50 px hold the time only
    m_timeEdit->setFont(UX::CUiResource::getFont(QLatin1String(kFixFont)));
    connect(m_timeEdit, &QTimeEdit::timeChanged, this, &CFastDownloadDataWidget::slotTimeChanged);

    m_timedBox = new UX::CCheckBox(kFastTimedBox, QStringLiteral("定时下载"), nullptr);
    m_pickButton = makeButton(kFastPickButton, QStringLiteral("选择品种"), this);

    m_statusLabel = new QLabel();
    QPalette palette = m_statusLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(Qt::GlobalColor(7)));
    m_statusLabel->setPalette(palette);
    m_statusLabel->setFixedHeight(20);  // one height, with or without a text
    m_statusLabel->hide();

    m_incrementalBox = makeBox(kFastIncrementalBox, QStringLiteral("增量"));

    // Left column: what to download for.
    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    UX::CGroupBox* pickGroup = makeGroup(QStringLiteral("补充指定品种"), 370);
    auto* pickLayout = new QVBoxLayout(pickGroup);
    pickLayout->addWidget(m_dataTypeCombo, 1);
    // The stock tree and the macro widget share this place. A hidden widget takes no room in a
    // layout, so the one that ChangeDataType() shows has it alone.
    pickLayout->addWidget(m_stockTree, 1);
    pickLayout->addWidget(m_macroWidget, 1);
    left->addWidget(pickGroup);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(m_selectAllButton);
    allRow->addWidget(m_clearAllButton);
    left->addLayout(allRow);

    m_seniorView->setModel(m_seniorModel);
    createSeniorTree(false);
    // expandAll() works on the items present at the time, so it has to follow each rebuild of the
    // tree, here as in handleEvent().
    m_seniorView->expandAll();

    // Right column: what data, how often.
    auto* right = new QVBoxLayout;
    right->addSpacing(10);
    UX::CGroupBox* dataGroup = makeGroup(QStringLiteral("快速下载当日数据"), 470);
    auto* grid = new QGridLayout(dataGroup);
    // Only rows 0 to 2 hold boxes. Row 3 stays empty and leaves 20 px free at the foot of the
    // group.
    for (int row = 0; row < 4; ++row)
        grid->setRowMinimumHeight(row, 20);
    grid->addWidget(m_dayBox, 0, 0);
    grid->addWidget(m_tickBox, 0, 1);
    grid->addWidget(m_min5Box, 1, 0);
    grid->addWidget(m_fundBox, 1, 1);
    grid->addWidget(m_min1Box, 2, 0);
    grid->addWidget(m_incrementalBox, 2, 1);
    right->addWidget(dataGroup);

    UX::CGroupBox* autoGroup = makeGroup(QStringLiteral("自动下载当日数据"), 470);
    auto* autoLayout = new QVBoxLayout(autoGroup);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addSpacing(10);
    repeatRow->addWidget(m_repeatBox);
    repeatRow->addSpacing(10);
    repeatRow->addWidget(m_minuteSpin);
    repeatRow->addSpacing(10);
    repeatRow->addWidget(makeText(QStringLiteral("分钟自动下载一次")));
    repeatRow->addStretch();
    repeatRow->setAlignment(Qt::AlignVCenter);
    autoLayout->addLayout(repeatRow);
    auto* timedRow = new QHBoxLayout;
    timedRow->addWidget(m_timedBox);
    timedRow->addSpacing(10);
    timedRow->addWidget(m_timeEdit);
    timedRow->addStretch();
    autoLayout->addLayout(timedRow);
    right->addWidget(autoGroup);

    UX::CGroupBox* convertGroup = makeGroup(QStringLiteral("转换数据"), 470);
    auto* convertRow = new QHBoxLayout(convertGroup);
    convertRow->addSpacing(10);
    convertRow->addWidget(m_convertBox);
    convertRow->addSpacing(5);
    convertRow->addWidget(makeText(QStringLiteral("分笔数据转1分钟,5分钟,日线数据")));
    convertRow->addStretch();
    convertRow->setAlignment(Qt::AlignVCenter);
    right->addWidget(convertGroup);

    // The caption sits on its edit and both on the foot of the column, level with the
    // picker's group; the group boxes above take the room that is left.
    UX::CSimpleTextWidget* keyCaption =
        makeText(QStringLiteral("补充指定品种(市场_代码,例如SH_600000):"));
    keyCaption->setSizePolicy(keyCaption->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    right->addWidget(keyCaption);
    right->addWidget(m_keyEdit);
    right->addSpacing(7);
    auto* startRow = new QHBoxLayout;
    startRow->addStretch();
    startRow->addWidget(m_pickButton);
    startRow->addSpacing(5);
    startRow->addWidget(m_startButton);
    right->addLayout(startRow);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(5, 0, 5, 5);
    // Adding the columns to a layout that already belongs to the page re-parents the controls and
    // groups created without a parent. From here on they are deleted with the page.
    top->addLayout(columns);
    top->addWidget(m_statusLabel);
    top->addWidget(m_progressBar);
    // A run shows and hides both; the buttons above must not move under the mouse.
    UX::keepSpaceWhenHidden(m_statusLabel);
    UX::keepSpaceWhenHidden(m_progressBar);

    // Filled last: every control exists before the combo box reports its first index.
    m_dataTypeCombo->addItem(getDataTypeName(0));
    m_dataTypeCombo->addItem(getDataTypeName(1));
    m_dataTypeCombo->setCurrentIndex(0);
}

// Builds the tree anew instead of changing the marks of the old items, so the expansion state is
// lost and the callers expand the view again.
void CFastDownloadDataWidget::createSeniorTree(bool checked)
{
    // clear() deletes the old items, so m_seniorItem points at a dead one until it is set again
    // below. Nothing may read it in between.
    m_seniorModel->clear();
    auto* root = new CSuppleDialogTreeItem(QStringLiteral("沪深A股"));
    auto* child = new CSuppleDialogTreeItem(QStringLiteral("内外盘数据"));
    for (CSuppleDialogTreeItem* item : {root, child}) {
        item->setCheckable(true);
        item->setFlags(Qt::ItemFlags(49));
    }
    m_seniorItem = child;
    root->appendRow(child);
    root->appendChild(child);
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // Both states are set before the root joins the model. Items outside a model emit no
    // itemChanged, so slotItemChanged() does not run while the tree is being built.
    child->setCheckState(state);
    root->setCheckState(state);
    m_seniorModel->appendRow(root);
}

// Looks up the caption, not the index. A caption that is not in the map, such as the empty one of
// a box without entries, counts as type 0.
int CFastDownloadDataWidget::dataClass() const
{
    return m_dataTypeMap.value(m_dataTypeCombo->currentText(), 0);
}

// The index argument is ignored and the class is read from the current caption. Each branch also
// clears the ticks of the side it hides, because choices() reads both trees whichever is shown,
// and a forgotten tick would end up in the next run.
void CFastDownloadDataWidget::ChangeDataType(int)
{
    if (!m_dataTypeCombo || !m_stockTree)
        return;
    switch (dataClass()) {
        case 0:
            m_macroWidget->hide();
            m_macroWidget->setEnabled(false);
            if (m_seniorItem)
                m_seniorItem->unCheckedAll();
            m_stockTree->show();
            m_stockTree->setEnabled(true);
            m_pickButton->setEnabled(true);
            m_fundBox->show();
            break;
        case 1:
            m_stockTree->hide();
            m_stockTree->unCheckAll();
            m_stockTree->setEnabled(false);
            m_fundBox->hide();
            // Hiding the box would not be enough: a box left ticked would still set nonDate in
            // choices() and let finishRun() add the fund stage.
            m_fundBox->setChecked(false);
            m_pickButton->setEnabled(false);
            m_pickButton->setButtonColor(UX::CButtonColor(
                QStringLiteral("clr_btn_background_color"),
                QStringLiteral("clr_btn_background_color"),
                QStringLiteral("clr_btn_background_color"), QStringLiteral("clr_disable_color")));
            m_macroWidget->show();
            m_macroWidget->setEnabled(true);
            break;
        default:
            break;
    }
}

// True means idle, false means a run is on, and m_downloading is set to match. The start button is
// missing from the list on purpose of its second role: during a run it is the stop button and must
// stay usable.
void CFastDownloadDataWidget::enable(bool on)
{
    m_stockTree->clearSelection();
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_stockTree, m_min1Box, m_min5Box, m_repeatBox, m_tickBox, m_dayBox, m_fundBox,
             m_keyEdit, m_minuteSpin, m_convertBox, m_selectAllButton, m_clearAllButton})
        w->setEnabled(on);
    m_progressBar->setVisible(!on);
    m_downloading = !on;
    m_startButton->setText(on ? QStringLiteral("开始补充") : QStringLiteral("停止补充"));
    m_dataTypeCombo->setEnabled(on);
}

// Returns true for an event it has dealt with and leaves the rest to the base class. Button clicks
// and checkbox toggles are consumed whatever their sender, even if no branch acts on it.
bool CFastDownloadDataWidget::handleEvent(int event, int sender, int value, QString text,
                                          void* data)
{
    switch (event) {
        case UX::EVENT_BUTTON_CLICKED:
            if (sender == kFastSelectAllButton || sender == kFastClearAllButton) {
                const bool all = sender == kFastSelectAllButton;
                // The advanced tree is rebuilt with the wanted state, while the stock tree is
                // ticked in place and keeps its items.
                if (dataClass() == 1) {
                    createSeniorTree(all);
                    m_seniorView->expandAll();
                } else if (all) {
                    m_stockTree->checkAll();
                } else {
                    m_stockTree->unCheckAll();
                }
            } else if (sender == kFastStartButton) {
                slotDownLoadData();
            }
            return true;
        case UX::EVENT_CHECKBOX_TOGGLED:
            // Toggles that come before loading neither save nor switch the dependent edits, and
            // ids outside 0 to 9 are treated the same way.
            if (m_loaded && sender >= 0 && sender <= 9) {
                save();
                if (sender == kFastRepeatBox)
                    m_minuteSpin->setEnabled(m_repeatBox->isChecked());
                else if (sender == kFastTimedBox)
                    m_timeEdit->setEnabled(m_timedBox->isChecked());
            }
            return true;
        case UX::EVENT_COMBOBOX_CHANGED:
        case UX::EVENT_COMBOBOX_CHANGED_ALT:
            if (sender == kFastDataTypeCombo) {
                ChangeDataType(value);
                return true;
            }
            // A change of another combo box falls through to the base class.
            break;
        case UX::EVENT_CONSUMED_3168:
            return true;
        default:
            break;
    }
    return UX::CBaseWidget::handleEvent(event, sender, value, text, data);
}

void CFastDownloadDataWidget::createTree()
{
    m_stockTree->reload();
}

void CFastDownloadDataWidget::initWidget()
{
    if (m_stockTree)
        m_stockTree->clearAddItem();
}

// Either this call or the tree's finished signal, through slotStockCreateTree(), opens the gate
// for saving. Nothing here closes it again.
void CFastDownloadDataWidget::load()
{
    m_loaded = true;
}

void CFastDownloadDataWidget::slotStockCreateTree()
{
    m_loaded = true;
}

void CFastDownloadDataWidget::slotSelectStock() {}

void CFastDownloadDataWidget::slotItemClicked()
{
    save();
}

// Setting the time from code emits timeChanged as well, so without the test a time set during
// start-up would trigger a save.
void CFastDownloadDataWidget::slotTimeChanged(QTime)
{
    if (m_loaded)
        save();
}

// A check state changed by the helper can emit itemChanged again and re-enter this slot, so the
// helper's updates have to settle once parent and children agree.
void CFastDownloadDataWidget::slotItemChanged(QStandardItem* item)
{
    applyTriStateCheck(item);
}

// Saves once after the whole batch, not once per code.
void CFastDownloadDataWidget::slotSelectItems(QVector<QString> codes)
{
    addPickerCodes(*m_stockTree, codes);
    save();
}

void CFastDownloadDataWidget::slotSelectIndexItem(QString code)
{
    addPickerCodes(*m_stockTree, {code});
    save();
}

// Appends to out without clearing it. A fully ticked SH or SZ stands for its whole subtree with
// one text; otherwise the ticked parts are listed one by one.
void CFastDownloadDataWidget::getSelectItemText(QVector<QString>& out)
{
    const auto& map = m_stockTree->keyItemMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        CSuppleDialogTreeItem* item = asSuppleItem(it.value());
        if (!item)
            continue;
        const QString& key = it.key();
        const bool shSz = key == QLatin1String("SH") || key == QLatin1String("SZ");
        if (item->checkState() == Qt::Checked && shSz) {
            out.push_back(item->text());
            continue;
        }
        // SH and SZ get this far only when they are not fully ticked, so the own text added next
        // concerns the other markets. A ticked item there gives its own text followed by the
        // result of checkTextList().
        QStringList list;
        if (item->checkState() == Qt::Checked)
            list.push_back(item->text());
        if (shSz) {
            QStringList collected;
            for (CSuppleDialogTreeItem* child : item->childList()) {
                if (!child)
                    continue;
                // Only direct children get the market key in front: a ticked child with the text X
                // under SH becomes SHX. Texts from deeper levels are collected apart, carry no key
                // and follow after all the prefixed ones.
                if (child->checkState() == Qt::Checked)
                    list.push_back(key + child->text());
                collected += child->checkTextList();
            }
            list += collected;
        } else {
            list += item->checkTextList();
        }
        for (const QString& text : list)
            out.push_back(text);
    }
    // Instruments added one by one come last, as code, blank and name. Null entries are skipped.
    for (const auto& inst : m_stockTree->getAddStockDetailList())
        if (inst)
            out.push_back(UX::sToQs(inst->code()) + QLatin1Char(' ') + UX::sToQs(inst->name()));
}

QString CFastDownloadDataWidget::settingsText()
{
    QVector<QString> stocks;
    getSelectItemText(stocks);
    const QStringList added = m_stockTree->getAddDataList();

    bson::BSONObjBuilder b;
    // Seconds are written although the edit shows hours and minutes only, so 09:30 is stored as
    // 09:30:00.
    b.append("time", qsToS(m_timeEdit->time().toString(QStringLiteral("hh:mm:ss"))));
    b.append("tick", m_tickBox->isChecked());
    b.append("min1", m_min1Box->isChecked());
    b.append("min5", m_min5Box->isChecked());
    b.append("day", m_dayBox->isChecked());
    b.append("fund", m_fundBox->isChecked());
    b.append("autodown", m_repeatBox->isChecked());
    b.append("autotime", m_timedBox->isChecked());
    b.append("add", m_incrementalBox->isChecked());
    std::vector<std::string> stockTexts;
    for (const QString& s : stocks)
        stockTexts.push_back(qsToS(s));
    // The key is appended even when nothing is ticked, with an empty list, and the same holds for
    // adddatas below.
    b.append("stocks", stockTexts);
    std::vector<std::string> addTexts;
    for (const QString& s : added)
        addTexts.push_back(qsToS(s));
    b.append("adddatas", addTexts);
    return UX::sToQs(b.obj().jsonString());
}

void CFastDownloadDataWidget::save()
{
    // Nothing keeps the settings yet: the document is built and dropped.
    (void)settingsText();
}

void CFastDownloadDataWidget::handleSuppleData(const bson::BSONObj& obj)
{
    (void)obj.jsonString();
}

// Copies the controls into plain values, so the code that builds requests needs no widget and
// later clicks do not alter a run already prepared.
CFastDownloadChoices CFastDownloadDataWidget::choices() const
{
    CFastDownloadChoices c;
    c.tick = m_tickBox->isChecked();
    c.min1 = m_min1Box->isChecked();
    c.min5 = m_min5Box->isChecked();
    c.day = m_dayBox->isChecked();
    c.nonDate = m_fundBox->isChecked();
    c.incremental = m_incrementalBox->isChecked();
    // The child item, not its root, stands for the advanced data. Without an item the state counts
    // as unticked.
    c.advancedState = m_seniorItem ? m_seniorItem->checkState() : Qt::Unchecked;
    const auto& map = m_stockTree->keyItemMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        CFastDownloadMarketChoice m;
        m.key = qsToS(it.key());
        CSuppleDialogTreeItem* item = asSuppleItem(it.value());
        // A market without an item is still listed, with hasItem false and its state and texts
        // left at their defaults, whereas getSelectItemText() skips it.
        m.hasItem = item != nullptr;
        if (item) {
            m.state = item->checkState();
            m.checkedTexts = item->checkdList();
        }
        c.markets.push_back(std::move(m));
    }
    for (const auto& inst : m_stockTree->getAddStockDetailList())
        c.added.push_back(inst);
    // The typed text is handed over as it stands, without trimming or parsing.
    c.typedKey = m_keyEdit->text();
    c.addDataList = m_stockTree->getAddDataList();
    return c;
}

}  // namespace DM
