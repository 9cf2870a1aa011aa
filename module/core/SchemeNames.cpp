#include "module/core/SchemeNames.h"

namespace DM {

QString proposeSchemeName(const AdvancedSolutions& solutions)
{
    // At most size() + 1 tries: each taken name is one scheme.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("新建方案") + QString::number(n);
        if (!solutions.contains(name))
            return name;
    }
}

QString schemeNameFromInput(const QString& typed)
{
    return typed.trimmed();
}

}  // namespace DM
