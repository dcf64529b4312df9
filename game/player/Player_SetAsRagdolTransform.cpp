/*
 * Passes its transform to the current player, if there is one, and then deactivates its own object
 * in either case.
 */
#include "game/player/Player_SetAsRagdolTransform.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Player_SetAsRagdolTransform::Reflect(TypeBuilder<Player_SetAsRagdolTransform>& t) { t.Base<Behaviour>(); }

void Player_SetAsRagdolTransform::Start() {
    if (Player* p = Player::instance.Get()) p->SetRagdolTransform(transform());
    gameObject()->SetActive(false);
}

}  // namespace heft
