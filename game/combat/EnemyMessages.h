#pragma once
// What enemies announce: a death (for the kill counter and the bonus mode) and a chaser
// noticing the player (for the melee tutorial).
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/core/Message.h"

namespace heft {



struct Enemy_Msg_Death final : Message {
    static constexpr std::string_view TypeName = "Enemy_Msg_Death";
    Enemy_Msg_Death() : Message(TypeName) {}
    explicit Enemy_Msg_Death(Enemy* e) : Message(TypeName), enemy(e) {}
    Ref<Enemy> enemy;
    static void Reflect(TypeBuilder<Enemy_Msg_Death>& t) { t.Base<Message>().Field("enemy", &Enemy_Msg_Death::enemy); }
};

struct Enemy_Melee_Activated final : Message {
    static constexpr std::string_view TypeName = "Enemy_Melee_Activated";
    Enemy_Melee_Activated() : Message(TypeName) {}
    static void Reflect(TypeBuilder<Enemy_Melee_Activated>& t) { t.Base<Message>(); }
};

}  // namespace heft
