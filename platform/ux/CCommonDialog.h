#pragma once

#include <QPointer>

#include "ux/CCustomDialog.h"

namespace UX {

// A CCustomDialog whose content area holds one inner widget, stretched over it.
class CCommonDialog : public CCustomDialog
{
    Q_OBJECT

public:
    explicit CCommonDialog(QWidget* parent = nullptr);
    ~CCommonDialog() override;

    // Places w in the content area (w becomes a child of it); a previous inner
    // widget leaves the area but stays a child. Null empties the area.
    void setInnerWidget(QWidget* w);
    QWidget* innerWidget() const { return m_inner.data(); }

private:
    Q_DISABLE_COPY(CCommonDialog)
    QPointer<QWidget> m_inner;
};

}  // namespace UX
