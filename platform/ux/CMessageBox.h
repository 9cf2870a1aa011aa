#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace UX {

// One message box as it was asked for.
struct CMessageBoxRecord
{
    enum Kind { Information, Warning, Question, Critical };
    Kind kind = Information;
    QPointer<QWidget> parent;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

// Modal message boxes in the theme colours; each returns the button pressed.
// While a CMessageBoxRecorder exists no box is shown: the call is recorded
// and answered from the recorder's script.
class CMessageBox
{
public:
    static QMessageBox::StandardButton information(
        QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(
        QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(
        QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(
        QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

private:
    CMessageBox() = delete;
    static QMessageBox::StandardButton show(CMessageBoxRecord::Kind kind, QWidget* parent,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
};

// Test seam: while one exists, boxes are recorded and answered from the
// script (first in, first out). With the script empty a box is answered with
// its default button, else Ok, else No, else Cancel, else the button of the
// lowest QMessageBox::StandardButton value.
// Nested recorders stack; the innermost records.
class CMessageBoxRecorder
{
public:
    CMessageBoxRecorder();
    ~CMessageBoxRecorder();

    void pushAnswer(QMessageBox::StandardButton answer) { m_script.append(answer); }
    const QList<CMessageBoxRecord>& boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    Q_DISABLE_COPY(CMessageBoxRecorder)
    friend class CMessageBox;
    QList<QMessageBox::StandardButton> m_script;
    QList<CMessageBoxRecord> m_boxes;
    CMessageBoxRecorder* m_previous;
};

}  // namespace UX
