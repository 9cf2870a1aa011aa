#include "module/CSuppleDataDialog/CSupplementDataDialog.h"

#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "ux/EventId.h"

namespace DM {

namespace {
constexpr int kFrameCloseButtonId = 101;  // the dialog frame's own close button
}

CSupplementDataDialog::CSupplementDataDialog(QWidget* parent) : UX::CCommonDialog(parent)
{
    createUi();
    setFixedSize(550, 410);
    // The object must survive close(), so that the host can show it again with its state kept.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setTitle(QStringLiteral("数据中心"));
    if (m_widget)
        m_widget->createTree();
}

CSupplementDataDialog::~CSupplementDataDialog() = default;

void CSupplementDataDialog::createUi()
{
    if (m_widget)
        return;
    // Born where it stays: moving a built panel re-styles every control in it.
    m_widget = new CSupplementDataWidget(contentArea());
    setInnerWidget(m_widget);
}

bool CSupplementDataDialog::handleEvent(int event, int sender, int value, QString text, void* data)
{
    if (event != UX::EVENT_BUTTON_CLICKED)
        return UX::CBaseDialog::handleEvent(event, sender, value, text, data);
    if (sender == kFrameCloseButtonId) {
        // A running download keeps its kind list locked: the kind it runs for must not
        // change under it while the dialog is away.
        if (m_widget && !m_widget->isDownloading())
            m_widget->setDataTypeEnabled(true);
        close();
    }
    // Every button click counts as handled here, so the base class does not see it.
    return true;
}

CSupplementDataWidget* CSupplementDataDialog::widget() const
{
    return m_widget.data();
}

QString CSupplementDataDialog::getDateRange()
{
    return m_widget ? m_widget->getDateRange() : QString();
}

void CSupplementDataDialog::setDataType(const QString& caption)
{
    if (m_widget)
        m_widget->setDataType(caption);
}

void CSupplementDataDialog::setDataTypeEnabled(bool on)
{
    if (m_widget)
        m_widget->setDataTypeEnabled(on);
}

}  // namespace DM
