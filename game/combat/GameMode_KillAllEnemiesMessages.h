/*
 * Defines four message types that add no fields of their own, so a receiver learns what happened
 * from the type alone; each passes its own struct name to HEFT_MESSAGE_NAME.
 */
#pragma once
// What the kill-all-enemies bonus mode announces.
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"

namespace heft {

struct GameMode_KillAllEnemies_Msg_Activated final : Message {
    HEFT_MESSAGE_NAME(GameMode_KillAllEnemies_Msg_Activated)
};
struct GameMode_KillAllEnemies_Msg_Started final : Message {
    HEFT_MESSAGE_NAME(GameMode_KillAllEnemies_Msg_Started)
};
struct GameMode_KillAllEnemies_Msg_Skipped final : Message {
    HEFT_MESSAGE_NAME(GameMode_KillAllEnemies_Msg_Skipped)
};
struct GameMode_KillAllEnemies_Msg_Completed final : Message {
    HEFT_MESSAGE_NAME(GameMode_KillAllEnemies_Msg_Completed)
};

}  // namespace heft
