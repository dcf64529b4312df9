/*
 * Reports a stab to the player, with the blade's position, when a collider tagged Player enters
 * the trigger while canCollide is set; other entries are ignored.
 */
#include "game/combat/Enemy_Knife.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Enemy_Knife::Reflect(TypeBuilder<Enemy_Knife>& t) {
    t.Base<Behaviour>().Method("SetCanCollide", &Enemy_Knife::SetCanCollide);
}

void Enemy_Knife::OnTriggerEnter(Collider& other) {
    if (!canCollide || !other.CompareTag("Player")) return;
    if (Player* p = Player::instance.Get()) p->GotStabbed(transform()->position());
}

}  // namespace heft
