/*
 * Puts a cap on the slider of a player whose collider enters the trigger and lifts it on exit;
 * colliders that give no slider are ignored.
 */
#include "game/player/Player_SizeLimit.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Player_SizeLimit::Reflect(TypeBuilder<Player_SizeLimit>& t) {
    t.Base<Behaviour>().Field("Limit", &Player_SizeLimit::Limit);
}

void Player_SizeLimit::OnTriggerEnter(Collider& other) {
    // Limit is read on entry, so a value changed while the player is inside is not passed on until
    // the next entry.
    if (PlayerSlider* s = PlayerSlider::OfPlayerCollider(other)) s->SetLimit(Limit);
}

void Player_SizeLimit::OnTriggerExit(Collider& other) {
    if (PlayerSlider* s = PlayerSlider::OfPlayerCollider(other)) s->RemoveLimit();
}

}  // namespace heft
