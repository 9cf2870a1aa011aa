#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <string>
#include <vector>

#include "client/InstrumentDetail.h"
#include "module/core/StockCategories.h"

// Turns what the user chose in an instrument picker into markets and code lists: checked
// markets and categories expanded through the instrument store, the instruments added to
// the picker, and the instrument typed as market_code. Needs no widget: the widget reads
// its picker into CMarketChoice rows and passes them in.
namespace DM {

// One market node of a picker.
struct CMarketChoice
{
    QString market;            // the node's key, a market code
    bool checked = false;      // the node itself is fully checked
    QStringList checkedTexts;  // texts of its checked children
};

struct CSelectionInput
{
    int kind = 0;
    std::vector<CMarketChoice> markets;  // ascending by market
    std::vector<mdservice::CInstrumentDetailPtr> added;
    QString typedText;  // the instrument edit, market_code
};

// Markets, each once, and the codes of each (entry i for market i, possibly empty).
struct CSelectionLists
{
    QVector<QString> markets;
    QVector<QVector<QString>> codes;

    bool empty() const { return markets.isEmpty(); }
};

CSelectionLists walkSelection(const CSelectionInput& in);

// Record form: each market with its code list.
void appendRecordForm(const CSelectionLists& lists, std::vector<std::string>& markets,
                      std::vector<std::vector<std::string>>& codes);
// Flat form: one (market, code) entry per instrument; a market without codes adds nothing.
void appendFlatForm(const CSelectionLists& lists, std::vector<std::string>& markets,
                    std::vector<std::string>& codes);

}  // namespace DM
