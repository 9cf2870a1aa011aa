// Construction, destruction, the live-widget registry and the small accessors.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include <QStandardItemModel>
#include <boost/thread/lock_guard.hpp>

#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "ux/CComboBox.h"

namespace DM {

// Brings a data-centre panel into service and takes it out again. The constructor fills the
// caption and kind tables, builds and wires the controls, connects the progress signals and enters
// the widget in the live set as its last step; the destructor takes it out before any member goes.
// One recursive mutex guards the set. The accessors work on the controls in m_ui, where the kind
// list's current text decides which kind the panel stands for.
QSet<const CSupplementDataWidget*>& CSupplementDataWidget::s_aliveWidgets =
    *new QSet<const CSupplementDataWidget*>;
boost::recursive_mutex& CSupplementDataWidget::s_mutex = *new boost::recursive_mutex;

CSupplementDataWidget::CSupplementDataWidget(QWidget* parent)
    : UX::CBaseWidget(QStringLiteral("supplement_data_widget"), false, parent),
      m_run(this, kSuppleProgressEventType)
{
    for (int kind = 0; kind < kSuppleMentFieldCount; ++kind)
        m_kindByCaption.insert(getSuppleMentFieldName(static_cast<ESuppleMentField>(kind)), kind);
    m_acceptedKinds = suppleAcceptedKinds();
    m_listKinds = suppleListKinds();

    createDataRangeMap();
    createUi();

    // Both connections use Qt's default type, so an emit from a library thread is queued and the
    // slot still runs in the widget's own thread, where touching controls is allowed.
    connect(this, SIGNAL(sigUpdateProgress(int, int, QString, QString)), this,
            SLOT(slotUpdateProgress(int, int, QString, QString)));
    connect(this, &CSupplementDataWidget::sigUpdateSuppleBtnAndState, this,
            &CSupplementDataWidget::slotUpdateSuppleBtnAndState);

    // Last: a callback may find the widget only once it is whole.
    boost::lock_guard<boost::recursive_mutex> lock(s_mutex);
    s_aliveWidgets.insert(this);
}

// The lock waits for a callback that holds the mutex, and is released when this body ends, before
// the members are destroyed.
CSupplementDataWidget::~CSupplementDataWidget()
{
    // First: from here on no callback posts to this widget.
    boost::lock_guard<boost::recursive_mutex> lock(s_mutex);
    s_aliveWidgets.remove(this);
}

// The answer holds only while the caller keeps s_mutex itself; the mutex is recursive so that such
// a caller can ask without blocking on its own lock.
bool CSupplementDataWidget::iAmAlive() const
{
    boost::lock_guard<boost::recursive_mutex> lock(s_mutex);
    return s_aliveWidgets.contains(this);
}

int CSupplementDataWidget::currentKind() const
{
    // Goes by text and not by list index, so it still works after setDataType has cut the list
    // down to one entry.
    return m_kindByCaption.value(m_ui.kindList->currentText(), 0);
}

void CSupplementDataWidget::createUi()
{
    // Must come first: the connections below take their senders from the pointers it sets.
    m_ui.build(this);
    connect(m_ui.periodList, QOverload<int>::of(&QComboBox::activated), this,
            &CSupplementDataWidget::slotDataRangeChange);
    connect(m_ui.macroModel, &QStandardItemModel::itemChanged, this,
            &CSupplementDataWidget::slotItemChange);
    createMacroTree(false);
    connect(m_ui.fundModel, &QStandardItemModel::itemChanged, this,
            &CSupplementDataWidget::slotItemChange);
    createFundTree(false);
}

void CSupplementDataWidget::enable(bool on)
{
    // The rule belongs to the kind current at this moment, so the kind list should not change
    // between the call that locks and the one that unlocks.
    m_ui.applyEnable(on, suppleEnableRule(currentKind()));
    m_downloading = !on;
}

QString CSupplementDataWidget::getDateRange()
{
    return m_rangeText;
}

void CSupplementDataWidget::setDataType(const QString& caption)
{
    m_ui.kindList->clear();
    m_ui.kindList->addItem(caption, QVariant());
    m_ui.kindList->setCurrentText(caption);
    // The stored range belongs to a download of the earlier kind.
    m_rangeText.clear();
}

void CSupplementDataWidget::setDataTypeEnabled(bool on)
{
    m_ui.kindList->setEnabled(on);
}

void CSupplementDataWidget::setDataTypeShow(const QString& caption)
{
    // A caption that is not in the list makes findText return -1, which leaves the combo without a
    // selection.
    m_ui.kindList->setCurrentIndex(m_ui.kindList->findText(caption));
}

}  // namespace DM
