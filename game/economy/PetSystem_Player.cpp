/*
 * Holds the player's side of the pet link as plain data; PetSystem_Pet reads followPoint from
 * here.
 */
#include "game/economy/PetSystem_Player.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void PetSystem_Player::Reflect(TypeBuilder<PetSystem_Player>& t) {
    t.Base<Behaviour>().Field("player", &PetSystem_Player::player).Field("followPoint", &PetSystem_Player::followPoint);
}

}  // namespace heft
