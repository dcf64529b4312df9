/*
 * Pulls a coin to the player and shrinks it after a collider tagged Player_Magnet touches it; the
 * touch sets a flag that is not cleared here.
 */
#include "game/powerups/PowerUps_Magnet_Coin.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void PowerUps_Magnet_Coin::Reflect(TypeBuilder<PowerUps_Magnet_Coin>& t) {
    t.Base<Behaviour>().Field("SmoothTime", &PowerUps_Magnet_Coin::SmoothTime);
}

void PowerUps_Magnet_Coin::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player_Magnet")) activated_ = true;
}

void PowerUps_Magnet_Coin::Update() {
    if (!activated_) return;
    Player* p = Player::instance.Get();
    if (!p) return;
    const float dt = Time::deltaTime();
    if (!(dt > 0.0f)) return;  // frozen time: the coin waits
    const Vector3 target = p->transform()->position() + Vector3{0, 0.2f, 0};
    Transform* t = transform();
    // The smoothing time scales with the frame time: at dt 0.02 the default 10 gives 0.2 seconds.
    t->SetPosition(Vector3::SmoothDamp(t->position(), target, vel, SmoothTime * dt, dt));
    const Vector3 small{0.2f, 0.2f, 0.2f};
    // At dt 0.02 the scale closes a tenth of its remaining gap to 0.2.
    t->SetLocalScale(Vector3::Lerp(t->localScale(), small, Mathf::Clamp01(5.0f * dt)));
}

}  // namespace heft
