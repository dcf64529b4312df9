#pragma once
// Marks a rigid body the player can shove (the player's pusher reads these values). With
// ChangeIsKinematic the body is kinematic while the player is smaller than MinSize and
// dynamic from MinSize on, from the first slider change.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Rigidbody;

class Obstacles_Pushable final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Obstacles_Pushable>& t);

    float MinSize = 0.0f;
    bool Push = true;
    float ExtraForce = 0.0f;
    bool rollable = false;
    float ExtraTorque = 0.0f;
    bool ChangeIsKinematic = false;
    bool OnStay = true;

    Rigidbody* rigidbody() const { return body.Get(); }
    void OnSliderChanged(float value);
    void Start() override;

private:
    Ref<Rigidbody> body;
};

}  // namespace heft
