/*
 * Fits the character controller and the body capsules to the body size. Start subscribes
 * OnSliderChange to the size event, and each call writes one blended centre and height to all of
 * them, with a slightly smaller radius for the controller. Enable, Disable and IgnoreCollider act
 * on the same set. Empty references are skipped, so the controller or a capsule may be missing.
 */
#include "game/player/PlayerCollider.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PlayerCollider::Reflect(TypeBuilder<PlayerCollider>& t) {
    t.Base<Behaviour>()
        .Field("controller", &PlayerCollider::controller)
        .Field("myColliders", &PlayerCollider::myColliders)
        .Field("MinCenter", &PlayerCollider::MinCenter)
        .Field("MidCenter", &PlayerCollider::MidCenter)
        .Field("MaxCenter", &PlayerCollider::MaxCenter)
        .Field("MinHeight", &PlayerCollider::MinHeight)
        .Field("MidHeight", &PlayerCollider::MidHeight)
        .Field("MaxHeight", &PlayerCollider::MaxHeight)
        .Field("MinRadius", &PlayerCollider::MinRadius)
        .Field("MidRadius", &PlayerCollider::MidRadius)
        .Field("MaxRadius", &PlayerCollider::MaxRadius)
        .Field("MinStepOffset", &PlayerCollider::MinStepOffset)
        .Field("MidStepOffset", &PlayerCollider::MidStepOffset)
        .Field("MaxStepOffset", &PlayerCollider::MaxStepOffset)
        .Method("Enable", &PlayerCollider::Enable)
        .Method("Disable", &PlayerCollider::Disable);
}

void PlayerCollider::Start() {
    // Without a slider nothing is subscribed, and the colliders keep the dimensions they were set
    // up with.
    if (PlayerSlider* slider = PlayerSlider::For(this)) slider->OnSliderChanged.Add(this, &PlayerCollider::OnSliderChange);
    if (CharacterController* c = controller.Get()) c->SetDetectCollisions(true);
}

void PlayerCollider::OnSliderChange(float t) {
    const Vector3 center = SizeBlend(MinCenter, MidCenter, MaxCenter, t);
    const float height = SizeBlend(MinHeight, MidHeight, MaxHeight, t);
    const float r = SizeBlend(MinRadius, MidRadius, MaxRadius, t);
    for (const auto& ref : myColliders)
        if (CapsuleCollider* c = ref.Get()) {
            c->SetCenter(center);
            c->SetHeight(height);
            c->SetRadius(r);
        }
    if (CharacterController* c = controller.Get()) {
        c->SetCenter(center);
        c->SetHeight(height);
        // A blended radius of 0.5 gives the capsules 0.5 and the controller 0.48. The blend has to
        // stay above 0.02 for this to be positive.
        c->SetRadius(r - CapsuleMargin);
        c->SetStepOffset(SizeBlend(MinStepOffset, MidStepOffset, MaxStepOffset, t));
    }
}

void PlayerCollider::Enable() {
    if (CharacterController* c = controller.Get()) c->SetEnabled(true);
    for (const auto& ref : myColliders)
        if (CapsuleCollider* c = ref.Get()) c->SetEnabled(true);
}

void PlayerCollider::Disable() {
    if (CharacterController* c = controller.Get()) c->SetEnabled(false);
    for (const auto& ref : myColliders)
        if (CapsuleCollider* c = ref.Get()) c->SetEnabled(false);
}

// The pairs cover the controller and the capsules listed at the time of the call; a capsule added
// to myColliders later needs another call.
void PlayerCollider::IgnoreCollider(Collider* other) {
    if (!other) return;
    for (const auto& ref : myColliders)
        if (CapsuleCollider* c = ref.Get()) Physics::IgnoreCollision(other, c);
    if (CharacterController* c = controller.Get()) Physics::IgnoreCollision(other, c);
}

}  // namespace heft
