#include "ux/CSoftCalendarLineEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"
#include "ux/EventId.h"

namespace UX {

namespace {

QIcon drawCalendarIcon(const QColor& ink)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(ink);
    p.drawRect(1, 2, 11, 10);
    p.fillRect(1, 2, 12, 3, ink);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            p.fillRect(3 + col * 3, 7 + row * 3, 2, 2, ink);
    }
    return QIcon(pm);
}

// Drawn once per ink colour and shared by every edit.
QIcon calendarIcon()
{
    static auto* icons = new QHash<QRgb, QIcon>;
    const QColor ink = CUiResource::getColor(QStringLiteral("clr_text_default"));
    auto it = icons->find(ink.rgba());
    if (it == icons->end())
        it = icons->insert(ink.rgba(), drawCalendarIcon(ink));
    return it.value();
}

}  // namespace

CSoftCalendarLineEdit::CSoftCalendarLineEdit(int id, QWidget* parent) : CLineEdit(id, parent)
{
    m_calendarAction = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    connect(m_calendarAction, &QAction::triggered, this, [this] { showCalendar(); });
    themeChanged();
}

CSoftCalendarLineEdit::~CSoftCalendarLineEdit()
{
    // The calendar is a descendant widget and dies in the base destructor, after these members;
    // its signals must not reach the lambdas then.
    if (m_calendar)
        m_calendar->disconnect(this);
}

void CSoftCalendarLineEdit::ensureCalendar()
{
    // A calendar costs milliseconds to build and most edits are never opened.
    if (m_calendar)
        return;
    // Removes a popup whose calendar was destroyed on its own; deleting null does nothing.
    delete m_popup;
    m_popup = new QWidget(this, Qt::Popup);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setGridVisible(true);
    // Applies a maximum that was set before the calendar existed.
    if (m_maximumDate.isValid())
        m_calendar->setMaximumDate(m_maximumDate);
    m_calendar->setStyleSheet(CStyleSheetCenter::getStyle(STYLE_CALENDAR));
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate& d) { pickDate(d); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate& d) { pickDate(d); });
}

QCalendarWidget* CSoftCalendarLineEdit::calendar() const
{
    const_cast<CSoftCalendarLineEdit*>(this)->ensureCalendar();
    return m_calendar;
}

QDate CSoftCalendarLineEdit::date() const
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = re.match(text());
    if (!m.hasMatch())
        return QDate();
    // "2024-3-5" parses, "2024-2-30" matches the pattern but gives an invalid QDate, and "24-3-5"
    // means the year 24.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

void CSoftCalendarLineEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}

QDateTime CSoftCalendarLineEdit::dateTime() const
{
    const QDate d = date();
    // The time comes from m_time, so after setDateTime() with 14:30 a newly typed day still yields
    // 14:30.
    return d.isValid() ? QDateTime(d, m_time) : QDateTime();
}

void CSoftCalendarLineEdit::setDateTime(const QDateTime& dateTime)
{
    m_time = dateTime.isValid() ? dateTime.time() : QTime(0, 0);
    setDate(dateTime.date());
}

void CSoftCalendarLineEdit::setMaximumDate(const QDate& date, bool clampCurrent)
{
    m_maximumDate = date;
    if (date.isValid() && m_calendar)
        m_calendar->setMaximumDate(date);
    if (clampCurrent && date.isValid()) {
        const QDate shown = this->date();
        if (shown.isValid() && shown > date)
            setDate(date);
    }
}

void CSoftCalendarLineEdit::showCalendar()
{
    if (!isEnabled() || isReadOnly())
        return;
    ensureCalendar();
    const QDate shown = date();
    // Text that is no date leaves the calendar's selection as it was.
    if (shown.isValid())
        m_calendar->setSelectedDate(shown);
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus();
}

void CSoftCalendarLineEdit::pickDate(const QDate& d)
{
    // Hidden first, so a refused day closes the popup too.
    if (m_popup)
        m_popup->hide();
    if (!d.isValid() || (m_maximumDate.isValid() && d > m_maximumDate))
        return;
    setDate(d);
    deliverEvent(EVENT_CONSUMED_98, id(), 0, text(), static_cast<QWidget*>(this));
}

void CSoftCalendarLineEdit::themeChanged()
{
    CLineEdit::themeChanged();
    if (m_calendarAction)
        m_calendarAction->setIcon(calendarIcon());
    // A calendar not yet built gets its sheet in ensureCalendar().
    if (m_calendar)
        m_calendar->setStyleSheet(CStyleSheetCenter::getStyle(STYLE_CALENDAR));
}

}  // namespace UX
