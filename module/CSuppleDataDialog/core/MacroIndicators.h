#pragma once

#include <QStringList>

namespace DM {

// The macro-economic indicators the module offers by name: the split of an empty
// comma-separated text, i.e. one empty name, which adds no tree item.
inline QStringList macroIndicatorNames()
{
    return QString().split(QLatin1Char(','));
}

}  // namespace DM
