#pragma once

#include <QString>
#include <string>

// The instrument categories under the markets "SH" and "SZ": the texts the pickers show
// and the scheme files store, and the type test behind the fund category. One set for the
// data centre, the fast download, the rule editor and the selection expansion.
namespace DM {

// Never destroyed: worker threads and late callbacks may read them at exit.
extern const QString& kCategoryStock;    // "股票"
extern const QString& kCategoryIndex;    // "指数"
extern const QString& kCategoryFund;     // "基金，债券，回购，权证，ETF"
extern const QString& kCategoryExpired;  // "过期股票"

// The instrument has any of the six types of "基金，债券，回购，权证，ETF", tested in order.
bool isFundGroupStock(const std::string& market, const std::string& code);

}  // namespace DM
