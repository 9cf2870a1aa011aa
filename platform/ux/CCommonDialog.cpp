/*
 * Swaps one widget at a time in and out of the content area's layout.
 */
#include "ux/CCommonDialog.h"

#include <QLayout>

namespace UX {

CCommonDialog::CCommonDialog(QWidget* parent) : CCustomDialog(parent) {}

CCommonDialog::~CCommonDialog() = default;

void CCommonDialog::setInnerWidget(QWidget* w)
{
    QLayout* layout = contentArea()->layout();
    if (m_inner && m_inner != w)
        layout->removeWidget(m_inner);
    m_inner = w;
    // Setting the current widget again finds it already laid out and adds nothing.
    if (w && layout->indexOf(w) < 0)
        layout->addWidget(w);
}

}  // namespace UX
