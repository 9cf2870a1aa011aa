#pragma once

#include <QString>

#include "module/core/HistoryDataExport.h"
#include "ux/CBaseWidget.h"

namespace UX {
class CStandardHpfTable;
}

namespace DM {

class CStartUpDownloadDataModel;

// The start-up list: one row per scheme of the engine with a check box; checking a row
// makes a copy of the scheme a start-up scheme, unchecking removes it, and either is saved
// to the start-up file at once. Shows the engine's finish and error messages. User-interface
// thread only.
class HISTORYDATA_EXPORT CStartUpDownloadDataWidget : public UX::CBaseWidget
{
    Q_OBJECT

public:
    // Control ids.
    enum EControlId {
        ID_TABLE = 0,
        ID_START_UP_COLUMN = 1,  // the check-box column: the sender of its toggles
    };

    explicit CStartUpDownloadDataWidget(QWidget* parent = nullptr);
    ~CStartUpDownloadDataWidget() override;

    // Refills the list from the engine's schemes and start-up schemes.
    void updateTableShowBySolution();

protected:
    void createUi();
    bool handleEvent(int event, int sender, int value, QString text, void* data) override;
    virtual void updateThemeStyle();

protected slots:
    void slotSupplementMsg(int type, int a, int b, QString text1, QString text2);

private:
    Q_DISABLE_COPY(CStartUpDownloadDataWidget)
    friend struct CStartUpDownloadDataWidgetProbe;  // tests reach the table through it
    void toggleStartUp(const QString& key);

    UX::CStandardHpfTable* m_table = nullptr;
    CStartUpDownloadDataModel* m_model = nullptr;
};

}  // namespace DM
