/*
 * Stacks a title bar over a content area and lets the bar move the window. The constructor builds
 * both parts and applies the theme last. The bar's mouse events arrive through eventFilter(),
 * which carries the drag state from press through move to release.
 */
#include "ux/CCustomDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ux/CPushButton.h"
#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"

namespace UX {

CCustomDialog::CCustomDialog(QWidget* parent) : CBaseDialog(parent)
{
    auto* outer = new QVBoxLayout(this);
    // One pixel on each side stays free of child widgets, so the dialog's own edge shows.
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("dialog_title_bar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground, true);
    m_titleBar->setFixedHeight(CUiResource::getSize(QStringLiteral("ic_siz_dialog_title_height")));
    // Mouse events go to the bar rather than the dialog, so the dialog has to watch it. A press
    // that the label ignores propagates to the bar and is seen here too.
    m_titleBar->installEventFilter(this);
    auto* bar = new QHBoxLayout(m_titleBar);
    bar->setContentsMargins(10, 0, 4, 0);
    bar->setSpacing(0);
    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setFont(CUiResource::getFont(QStringLiteral("fnt_default_title")));
    bar->addWidget(m_titleLabel, 1);
    m_closeButton = new CPushButton(CLOSE_BUTTON_ID, QStringLiteral("\u00d7"), m_titleBar);
    m_closeButton->setObjectName(QStringLiteral("dialog_close_button"));
    m_closeButton->setFixedSize(24, 20);
    // A click on the button leaves the keyboard focus where it was.
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setDefaultStyle();
    bar->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    outer->addWidget(m_titleBar);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("dialog_content"));
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    outer->addWidget(m_content, 1);

    // Comes last because it styles the bar and label made above. During construction the call runs
    // this class's version, even when a derived class overrides it.
    themeChanged();
}

CCustomDialog::~CCustomDialog() = default;

void CCustomDialog::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

QString CCustomDialog::title() const
{
    return m_titleLabel->text();
}

void CCustomDialog::themeChanged()
{
    CBaseDialog::themeChanged();
    if (!m_titleBar)
        return;
    // The id selector keeps these declarations off the label and button inside the bar.
    m_titleBar->setStyleSheet(QStringLiteral("QWidget#dialog_title_bar{%1}")
                                  .arg(CStyleSheetCenter::getStyle(STYLE_TITLE_BAR)));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{color:%1;background:transparent;}")
                                    .arg(CUiResource::colorName(QStringLiteral("clr_text_title"))));
}

bool CCustomDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titleBar) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* me = static_cast<QMouseEvent*>(event);
                if (me->button() == Qt::LeftButton) {
                    m_dragging = true;
                    // Measured from the frame's corner because move() places the frame too. With
                    // the frame at (100, 50), a press at (130, 60) stores (30, 10); a move to
                    // (200, 90) then puts the frame at (170, 80).
                    m_dragOffset = me->globalPos() - frameGeometry().topLeft();
                    return true;
                }
                break;
            }
            case QEvent::MouseMove:
                if (m_dragging) {
                    move(static_cast<QMouseEvent*>(event)->globalPos() - m_dragOffset);
                    return true;
                }
                break;
            // The release only ends the drag; unlike the press and move it goes on to the base
            // class.
            case QEvent::MouseButtonRelease:
                m_dragging = false;
                break;
            default:
                break;
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

}  // namespace UX
