#include "ux/CHpfTreeTableData.h"

#include <cfloat>
#include <climits>

namespace UX {

CHpfTreeTableData::CHpfTreeTableData(int type) : m_type(type) {}

CHpfTreeTableData::~CHpfTreeTableData() = default;

QString CHpfTreeTableData::getText(int column, int unit) const
{
    return getTextEx(column, unit, 0);
}

QString CHpfTreeTableData::getTextEx(int column, int, int) const
{
    return column == 0 ? m_name : QString();
}

int CHpfTreeTableData::getInt(int) const
{
    return INT_MAX;
}

double CHpfTreeTableData::getDouble(int) const
{
    return DBL_MAX;
}

qint64 CHpfTreeTableData::getLonglong(int) const
{
    return LLONG_MAX;
}

QColor CHpfTreeTableData::getTextColor(int) const
{
    return QColor();
}

QString CHpfTreeTableData::getKey() const
{
    return m_name;
}

}  // namespace UX
