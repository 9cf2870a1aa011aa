/*
 * Routes four kinds of message box through one show(), which runs a modal QMessageBox or, while a
 * recorder is active, records the request and answers it at once. The active recorder is a single
 * shared pointer: each recorder saves the previous one when constructed and puts it back when
 * destroyed. Recorders must therefore be destroyed in the reverse order of their creation.
 */
#include "ux/CMessageBox.h"

#include "ux/CStyleSheetCenter.h"

namespace UX {

namespace {

// Returns a reference so that the recorder's constructor and destructor can assign the pointer
// through the call.
CMessageBoxRecorder*& activeRecorder()
{
    static CMessageBoxRecorder* recorder = nullptr;
    return recorder;
}

QMessageBox::StandardButton unscriptedAnswer(QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    // A default button that is not among the offered buttons is passed over.
    if (defaultButton != QMessageBox::NoButton && (buttons & defaultButton))
        return defaultButton;
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel}) {
        if (buttons & b)
            return b;
    }
    // Each standard button is a single bit, so the shift visits them from the lowest value up. For
    // Retry | Yes none of the three above matches, and Yes (0x4000) is found before Retry
    // (0x80000).
    for (uint bit = QMessageBox::FirstButton; bit <= uint(QMessageBox::LastButton); bit <<= 1) {
        if (buttons & bit)
            return QMessageBox::StandardButton(bit);
    }
    // Reached when no standard button was offered.
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(CMessageBoxRecord::Kind kind)
{
    switch (kind) {
        case CMessageBoxRecord::Warning:
            return QMessageBox::Warning;
        case CMessageBoxRecord::Question:
            return QMessageBox::Question;
        case CMessageBoxRecord::Critical:
            return QMessageBox::Critical;
        default:
            return QMessageBox::Information;
    }
}

}  // namespace

CMessageBoxRecorder::CMessageBoxRecorder() : m_previous(activeRecorder())
{
    // The initializer has already saved the former recorder in m_previous; this assignment
    // overwrites the only other copy.
    activeRecorder() = this;
}

CMessageBoxRecorder::~CMessageBoxRecorder()
{
    activeRecorder() = m_previous;
}

QMessageBox::StandardButton CMessageBox::information(QWidget* parent, const QString& title,
                                                     const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return show(CMessageBoxRecord::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CMessageBox::warning(QWidget* parent, const QString& title,
                                                 const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return show(CMessageBoxRecord::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CMessageBox::critical(QWidget* parent, const QString& title,
                                                  const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    return show(CMessageBoxRecord::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CMessageBox::question(QWidget* parent, const QString& title,
                                                  const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    return show(CMessageBoxRecord::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CMessageBox::show(CMessageBoxRecord::Kind kind, QWidget* parent,
                                              const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    if (CMessageBoxRecorder* recorder = activeRecorder()) {
        CMessageBoxRecord record;
        record.kind = kind;
        record.parent = parent;
        record.title = title;
        record.text = text;
        record.buttons = buttons;
        record.defaultButton = defaultButton;
        // A scripted answer is used up and returned as it stands, whether or not its button was
        // offered.
        record.answer = recorder->m_script.isEmpty() ? unscriptedAnswer(buttons, defaultButton)
                                                     : recorder->m_script.takeFirst();
        // Appended once the answer is filled in, so boxes() holds complete records.
        recorder->m_boxes.append(record);
        return record.answer;
    }
    QMessageBox box(iconOf(kind), title, text, buttons, parent);
    // Markup in the text is shown literally; by default Qt would guess whether the text is rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(CStyleSheetCenter::getStyle(STYLE_MESSAGE_BOX));
    // With NoButton the choice of default is left to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Blocks in a nested event loop until the box closes. With standard buttons the result is the
    // value of the button pressed, so it converts straight back to the enum.
    const int result = box.exec();
    return QMessageBox::StandardButton(result);
}

}  // namespace UX
