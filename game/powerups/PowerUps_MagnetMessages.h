#pragma once
// What the magnet power-up announces: a pickup shown in this level, the magnet granted.
#include "game/core/GameMessages.h"

namespace heft {

struct PowerUps_Magnet_Msg_Spawned final : Message {
    HEFT_MESSAGE_NAME(PowerUps_Magnet_Msg_Spawned)
};

struct PowerUps_Magnet_Msg_Activated final : Message {
    HEFT_MESSAGE_NAME(PowerUps_Magnet_Msg_Activated)
};

}  // namespace heft
