#pragma once

#include <QMap>
#include <QSet>
#include <QString>

namespace test {

// A rule's market list, and the category words it may hold, as the tests spell them.
using MarketList = QMap<QString, QSet<QString>>;

inline const QString kStock = QStringLiteral("股票");
inline const QString kIndex = QStringLiteral("指数");
inline const QString kFund = QStringLiteral("基金，债券，回购，权证，ETF");
inline const QString kExpired = QStringLiteral("过期股票");

}  // namespace test
