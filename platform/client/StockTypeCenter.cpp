#include "client/StockTypeCenter.h"

#include "client/InstrumentTypes.h"

namespace mdservice {

bool StockTypeCenter::isTypedStock(int typeId, const std::string& market, const std::string& code)
{
    const int type = DM::storeTypeId(market, code);
    return type >= 0 && type == typeId;
}

}  // namespace mdservice
