#include "game/player/Player_ChangeMinSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerMovement_Base.h"

namespace heft {

namespace {
// The running movement state of the player that owns `other` (tagged "Player").
PlayerMovement_Base* RunningState(const Collider& other) {
    Player* p = Player::Of(other.gameObject());
    PlayerMovement* m = p ? p->movement.Get() : nullptr;
    return m ? m->currentMovement() : nullptr;
}
}  // namespace

void Player_ChangeMinSpeed::Reflect(TypeBuilder<Player_ChangeMinSpeed>& t) {
    t.Base<Behaviour>().Field("Speed", &Player_ChangeMinSpeed::Speed);
}

void Player_ChangeMinSpeed::OnTriggerEnter(Collider& other) {
    if (PlayerMovement_Base* s = RunningState(other)) s->UseFixSpeed(Speed);
}

// Whichever state runs now gets the reset, also when it changed inside the zone.
void Player_ChangeMinSpeed::OnTriggerExit(Collider& other) {
    if (PlayerMovement_Base* s = RunningState(other)) s->ResetSpeed();
}

}  // namespace heft
