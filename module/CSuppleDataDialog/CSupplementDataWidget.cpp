// Construction, destruction, the live-widget registry and the small accessors.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

#include <boost/thread/lock_guard.hpp>

#include "client/CStockTreeWidget.h"
#include "module/CSuppleDataDialog/core/SuppleKindTraits.h"
#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "ux/CComboBox.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CRadioButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"

namespace DM {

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

    connect(this, SIGNAL(sigUpdateProgress(int, int, QString, QString)), this,
            SLOT(slotUpdateProgress(int, int, QString, QString)));
    connect(this, &CSupplementDataWidget::sigUpdateSuppleBtnAndState, this,
            &CSupplementDataWidget::slotUpdateSuppleBtnAndState);

    // Last: a callback may find the widget only once it is whole.
    boost::lock_guard<boost::recursive_mutex> lock(s_mutex);
    s_aliveWidgets.insert(this);
}

CSupplementDataWidget::~CSupplementDataWidget()
{
    // First: from here on no callback posts to this widget.
    boost::lock_guard<boost::recursive_mutex> lock(s_mutex);
    s_aliveWidgets.remove(this);
}

bool CSupplementDataWidget::iAmAlive() const
{
    boost::lock_guard<boost::recursive_mutex> lock(s_mutex);
    return s_aliveWidgets.contains(this);
}

int CSupplementDataWidget::currentKind() const
{
    return m_kindByCaption.value(m_dataTypeCombo->currentText(), 0);
}

void CSupplementDataWidget::enable(bool on)
{
    m_mainTree->clearSelection();
    m_dataTypeCombo->setEnabled(on);
    m_stockEdit->setEnabled(on);
    m_clearAllBtn->setEnabled(on);
    m_selectAllBtn->setEnabled(on);
    const bool dates = on && m_radioCustom->isChecked();
    m_startDateEdit->setEnabled(dates);
    m_endDateEdit->setEnabled(dates);

    const CSuppleEnableRule rule = suppleEnableRule(currentKind());
    const std::pair<CSuppleEnableRule::Control, QWidget*> controls[] = {
        {CSuppleEnableRule::PERIOD_LIST, m_periodCombo},
        {CSuppleEnableRule::MAIN_PICKER, m_mainTree},
        {CSuppleEnableRule::SECOND_PICKER, m_secondTree},
        {CSuppleEnableRule::CUSTOM_RADIO, m_radioCustom},
        {CSuppleEnableRule::START_DATE, m_startDateEdit},
        {CSuppleEnableRule::END_DATE, m_endDateEdit},
        {CSuppleEnableRule::SELECT_ALL, m_selectAllBtn},
        {CSuppleEnableRule::CLEAR_ALL, m_clearAllBtn},
    };
    for (const auto& c : controls) {
        if (rule.follows(c.first))
            c.second->setEnabled(on);
        if (rule.isDisabled(c.first))
            c.second->setEnabled(false);
    }

    m_downloading = !on;
    m_startBtn->setText(suppleStartButtonText(on, rule.pausable));
    if (!on && m_statusText)
        m_statusText->hide();
}

QString CSupplementDataWidget::getDateRange()
{
    return m_rangeText;
}

void CSupplementDataWidget::setDataType(const QString& caption)
{
    m_dataTypeCombo->clear();
    m_dataTypeCombo->addItem(caption, QVariant());
    m_dataTypeCombo->setCurrentText(caption);
    m_rangeText.clear();
}

void CSupplementDataWidget::setDataTypeEnabled(bool on)
{
    m_dataTypeCombo->setEnabled(on);
}

void CSupplementDataWidget::setDataTypeShow(const QString& caption)
{
    m_dataTypeCombo->setCurrentIndex(m_dataTypeCombo->findText(caption));
}

}  // namespace DM
