/*
 * Passes forces on to myBody and drops them when that reference is empty.
 */
#include "game/player/Player_Gravity.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Player_Gravity::Reflect(TypeBuilder<Player_Gravity>& t) {
    t.Base<Behaviour>().Field("player", &Player_Gravity::player).Field("myBody", &Player_Gravity::myBody);
}

// Without a parent the object no longer inherits the character's position, rotation and scale.
void Player_Gravity::Start() { transform()->SetParent(nullptr); }

void Player_Gravity::AddForce(Vector3 force) {
    if (Rigidbody* b = myBody.Get()) b->AddForce(force);
}

}  // namespace heft
