#include "datasource/IndexTest.h"

#include "datasource/DataSourceBackend.h"

namespace rv {

bool isIndexEx(const std::string& market, const std::string& code)
{
    return dataSourceBackend()->isIndexEx(market, code);
}

}  // namespace rv
