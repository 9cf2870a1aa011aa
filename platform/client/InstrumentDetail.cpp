/*
 * Builds an instrument from its four values, derives its key on each call and gives instrument
 * sets their order.
 */
#include "client/InstrumentDetail.h"

#include <tuple>

#include "client/StockKey.h"

namespace mdservice {

CInstrumentDetail::CInstrumentDetail(std::string market, std::string code, std::string name,
                                     int typeId)
    : m_market(std::move(market)),
      m_code(std::move(code)),
      m_name(std::move(name)),
      m_typeId(typeId)
{}

std::string CInstrumentDetail::key() const
{
    return utils::kxStockKey(m_market, m_code);
}

bool InstrumentLess::operator()(const CInstrumentDetailPtr& a, const CInstrumentDetailPtr& b) const
{
    // std::set needs a strict order: two nulls count as equal, so a set holds at most one.
    if (!a || !b)
        return !a && b;
    return std::tie(a->market(), a->code()) < std::tie(b->market(), b->code());
}

}  // namespace mdservice
