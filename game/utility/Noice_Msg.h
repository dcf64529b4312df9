#pragma once
// A sound was played (props that "hear" the player listen for it).
#include "game/core/GameMessages.h"

namespace heft {

struct Noice_Msg final : Message {
    HEFT_MESSAGE_NAME(Noice_Msg)
};

}  // namespace heft
