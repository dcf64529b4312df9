#pragma once
// What the player announces: its death (with the cause) and reaching the finish line.
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"

namespace heft {

struct Player_Msg_Death final : Message {
    static constexpr std::string_view TypeName = "Player_Msg_Death";
    Player_Msg_Death() : Message(TypeName) {}
    explicit Player_Msg_Death(std::string reason) : Message(TypeName), deathReason(std::move(reason)) {}
    std::string deathReason;  // "fallen", "Bullet" or "Stabbed"
    static void Reflect(TypeBuilder<Player_Msg_Death>& t) {
        t.Base<Message>().Field("deathReason", &Player_Msg_Death::deathReason);
    }
};

struct Player_Msg_FinishLine final : Message {
    static constexpr std::string_view TypeName = "Player_Msg_FinishLine";
    Player_Msg_FinishLine() : Message(TypeName) {}
    static void Reflect(TypeBuilder<Player_Msg_FinishLine>& t) { t.Base<Message>(); }
};

}  // namespace heft
