#pragma once

#include <QPointer>
#include <QString>

#include "module/core/HistoryDataExport.h"
#include "ux/CCommonDialog.h"

namespace DM {

class CAdvancedDataSupplementWidget;

// The "补充历史数据" window around exactly one scheme widget. Whenever it closes or hides,
// by whatever means, and when it is destroyed, the engine writes the scheme files: edits
// are never left only in memory.
class HISTORYDATA_EXPORT CAdvancedDataSupplementDialog final : public UX::CCommonDialog
{
    Q_DISABLE_COPY(CAdvancedDataSupplementDialog)

public:
    explicit CAdvancedDataSupplementDialog(QWidget* parent = nullptr);
    ~CAdvancedDataSupplementDialog() override;

    void updateSolutionCombox(QString name);

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

    CAdvancedDataSupplementWidget* widget() const;

protected:
    // Builds the widget when the dialog has none; the constructor already has.
    void createUi();
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<CAdvancedDataSupplementWidget> m_widget;
};

}  // namespace DM
