#pragma once

namespace DM {

// Codes of the data service's messages that the host passes to onReceiveMsg.
enum EReceiveMsgCode {
    RECEIVE_MSG_DISCONNECTED = 0,
    RECEIVE_MSG_PAUSED = 1,
    RECEIVE_MSG_PROGRESS = 5,
    RECEIVE_MSG_RESUME = 27,
};

}  // namespace DM
