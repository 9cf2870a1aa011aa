#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "datasource/HistoryDataDownloader.h"
#include "module/core/AdvancedCaptions.h"
#include "module/core/HistoryDataExport.h"
#include "module/core/MetaId.h"

namespace DM {

// One download rule of a scheme: what to fetch, for which instruments, over which dates.
// A plain value; rules live by value in Qt containers. Exported: the rule editor and the
// engine hand rules to the host.
class HISTORYDATA_EXPORT CAdvancedRequestParam
{
public:
    CAdvancedRequestParam() = default;

    // The key under which a scheme holds the rule, e.g. "K线数据(日线数据)".
    QString getKey() const;
    // The text of the scheme table's rule column, e.g. "K线数据|日线数据|全部".
    QString getRuleText() const;
    // Whether the rule may be accepted: types that need instruments need a choice.
    bool isValid() const;
    // The history request of the rule (markets with an empty code set are left out).
    rv::RPCHistoryDataParamD toHistoryDataParam() const;

    bool operator==(const CAdvancedRequestParam& other) const;
    bool operator!=(const CAdvancedRequestParam& other) const { return !(*this == other); }

    QString name;  // display name, not stored
    EAdvancedDataType dataType = ADVANCED_DATA_KLINE;
    int dateRangeType = DATE_RANGE_ALL;
    qint64 period = kPeriodDay;
    // Set by the rule editor, the scheme files or the run; 0 until then.
    qint64 startTime = 0;
    qint64 endTime = 0;
    int metaId = META_ID_KLINE;
    // Market -> codes of the request, filled by the selection expansion; not stored.
    QMap<QString, QSet<QString>> requestCodes;
    QList<QString> sectors;
    QList<QString> markets;
    std::vector<int> tableIds;  // finance tables
    // Market -> chosen codes and category words; an empty set is the whole market.
    QMap<QString, QSet<QString>> marketList;
};

// A scheme: rule key -> rule, in the order a run downloads them; and scheme name -> scheme.
using AdvancedSolution = QMap<QString, CAdvancedRequestParam>;
using AdvancedSolutions = QMap<QString, AdvancedSolution>;

}  // namespace DM
