#pragma once

#include <QPointer>
#include <QString>

#include "module/core/HistoryDataExport.h"
#include "ux/CCommonDialog.h"

namespace DM {

class CSupplementDataWidget;

// The "数据中心" window: a fixed-size frame around exactly one data-centre widget.
// Closing it hides it; the host destroys it.
class HISTORYDATA_EXPORT CSupplementDataDialog final : public UX::CCommonDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(CSupplementDataDialog)

public:
    explicit CSupplementDataDialog(QWidget* parent = nullptr);
    ~CSupplementDataDialog() override;

    // Builds the widget when the dialog has none. The constructor already builds it, so a
    // host calling this gets the one widget it has, never a second one.
    void createUi();

    bool handleEvent(int event, int sender, int value, QString text, void* data) override;

    QString getDateRange();
    void setDataType(const QString& caption);
    void setDataTypeEnabled(bool on);

    CSupplementDataWidget* widget() const;

private:
    QPointer<CSupplementDataWidget> m_widget;
};

}  // namespace DM
