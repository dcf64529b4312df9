#pragma once
// A speed upgrade was bought: its number before the upgrade and whether a video paid it.
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"

namespace heft {

struct Upgrades_Speed_Msg final : Message {
    static constexpr std::string_view TypeName = "Upgrades_Speed_Msg";
    Upgrades_Speed_Msg() : Message(TypeName) {}
    Upgrades_Speed_Msg(int upgrade, bool rv) : Message(TypeName), Upgrade(upgrade), Rv(rv) {}
    int Upgrade = 0;
    bool Rv = false;
    static void Reflect(TypeBuilder<Upgrades_Speed_Msg>& t) {
        t.Base<Message>().Field("Upgrade", &Upgrades_Speed_Msg::Upgrade).Field("Rv", &Upgrades_Speed_Msg::Rv);
    }
};

}  // namespace heft
