#pragma once

#include <QString>

#include "ux/IBaseHpfTableData.h"
#include "ux/IBaseHpfTableModel.h"

namespace DM {

// One row of the start-up list: a scheme name under a key of its own. Keys come from a
// counter of the class that only grows, so no two rows ever built share one, across
// refreshes too.
class CStartUpDownloadData : public UX::IBaseHpfTableData
{
public:
    CStartUpDownloadData();
    ~CStartUpDownloadData() override;

    QString getText(int column, int unit) const override;
    QString getTextEx(int column, int unit, int decimals) const override;
    int getInt(int column) const override;
    double getDouble(int column) const override;
    qint64 getLonglong(int column) const override;
    QColor getTextColor(int column) const override;
    QString getKey() const override;

    QString name;  // the scheme's

private:
    Q_DISABLE_COPY(CStartUpDownloadData)
    static int s_keyCounter;
    QString m_key;
};

// The start-up list's columns: "方案名称" and "启动下载", rows on alternating colours.
class CStartUpDownloadDataModel : public UX::IBaseHpfTableModel
{
public:
    CStartUpDownloadDataModel();
    ~CStartUpDownloadDataModel() override;

    int getColumnCount() const override;
    QString getHeaderText(int column) const override;
    int getColumnInt(int column) const override;
    QString getColumnString(int column) const override;
    bool getColumnBool(int column) const override;
    QColor getRowBackgroundColor(int row) const override;
    int getColumnFlags(int column) const override;

private:
    Q_DISABLE_COPY(CStartUpDownloadDataModel)
};

}  // namespace DM
