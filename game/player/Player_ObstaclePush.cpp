/*
 * Pushes objects marked Obstacles_Pushable away from the character on contact. Slider changes
 * refresh a stored force, and the collision callbacks both lead to Shove, which filters the
 * contact and applies that force plus the object's own extra.
 */
#include "game/player/Player_ObstaclePush.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/Obstacles_Pushable.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void Player_ObstaclePush::Reflect(TypeBuilder<Player_ObstaclePush>& t) {
    t.Base<Behaviour>()
        .Field("player", &Player_ObstaclePush::player)
        .Field("MinForce", &Player_ObstaclePush::MinForce)
        .Field("MidForce", &Player_ObstaclePush::MidForce)
        .Field("MaxForce", &Player_ObstaclePush::MaxForce);
}

void Player_ObstaclePush::Start() {
    // A player set in the designer data is kept; otherwise the nearest one in the parents is used.
    if (!player) player = Ref<Player>(gameObject()->GetComponentInParent<Player>());
    if (PlayerSlider* s = player ? player->slider.Get() : nullptr) {
        s->OnSliderChanged.Add(this, &Player_ObstaclePush::OnSliderChanged);
        subscribed_ = true;
    }
}

void Player_ObstaclePush::OnDestroy() {
    // Nothing to remove when Start found no slider.
    if (!subscribed_) return;
    if (PlayerSlider* s = player ? player->slider.Get() : nullptr) s->OnSliderChanged.Remove(this, &Player_ObstaclePush::OnSliderChanged);
    subscribed_ = false;
}

// Whole numbers only, as the designers tuned them.
void Player_ObstaclePush::OnSliderChanged(float t) { currentForce_ = std::floor(SizeBlend(MinForce, MidForce, MaxForce, t)); }

void Player_ObstaclePush::OnCollisionEnter(Collision& collision) { Shove(collision, true); }
void Player_ObstaclePush::OnCollisionStay(Collision& collision) { Shove(collision, false); }

void Player_ObstaclePush::Shove(Collision& collision, bool enter) {
    Collider* other = collision.collider();
    if (!other) return;
    const Obstacles_Pushable* pushable = other->gameObject()->GetComponent<Obstacles_Pushable>();
    // First contact always counts, but continued contact counts only for objects with OnStay set.
    if (!pushable || (!enter && !pushable->OnStay)) return;
    Rigidbody* body = other->attachedRigidbody();
    if (!body) return;
    // Without a player the middle size is assumed, so objects with a MinSize above 0.5 do not
    // move.
    const float size = player ? player->GetSliderValue() : 0.5f;
    if (size < pushable->MinSize) return;

    const Vector3 from = transform()->position();
    Vector3 d = other->transform()->position() - from;
    // Dropping the height keeps the push level, even when the object's centre is above or below
    // the character.
    d.y = 0.0f;
    // Normalizing makes the force independent of distance. When both positions coincide
    // horizontally there is no direction, and the push becomes zero.
    d = d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
    // A stored force of 2 and an ExtraForce of 3 give an impulse of 5. It acts at the character's
    // position rather than the object's centre, so it can also turn the object.
    if (pushable->Push) body->AddForceAtPosition(d * (currentForce_ + pushable->ExtraForce), from, ForceMode::Impulse);
    if (pushable->rollable) body->AddTorque(d * (currentForce_ + pushable->ExtraTorque));
}

}  // namespace heft
