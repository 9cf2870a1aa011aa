/*
 * Forwards the limit query to whichever backend is installed when it is called.
 */
#include "datasource/AuthCenter.h"

#include "datasource/DataSourceBackend.h"

namespace rv {

int CAuthCenter::getMaxLimit(const std::string& key)
{
    return dataSourceBackend()->getMaxLimit(key);
}

}  // namespace rv
