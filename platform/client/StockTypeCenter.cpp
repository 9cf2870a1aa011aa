/*
 * Finds the instrument through DataCenter and compares its type id; an instrument that is not
 * found has no type.
 */
#include "client/StockTypeCenter.h"

#include "client/DataCenter.h"
#include "client/StockKey.h"

namespace mdservice {

bool StockTypeCenter::isTypedStock(int typeId, const std::string& market, const std::string& code)
{
    const auto inst = DM::DataCenter::findInstrument(market, code);
    return inst && inst->typeId() == typeId;
}

}  // namespace mdservice
