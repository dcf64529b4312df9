/*
 * Defines two messages that carry a weapon's name as plain text, so a listener needs no weapon
 * type. Each hands its own TypeName to the base and can be built empty or from a name.
 */
#pragma once
// What the weapon system announces: a pickup shown in the level, a weapon taken.
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"

namespace heft {

struct WeaponSystem_Msg_Spawned final : Message {
    static constexpr std::string_view TypeName = "WeaponSystem_Msg_Spawned";
    WeaponSystem_Msg_Spawned() : Message(TypeName) {}
    explicit WeaponSystem_Msg_Spawned(std::string name) : Message(TypeName), WeaponName(std::move(name)) {}
    std::string WeaponName;
    static void Reflect(TypeBuilder<WeaponSystem_Msg_Spawned>& t) {
        t.Base<Message>().Field("WeaponName", &WeaponSystem_Msg_Spawned::WeaponName);
    }
};

// Queued by WeaponSystem_Manager::ActivateWeapon after the choice is stored and any holder
// equipped; a weapon outside the catalogue sends none.
struct WeaponSystem_Msg_Activated final : Message {
    static constexpr std::string_view TypeName = "WeaponSystem_Msg_Activated";
    WeaponSystem_Msg_Activated() : Message(TypeName) {}
    explicit WeaponSystem_Msg_Activated(std::string name) : Message(TypeName), WeaponName(std::move(name)) {}
    std::string WeaponName;
    static void Reflect(TypeBuilder<WeaponSystem_Msg_Activated>& t) {
        t.Base<Message>().Field("WeaponName", &WeaponSystem_Msg_Activated::WeaponName);
    }
};

}  // namespace heft
