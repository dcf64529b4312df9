#include "game/player/Player_ChangeMinSpeed.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Player_ChangeMinSpeed::Reflect(TypeBuilder<Player_ChangeMinSpeed>& t) {
    t.Base<Behaviour>().Field("Speed", &Player_ChangeMinSpeed::Speed);
}

void Player_ChangeMinSpeed::OnTriggerEnter(Collider& other) { (void)other; }

void Player_ChangeMinSpeed::OnTriggerExit(Collider& other) { (void)other; }

}  // namespace heft
