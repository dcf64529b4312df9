/*
 * Finds what the pet should follow by going from the current player to its pet component and on to
 * the follow point. Each call starts again from Player::instance, so a changed player is picked up
 * without caching anything.
 */
#include "game/economy/PetSystem_Pet.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PetSystem_Player.h"
#include "game/economy/PetSystem_Pet_Animator.h"
#include "game/player/Player.h"

namespace heft {

void PetSystem_Pet::Reflect(TypeBuilder<PetSystem_Pet>& t) { t.Base<Behaviour>().Field("animator", &PetSystem_Pet::animator); }

Player* PetSystem_Pet::player() const { return Player::instance.Get(); }

PetSystem_Player* PetSystem_Pet::player_Pet() const {
    const Player* p = player();
    return p ? p->pet.Get() : nullptr;
}

Transform* PetSystem_Pet::followPoint() const {
    const PetSystem_Player* pp = player_Pet();
    return pp ? pp->followPoint.Get() : nullptr;
}

}  // namespace heft
