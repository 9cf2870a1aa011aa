#pragma once

#include <boost/function.hpp>
#include <string>

namespace rv {

// Progress of an asynchronous download, called on a thread of the library after the
// starting call returned:
//   (total, done, item) after each item, done counted from 1; the last is (total, total);
//   (-1, 0, message) on failure. After a stop nothing more is reported.
// Never called while the library holds a lock of its own, so it may call back in.
using HistoryDataCallback = boost::function<void(int, int, std::string)>;

// The finance download's form: (total, done, market, code); failure (-1, 0, "", message).
using FinanceDataCallback = boost::function<void(int, int, std::string, std::string)>;

}  // namespace rv
