#include "module/CStartUpDownloadData.h"

#include <cfloat>
#include <climits>

#include "ux/CUiResource.h"

namespace DM {

int CStartUpDownloadData::s_keyCounter = 0;

CStartUpDownloadData::CStartUpDownloadData() : m_key(QString::number(s_keyCounter++, 10)) {}

CStartUpDownloadData::~CStartUpDownloadData() = default;

QString CStartUpDownloadData::getText(int column, int unit) const
{
    return getTextEx(column, unit, 0);
}

QString CStartUpDownloadData::getTextEx(int column, int, int) const
{
    return column == 0 ? name : QString();
}

int CStartUpDownloadData::getInt(int) const
{
    return INT_MAX;
}

double CStartUpDownloadData::getDouble(int) const
{
    return DBL_MAX;
}

qint64 CStartUpDownloadData::getLonglong(int) const
{
    return LLONG_MAX;
}

QColor CStartUpDownloadData::getTextColor(int) const
{
    return UX::CUiResource::getColor(QStringLiteral("clr_text_default"));
}

QString CStartUpDownloadData::getKey() const
{
    return m_key;
}

CStartUpDownloadDataModel::CStartUpDownloadDataModel() : UX::IBaseHpfTableModel(true) {}

CStartUpDownloadDataModel::~CStartUpDownloadDataModel() = default;

int CStartUpDownloadDataModel::getColumnCount() const
{
    return 2;
}

QString CStartUpDownloadDataModel::getHeaderText(int column) const
{
    switch (column) {
        case 0:
            return QStringLiteral("方案名称");
        case 1:
            return QStringLiteral("启动下载");
        default:
            return QString();
    }
}

int CStartUpDownloadDataModel::getColumnInt(int column) const
{
    return column == 0 ? UX::HPF_COLUMN_TEXT : UX::HPF_COLUMN_DEFAULT;
}

QString CStartUpDownloadDataModel::getColumnString(int) const
{
    return QString();
}

bool CStartUpDownloadDataModel::getColumnBool(int) const
{
    return false;
}

QColor CStartUpDownloadDataModel::getRowBackgroundColor(int row) const
{
    return UX::CUiResource::getColor(row % 2 == 0 ? QStringLiteral("clr_table_background")
                                                  : QStringLiteral("clr_table_background2"));
}

int CStartUpDownloadDataModel::getColumnFlags(int) const
{
    return 0;
}

}  // namespace DM
