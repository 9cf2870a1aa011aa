/*
 * Shows short texts in a frameless top-level label that closes on a timer. showTip() either hands
 * the request to the innermost recorder, or closes the current tip, builds a new one, places it
 * and starts its timer. Both paths go through two function-local statics, the active recorder and
 * the tip last shown, so the order of calls matters.
 */
#include "ux/CMessageTip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"

namespace UX {

namespace {

CMessageTipRecorder*& activeRecorder()
{
    static CMessageTipRecorder* recorder = nullptr;
    return recorder;
}

QPointer<CMessageTip>& shownTip()
{
    // The QPointer is on the heap and is not deleted, so no destructor runs on it at exit; it
    // turns null by itself once the tip is destroyed.
    static auto* tip = new QPointer<CMessageTip>;
    return *tip;
}

}  // namespace

CMessageTipRecorder::CMessageTipRecorder() : m_previous(activeRecorder())
{
    activeRecorder() = this;
}

CMessageTipRecorder::~CMessageTipRecorder()
{
    // Restores the outer recorder, so nested recorders must be destroyed in reverse order of
    // creation.
    activeRecorder() = m_previous;
}

CMessageTip::CMessageTip(const QString& text, int maxWidth)
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("message_tip"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(CUiResource::getFont(QStringLiteral("fnt_default_normal")));
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_MESSAGE_TIP));
    setMaximumWidth(std::max(40, maxWidth));
    setText(text);
    // place() reads size(), so the label needs its final size before then.
    adjustSize();
}

CMessageTip::~CMessageTip() = default;

void CMessageTip::showTip(QWidget* anchor, int alignment, const QString& text, int seconds,
                          int maxWidth)
{
    if (CMessageTipRecorder* recorder = activeRecorder()) {
        CMessageTipRecord record;
        record.anchor = anchor;
        record.alignment = alignment;
        record.text = text;
        record.seconds = seconds;
        record.maxWidth = maxWidth;
        recorder->m_tips.append(record);
        return;
    }
    if (CMessageTip* old = shownTip().data())
        old->close();
    auto* tip = new CMessageTip(text, maxWidth);
    tip->place(anchor, alignment);
    tip->show();
    shownTip() = tip;
    // The tip is the timer's context: if it is destroyed early, the pending close is dropped. Zero
    // or negative seconds become 1, so 1000 ms.
    QTimer::singleShot(std::max(1, seconds) * 1000, tip, &QWidget::close);
}

CMessageTip* CMessageTip::currentTip()
{
    return shownTip().data();
}

void CMessageTip::place(QWidget* anchor, int alignment)
{
    const QSize s = size();
    QRect target;
    if (anchor) {
        target = QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        target = screen->availableGeometry();
    }
    // With an anchor at (100,200) sized 80x20 and a 60x24 tip, AlignBottom gives x = 139 - 30 =
    // 109 and y = 219 + 4 = 223, since QRect::bottom() is the last row inside.
    QPoint pos = target.center() - QPoint(s.width() / 2, s.height() / 2);
    const bool vertical = alignment & (Qt::AlignBottom | Qt::AlignTop);
    if (alignment & Qt::AlignBottom)
        pos.setY(target.bottom() + 4);
    else if (alignment & Qt::AlignTop)
        pos.setY(target.top() - s.height() - 4);
    // Under or over the anchor the horizontal bits line up an edge; without a
    // vertical bit they put the tip beside the anchor.
    if (alignment & Qt::AlignLeft)
        pos.setX(vertical ? target.left() : target.left() - s.width() - 4);
    else if (alignment & Qt::AlignRight)
        pos.setX(vertical ? target.right() - s.width() : target.right() + 4);
    move(pos);
}

}  // namespace UX
