/*
 * Lays out a modal name prompt and lets a script object answer it in place of a user. Button
 * clicks arrive in handleEvent() with the button's id and end the dialog through accept() or
 * reject(). exec() first asks currentScript(), a single static pointer to the innermost script,
 * and runs the real dialog only when there is none. Scripts put themselves there on construction
 * and restore the previous one on destruction, so they must be destroyed in reverse order of
 * creation.
 */
#include "client/CInputFormulaNameDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ux/CBaseWidget.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/EventId.h"

namespace DM {

namespace {

// Returns a reference, so that the script's constructor and destructor can assign through the
// call.
CInputFormulaNameScript*& currentScript()
{
    static CInputFormulaNameScript* script = nullptr;
    return script;
}

}  // namespace

CInputFormulaNameDialog::CInputFormulaNameDialog(const QString& prompt, const QString& text,
                                                 QWidget* parent)
    : UX::CCommonDialog(parent), m_prompt(prompt)
{
    setTitle(QStringLiteral("输入名称"));
    auto* content = new UX::CBaseWidget(QStringLiteral("input_name_widget"), false, this);

    m_label = new UX::CSimpleTextWidget(prompt, content);
    m_edit = new UX::CLineEdit(NAME_EDIT_ID, content);
    m_edit->setText(text);
    m_edit->selectAll();
    m_edit->setFixedHeight(22);

    m_okButton = new UX::CMediumNormalButton(OK_BUTTON_ID, false, content);
    m_okButton->setText(QStringLiteral("确定"));
    m_okButton->setDefault(true);
    m_cancelButton = new UX::CMediumNormalButton(CANCEL_BUTTON_ID, false, content);
    m_cancelButton->setText(QStringLiteral("取消"));
    // Otherwise the button could become the default one when it gets the focus, and Enter would
    // cancel.
    m_cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addSpacing(10);
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(15, 10, 15, 10);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setInnerWidget(content);
    setFixedSize(320, 150);
    m_edit->setFocus();
}

CInputFormulaNameDialog::~CInputFormulaNameDialog() = default;

QString CInputFormulaNameDialog::getText() const
{
    return m_edit->text();
}

void CInputFormulaNameDialog::setText(const QString& text)
{
    m_edit->setText(text);
    m_edit->selectAll();
}

int CInputFormulaNameDialog::exec()
{
    CInputFormulaNameScript* script = currentScript();
    if (!script)
        return UX::CCommonDialog::exec();
    // Taken before setText() below replaces the proposal. The result 0 stands when the script is
    // empty or its answer is a cancel.
    CInputFormulaNameScript::Record record{m_prompt, getText(), 0};
    if (!script->m_answers.isEmpty()) {
        const CInputFormulaNameScript::Answer answer = script->m_answers.takeFirst();
        if (answer.confirm) {
            if (!answer.keepProposal)
                setText(answer.text);
            record.result = QDialog::Accepted;
        }
    }
    script->m_records.append(record);
    // Keeps result() in step with the returned code, as neither accept() nor reject() runs on this
    // path.
    setResult(record.result);
    return record.result;
}

bool CInputFormulaNameDialog::handleEvent(int event, int sender, int value, QString text,
                                          void* data)
{
    if (event == UX::EVENT_BUTTON_CLICKED && sender == OK_BUTTON_ID) {
        accept();
        return true;
    }
    if (event == UX::EVENT_BUTTON_CLICKED && sender == CANCEL_BUTTON_ID) {
        reject();
        return true;
    }
    return UX::CCommonDialog::handleEvent(event, sender, value, text, data);
}

// m_previous is read in the initializer list, before the body overwrites the pointer.
CInputFormulaNameScript::CInputFormulaNameScript() : m_previous(currentScript())
{
    currentScript() = this;
}

CInputFormulaNameScript::~CInputFormulaNameScript()
{
    currentScript() = m_previous;
}

}  // namespace DM
