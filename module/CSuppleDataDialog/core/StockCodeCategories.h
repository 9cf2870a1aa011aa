#pragma once

#include <QString>

#include "client/InstrumentDetail.h"

namespace DM {

// The four groups of the instrument code tree, in the order their rows are made.
enum class EStockCodeCategory : int {
    Stock = 0,
    FundGroup = 1,
    Index = 2,
    Other = 3,
};
constexpr int kStockCodeCategoryCount = 4;

// "所有品种": the caption of the tree's logical root.
QString stockCodeRootCaption();
QString stockCodeCategoryCaption(EStockCodeCategory category);

// The group a store instrument goes to; a code the store does not know (null) goes to
// "其他", a known instrument never does: what is neither a stock nor an index is shown
// with the funds.
EStockCodeCategory stockCodeCategoryOf(const mdservice::CInstrumentDetail* instrument);

// market + code, the key both of the tree's maps use.
QString stockCodeKey(const mdservice::CInstrumentDetail& instrument);
// A category row: key, blank, name ("SH600000 浦发银行"); the second form takes the
// key already made, as the tree needs it for its map too.
QString stockCodeItemText(const mdservice::CInstrumentDetail& instrument);
QString stockCodeItemText(const QString& key, const mdservice::CInstrumentDetail& instrument);
// A row the host added: code, blank, name, without the market ("600000 浦发银行").
QString addedStockItemText(const mdservice::CInstrumentDetail& instrument);

}  // namespace DM
