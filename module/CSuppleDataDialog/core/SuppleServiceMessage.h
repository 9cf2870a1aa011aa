#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The data service's messages to the data-centre widget: the text of a progress message
// (code 5) and the position named by a pause message (code 1).
namespace DM {

// "total_done[_key[_item]]".
struct CSuppleProgressMessage
{
    int total = 0;
    int done = 0;
    int key = 1;  // 1 when the message names none
    QString item;
};
// Nothing for a message whose first two parts are not both whole numbers: such a text
// must not read as (0, 0), a completed download.
std::optional<CSuppleProgressMessage> parseSuppleProgressMessage(const std::string& text);

// The code under which the service names an instrument (orvo::getStockCodeInOrvo).
using COrvoCodeQuery =
    std::function<std::string(const std::string& market, const std::string& code)>;

struct CSupplePausePosition
{
    bool named = false;  // the text is "market.code"
    bool found = false;  // and that instrument is one of the request's
    int skipped = 0;     // items of the request before it (all of them when not found)
};
// Walks the request's markets and code lists in order to the instrument a pause message
// names as "service market.service code".
CSupplePausePosition findSupplePausePosition(const std::vector<std::string>& markets,
                                             const std::vector<std::vector<std::string>>& codes,
                                             const std::string& text,
                                             const COrvoCodeQuery& orvoCode);

}  // namespace DM
