#pragma once

#include <QString>

#include "module/core/CAdvancedRequestParam.h"

namespace DM {

// The name offered for a new scheme: "新建方案" and the smallest n >= 1 not yet taken.
QString proposeSchemeName(const AdvancedSolutions& solutions);

// The name a typed text stands for: trimmed; empty when the text is blank, which is
// refused (a scheme without a name could never be selected, filled or deleted).
QString schemeNameFromInput(const QString& typed);

}  // namespace DM
