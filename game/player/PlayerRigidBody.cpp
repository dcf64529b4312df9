/*
 * Gives the rigid bodies in the list one common mass, which SizeBlend works out from the three
 * tuned masses and the size value. Start applies the mass for 0.5 itself before subscribing, so
 * the bodies have a mass even if no slider is found.
 */
#include "game/player/PlayerRigidBody.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PlayerRigidBody::Reflect(TypeBuilder<PlayerRigidBody>& t) {
    t.Base<Behaviour>()
        .Field("body", &PlayerRigidBody::body)
        .Field("MinMass", &PlayerRigidBody::MinMass)
        .Field("MidMass", &PlayerRigidBody::MidMass)
        .Field("MaxMass", &PlayerRigidBody::MaxMass);
}

void PlayerRigidBody::Start() {
    OnSliderChange(0.5f);
    if (PlayerSlider* slider = PlayerSlider::For(this)) slider->OnSliderChanged.Add(this, &PlayerRigidBody::OnSliderChange);
}

void PlayerRigidBody::OnSliderChange(float t) {
    const float mass = SizeBlend(MinMass, MidMass, MaxMass, t);
    // Each body gets the full mass, not a share of it; empty references are skipped.
    for (const auto& ref : body)
        if (Rigidbody* b = ref.Get()) b->SetMass(mass);
}

}  // namespace heft
