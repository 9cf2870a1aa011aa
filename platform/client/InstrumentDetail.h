#pragma once

#include <memory>
#include <set>
#include <string>

namespace mdservice {

// One instrument of the store. Held by std::shared_ptr; never changed once built,
// so it can be shared between threads.
class CInstrumentDetail final
{
public:
    CInstrumentDetail(std::string market, std::string code, std::string name, int typeId);

    const std::string& market() const { return m_market; }
    const std::string& code() const { return m_code; }
    // The text shown after the code (the instrument's name), UTF-8.
    const std::string& name() const { return m_name; }
    // Stock-type id, as tested by StockTypeCenter::isTypedStock (0: none).
    int typeId() const { return m_typeId; }
    // market + code, as utils::kxStockKey makes it.
    std::string key() const;

private:
    std::string m_market;
    std::string m_code;
    std::string m_name;
    int m_typeId = 0;
};

using CInstrumentDetailPtr = std::shared_ptr<CInstrumentDetail>;

// Orders instruments by (market, code); a null entry sorts first.
struct InstrumentLess
{
    bool operator()(const CInstrumentDetailPtr& a, const CInstrumentDetailPtr& b) const;
};

using InstrumentSet = std::set<CInstrumentDetailPtr, InstrumentLess>;

}  // namespace mdservice
