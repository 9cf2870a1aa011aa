#pragma once

namespace DM {

// First argument of CAdvancedSupplementManager::sigSendSupplementMsg.
enum ESupplementMsgType {
    SUPPLEMENT_MSG_FINISHED = 0,
    SUPPLEMENT_MSG_PROGRESS = 1,
    SUPPLEMENT_MSG_ERROR = 2,
};

}  // namespace DM
