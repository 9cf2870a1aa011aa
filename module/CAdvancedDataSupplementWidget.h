#pragma once

#include <QString>
#include <QTime>

#include "module/core/CAdvancedRequestParam.h"
#include "module/core/HistoryDataExport.h"
#include "ux/CBaseWidget.h"

class QTimeEdit;

namespace UX {
class CCheckBox;
class CComboBox;
class CMediumNormalButton;
class CProgressBar;
class CSimpleTextWidget;
}  // namespace UX

namespace DM {

class CAdvancedSolutionTable;
class CAdvancedSupplementManager;
class CSetDataSolutionDialog;
struct CSchemeRunReaction;
enum class ESchemeMessage;

// Ids of the scheme widget's controls (the combo box, the table and the progress bar all
// have 0; buttons and check boxes are told apart by their kind).
enum ESchemeWidgetControlId {
    kSchemeComboId = 0,
    kSchemeTableId = 0,
    kSchemeProgressId = 0,
    kRemoveSchemeButtonId = 1,
    kAddSchemeButtonId = 2,
    kAddRuleButtonId = 3,
    kRemoveRowButtonId = 4,
    kClearSchemeButtonId = 5,
    kStartButtonId = 6,
    kStopButtonId = 7,
    kTimedDownloadBoxId = 8,
    kAutoClosingBoxId = 9,
};

// The scheme page: choose, create and delete schemes, edit their rules, run one with
// progress, set up the daily timed run. Keeps no scheme data of its own: it works on the
// engine's maps, which the engine saves when the dialog around it closes.
class HISTORYDATA_EXPORT CAdvancedDataSupplementWidget : public UX::CBaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CAdvancedDataSupplementWidget)
    friend struct CAdvancedDataSupplementWidgetProbe;  // tests reach the controls through it

public:
    explicit CAdvancedDataSupplementWidget(QWidget* parent = nullptr);
    ~CAdvancedDataSupplementWidget() override;

    // The scheme the combo box shows; empty when there is none.
    QString getCurrSolution();
    // Refills the combo box, selects `name` (the current scheme when empty, the first one
    // when it is gone) and shows its rules.
    void updateSolutionCombox(QString name);

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

protected:
    // The time edit's style sheet from the theme.
    virtual void updateThemeStyle();
    void createUi();
    void enableUi(bool enabled);
    void updateTableShowBySolution();
    void updateTimeDownloadData();
    // Adds one rule's rows to the table.
    void updateTableData(CAdvancedRequestParam& rule);

    void addSolution();
    void removeSolution();
    void addSolutionData();
    void removeSolutionData();
    void cleanSolutionData();
    void startSupplement();
    void stopSupplement();

protected slots:
    void slotSupplementMsg(int type, int a, int b, QString text1, QString text2);
public slots:
    void slotTimeChanged(QTime time);
protected slots:
    void slotShowUpdateMsg(int type, int a, int b, QString text1, QString text2);

private:
    static CAdvancedSupplementManager* engine();
    // The start button: asks first while a start-up run goes on.
    void startRun();
    void applyReaction(const CSchemeRunReaction& reaction);
    int showMessage(ESchemeMessage message, const QString& errorText = QString());

    CAdvancedSolutionTable* m_solutionTable = nullptr;
    UX::CSimpleTextWidget* m_statusLabel = nullptr;
    UX::CProgressBar* m_progressBar = nullptr;
    UX::CComboBox* m_solutionCombo = nullptr;
    UX::CMediumNormalButton* m_startButton = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    UX::CCheckBox* m_timedDownloadBox = nullptr;
    UX::CCheckBox* m_autoClosingBox = nullptr;
    CSetDataSolutionDialog* m_ruleEditor = nullptr;
};

}  // namespace DM
