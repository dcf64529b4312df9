/*
 * Makes a body movable or fixed according to the player's size. Start caches the object's
 * Rigidbody and, when ChangeIsKinematic is set, subscribes to the current player's slider; each
 * reported change then sets the kinematic state.
 */
#include "game/obstacles/Obstacles_Pushable.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Obstacles_Pushable::Reflect(TypeBuilder<Obstacles_Pushable>& t) {
    t.Base<Behaviour>()
        .Field("MinSize", &Obstacles_Pushable::MinSize)
        .Field("Push", &Obstacles_Pushable::Push)
        .Field("ExtraForce", &Obstacles_Pushable::ExtraForce)
        .Field("rollable", &Obstacles_Pushable::rollable)
        .Field("ExtraTorque", &Obstacles_Pushable::ExtraTorque)
        .Field("ChangeIsKinematic", &Obstacles_Pushable::ChangeIsKinematic)
        .Field("OnStay", &Obstacles_Pushable::OnStay);
}

void Obstacles_Pushable::Start() {
    body = GetComponent<Rigidbody>();
    if (!body) {
        Debug::LogError(Str("Obstacles_Pushable on '", gameObject()->name(), "': no Rigidbody on the object"));
        return;
    }
    // Without this option no subscription is made, and the body keeps the kinematic setting it was
    // given in the level.
    if (!ChangeIsKinematic) return;
    PlayerSlider* slider = ObstaclePlayer::SliderOf(ObstaclePlayer::Current());
    if (!slider) {
        Debug::LogError(Str("Obstacles_Pushable on '", gameObject()->name(),
                            "': no player slider in the scene; the body stays as it is"));
        return;
    }
    slider->OnSliderChanged.Add(this, &Obstacles_Pushable::OnSliderChanged);
}

void Obstacles_Pushable::OnSliderChanged(float value) {
    // A kinematic body does not react to forces, so below MinSize the player cannot shove it. With
    // MinSize 0.5, a value of 0.49 fixes the body and 0.5 frees it.
    if (Rigidbody* b = body.Get()) b->SetIsKinematic(value < MinSize);
}

}  // namespace heft
