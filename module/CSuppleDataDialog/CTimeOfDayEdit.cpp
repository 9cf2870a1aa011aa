#include "module/CSuppleDataDialog/CTimeOfDayEdit.h"

#include <QEvent>
#include <QLineEdit>

namespace DM {

CTimeOfDayEdit::CTimeOfDayEdit(QWidget* parent) : QTimeEdit(parent)
{
    // The clicks land on the inner line edit, not on the time edit.
    lineEdit()->installEventFilter(this);
}

CTimeOfDayEdit::~CTimeOfDayEdit() = default;

bool CTimeOfDayEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A drag that selected text keeps its selection.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QTimeEdit::eventFilter(watched, event);
}

}  // namespace DM
