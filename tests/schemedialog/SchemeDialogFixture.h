#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimeEdit>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>

#include "module/CAdvancedDataSupplementDialog.h"
#include "module/CAdvancedDataSupplementWidget.h"
#include "tests/support/AdvancedDataSupplementWidgetProbe.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QtTexts.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CSimpleTextWidget.h"

namespace test {

// A scheme dialog over a fresh engine (files written by the test first), with its controls
// reached through the widget's probe.
class SchemeDialogFixture : public EngineFixture
{
protected:
    SchemeDialogFixture();
    ~SchemeDialogFixture() override;

    // A file of the configuration folder.
    QString configFile(const QString& name) const;
    void writeConfig(const QString& name, const std::string& text) const;
    std::string readConfig(const QString& name) const;
    // The settings file's text for these entries.
    void writeSettings(const QMap<QString, QString>& settings) const;

    // Builds the engine (it reads the files), then the dialog.
    DM::CAdvancedDataSupplementDialog& open();
    void closeDialog();

    DM::CAdvancedDataSupplementWidget& widget() const;
    DM::CAdvancedDataSupplementWidgetProbe widgetProbe() const;
    bool deliver(int event, int sender, int value = 0) const;
    bool click(DM::ESchemeWidgetControlId buttonId) const;  // delivers the button's click
    UX::CMediumNormalButton* button(DM::ESchemeWidgetControlId id) const;
    UX::CCheckBox* box(DM::ESchemeWidgetControlId id) const;
    UX::CComboBox* combo() const;
    QTimeEdit* timeEdit() const;
    UX::CSimpleTextWidget* status() const;
    UX::CProgressBar* progress() const;
    QTreeView* table() const;
    QStringList comboItems() const;
    // The table as shown: one line per row, "name | rule", indented two blanks per level.
    QStringList rows() const;
    // Selects the row showing `name` at `level` as a user does (a click on it).
    bool selectRow(const QString& name, int level) const;

    // Answers the next modal dialog (the rule editor) with `act` once it runs.
    static void whenModal(std::function<void(QDialog*)> act);
    // The rule editor: "全选" then "确认".
    static void confirmAllInEditor();

    QMap<QString, QString>& settings();
    DM::AdvancedSolution& scheme(const QString& name);

    std::unique_ptr<DM::CAdvancedDataSupplementDialog> m_dialog;
};

}  // namespace test
