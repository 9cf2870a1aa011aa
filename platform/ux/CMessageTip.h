#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

namespace UX {

// One tip as showTip was asked for it.
struct CMessageTipRecord
{
    QPointer<QWidget> anchor;
    int alignment = 0;
    QString text;
    int seconds = 0;
    int maxWidth = 0;
};

// A transient tip: a small window next to an anchor control that closes by
// itself. A new tip replaces the one still shown.
class CMessageTip : public QLabel
{
    Q_OBJECT

public:
    // alignment: Qt::Alignment bits saying where the tip goes relative to the
    // anchor (Qt::AlignBottom, 64: under it, centred; AlignTop: over it; with
    // AlignLeft / AlignRight an edge lines up; AlignLeft / AlignRight alone:
    // beside it; none: centred on it); seconds: how long it stays
    // (at least 1); maxWidth: wider texts wrap. A null anchor centres the tip
    // on the primary screen. While a CMessageTipRecorder exists the tip is
    // recorded and not shown.
    static void showTip(QWidget* anchor, int alignment, const QString& text, int seconds = 3,
                        int maxWidth = 300);

    // The tip on screen, or null.
    static CMessageTip* currentTip();

    ~CMessageTip() override;

private:
    CMessageTip(const QString& text, int maxWidth);
    Q_DISABLE_COPY(CMessageTip)
    void place(QWidget* anchor, int alignment);
};

// Test seam: while one exists, tips are recorded instead of shown. Nested
// recorders stack; the innermost records.
class CMessageTipRecorder
{
public:
    CMessageTipRecorder();
    ~CMessageTipRecorder();

    const QList<CMessageTipRecord>& tips() const { return m_tips; }
    QString lastText() const { return m_tips.isEmpty() ? QString() : m_tips.last().text; }
    void clear() { m_tips.clear(); }

private:
    Q_DISABLE_COPY(CMessageTipRecorder)
    friend class CMessageTip;
    QList<CMessageTipRecord> m_tips;
    CMessageTipRecorder* m_previous;
};

}  // namespace UX
