#include "module/CAdvancedDataSupplementDialog.h"

#include <QCloseEvent>
#include <QHideEvent>

#include "module/CAdvancedDataSupplementWidget.h"
#include "module/core/CAdvancedSupplementManager.h"
#include "ux/EventId.h"

namespace DM {

namespace {

constexpr int kFrameCloseButtonId = 101;  // the dialog frame's own close button

// Only through an engine that exists: a dialog destroyed after release() must not build
// the engine again (it would re-read the files and arm the daily timer).
void saveSchemes()
{
    if (CAdvancedSupplementManager* engine = CAdvancedSupplementManager::existingInstance())
        engine->saveData();
}

}  // namespace

CAdvancedDataSupplementDialog::CAdvancedDataSupplementDialog(QWidget* parent)
    : UX::CCommonDialog(parent)
{
    setTitle(QStringLiteral("补充历史数据"));
    setMinimumSize(600, 400);
    createUi();
}

CAdvancedDataSupplementDialog::~CAdvancedDataSupplementDialog()
{
    saveSchemes();
}

void CAdvancedDataSupplementDialog::createUi()
{
    if (m_widget)
        return;
    m_widget = new CAdvancedDataSupplementWidget(this);
    setInnerWidget(m_widget);
}

CAdvancedDataSupplementWidget* CAdvancedDataSupplementDialog::widget() const
{
    return m_widget.data();
}

void CAdvancedDataSupplementDialog::updateSolutionCombox(QString name)
{
    if (m_widget)
        m_widget->updateSolutionCombox(name);
}

void CAdvancedDataSupplementDialog::closeEvent(QCloseEvent* event)
{
    saveSchemes();
    QDialog::closeEvent(event);
}

void CAdvancedDataSupplementDialog::hideEvent(QHideEvent* event)
{
    // Escape and the frame's button only hide the dialog.
    saveSchemes();
    UX::CCommonDialog::hideEvent(event);
}

bool CAdvancedDataSupplementDialog::handleEvent(int event, int sender, int value, QString text,
                                                void* data)
{
    if (event == UX::EVENT_BUTTON_CLICKED && sender == kFrameCloseButtonId)
        saveSchemes();
    return UX::CBaseDialog::handleEvent(event, sender, value, text, data);
}

}  // namespace DM
