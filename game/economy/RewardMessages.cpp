/*
 * Implements the Reward_Msg constructor that writes to the log.
 */
#include "game/economy/RewardMessages.h"

#include "engine/core/Debug.h"

namespace heft {

Reward_Msg::Reward_Msg(std::string n, std::string v) : Message(TypeName), name(std::move(n)), value(std::move(v)) {
    // Reads the members, because n and v have been moved from.
    Debug::Log("REWARDED: " + name + " " + value);
}

}  // namespace heft
