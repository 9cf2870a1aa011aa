#pragma once

#include <QPoint>

#include "ux/CBaseDialog.h"

class QLabel;
class QVBoxLayout;

namespace UX {

class CPushButton;

// A CBaseDialog with a title bar: the title text and a close button of id 101
// (it delivers event 5, which CBaseDialog::handleEvent turns into reject()).
// Dragging the title bar moves the dialog. The area below the bar is the
// content area.
class CCustomDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CCustomDialog(QWidget* parent = nullptr);
    ~CCustomDialog() override;

    void setTitle(const QString& title);
    QString title() const;

    QWidget* titleBar() const { return m_titleBar; }
    CPushButton* closeButton() const { return m_closeButton; }
    QWidget* contentArea() const { return m_content; }

    void themeChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(CCustomDialog)
    QWidget* m_titleBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    CPushButton* m_closeButton = nullptr;
    QWidget* m_content = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

}  // namespace UX
