/*
 * Holds two small lookups for the data-centre controls: which of them a kind switches, as two
 * masks and a flag, and what the start button says.
 */
#include "module/CSuppleDataDialog/SuppleEnableRule.h"

#include <QStringList>

#include "module/core/SuppleMentField.h"

namespace DM {

CSuppleEnableRule suppleEnableRule(int kind)
{
    using R = CSuppleEnableRule;
    switch (kind) {
        case SUPPLEMENT_FIELD_KLINE:
            return {R::PERIOD_LIST | R::MAIN_PICKER, 0, true};
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE:
            return {R::PERIOD_LIST, 0, false};
        case SUPPLEMENT_FIELD_ADVANCED:
            return {R::PERIOD_LIST, R::MAIN_PICKER | R::SELECT_ALL | R::CLEAR_ALL, false};
        case SUPPLEMENT_FIELD_TICK:
            return {R::MAIN_PICKER | R::CUSTOM_RADIO, R::END_DATE | R::PERIOD_LIST, true};
        case SUPPLEMENT_FIELD_FINANCE:
            return {0, 0, false};
        case SUPPLEMENT_FIELD_FACTOR:
        case SUPPLEMENT_FIELD_PRIVATE_FUND_INFO:
            return {R::PERIOD_LIST | R::START_DATE | R::END_DATE, 0, false};
        // Kinds not listed get the second picker, so a new kind that uses another picker needs its
        // own case.
        default:
            return {R::PERIOD_LIST | R::SECOND_PICKER, 0, true};
    }
}

// The position in the split text is the meaning: 0 starts, 1 pauses, 2 stops. `pausable` counts
// only while a download runs.
QString suppleStartButtonText(bool idle, bool pausable)
{
    const QStringList texts = QStringLiteral("开始,暂停,停止").split(QLatin1Char(','));
    return texts.at(idle ? 0 : (pausable ? 1 : 2));
}

}  // namespace DM
