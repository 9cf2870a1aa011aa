#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QTime>

#include "ux/CLineEdit.h"

class QAction;
class QCalendarWidget;

namespace UX {

// A date edit: a CLineEdit holding a date as "yyyy-MM-dd" with a calendar
// button at its right end. Picking a day in the calendar sets the text and
// delivers EVENT_CONSUMED_98 with the text; typing delivers what a CLineEdit
// delivers. The text stays free (callers validate it); the calendar offers no
// day after the maximum date.
class CSoftCalendarLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CSoftCalendarLineEdit(int id = 0, QWidget* parent = nullptr);
    ~CSoftCalendarLineEdit() override;

    // The date of the text ("yyyy-MM-dd", one-digit month and day accepted);
    // invalid when the text is no date.
    QDate date() const;
    void setDate(const QDate& date);
    // date() at the time of day last given to setDateTime (00:00 at first).
    QDateTime dateTime() const;
    void setDateTime(const QDateTime& dateTime);

    // clampCurrent: a shown date after the maximum is moved back to it.
    void setMaximumDate(const QDate& date, bool clampCurrent);
    QDate maximumDate() const { return m_maximumDate; }

    // Opens the calendar under the edit (what the calendar button does).
    void showCalendar();
    // The popup's calendar; the popup is built when first opened or asked for.
    QCalendarWidget* calendar() const;

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CSoftCalendarLineEdit)
    void pickDate(const QDate& date);
    void ensureCalendar();

    QAction* m_calendarAction = nullptr;
    QPointer<QWidget> m_popup;
    QPointer<QCalendarWidget> m_calendar;
    QDate m_maximumDate;
    QTime m_time = QTime(0, 0);
};

}  // namespace UX
