#pragma once

#include <QList>
#include <QString>

#include "ux/CCommonDialog.h"

namespace UX {
class CLineEdit;
class CMediumNormalButton;
class CSimpleTextWidget;
}  // namespace UX

namespace DM {

// The client's name-input dialog: a prompt, a line edit holding a proposal
// (selected, so typing replaces it) and "确定" / "取消". exec() returns 1
// (QDialog::Accepted) when the user confirms, by the button or the Enter key,
// and 0 for "取消", the frame's close button and Escape. getText() is the
// text as typed, untrimmed.
class CInputFormulaNameDialog : public UX::CCommonDialog
{
    Q_OBJECT
public:
    enum { OK_BUTTON_ID = 1, CANCEL_BUTTON_ID = 2, NAME_EDIT_ID = 3 };

    CInputFormulaNameDialog(const QString& prompt, const QString& text, QWidget* parent = nullptr);
    ~CInputFormulaNameDialog() override;

    QString getText() const;
    void setText(const QString& text);
    QString prompt() const { return m_prompt; }

    // While a CInputFormulaNameScript exists, answered from it without showing.
    int exec() override;

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

    UX::CLineEdit* nameEdit() const { return m_edit; }

private:
    Q_DISABLE_COPY(CInputFormulaNameDialog)

    QString m_prompt;
    UX::CSimpleTextWidget* m_label = nullptr;
    UX::CLineEdit* m_edit = nullptr;
    UX::CMediumNormalButton* m_okButton = nullptr;
    UX::CMediumNormalButton* m_cancelButton = nullptr;
};

// Test seam: while one exists, every CInputFormulaNameDialog::exec() is
// recorded (prompt and proposal) and answered from the script, first in,
// first out: confirm with a text (the text is typed over the proposal) or
// cancel. With the script empty the dialog is cancelled. Nested scripts
// stack; the innermost answers.
class CInputFormulaNameScript
{
public:
    struct Record
    {
        QString prompt;
        QString proposal;
        int result = 0;
    };

    CInputFormulaNameScript();
    ~CInputFormulaNameScript();

    void pushConfirm(const QString& text) { m_answers.append({true, text}); }
    // Confirms whatever the dialog proposes.
    void pushConfirmProposal() { m_answers.append({true, QString(), true}); }
    void pushCancel() { m_answers.append({false, QString()}); }
    const QList<Record>& records() const { return m_records; }

private:
    Q_DISABLE_COPY(CInputFormulaNameScript)
    friend class CInputFormulaNameDialog;
    struct Answer
    {
        bool confirm;
        QString text;
        bool keepProposal = false;
    };
    QList<Answer> m_answers;
    QList<Record> m_records;
    CInputFormulaNameScript* m_previous;
};

}  // namespace DM
