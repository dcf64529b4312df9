#pragma once
// The masses of the character's rigid bodies follow the size value.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Rigidbody;

class PlayerRigidBody final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerRigidBody>& t);

    std::vector<Ref<Rigidbody>> body;
    float MinMass = 1.0f;
    float MidMass = 1.0f;
    float MaxMass = 1.0f;

    void OnSliderChange(float t);
    void Start() override;
};

}  // namespace heft
