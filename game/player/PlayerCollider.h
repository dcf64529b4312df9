#pragma once
// The character controller and the body's capsules follow the size value. The capsules are
// 0.02 wider than the controller so that they touch what the controller slides along.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class CharacterController;
class CapsuleCollider;
class Collider;

class PlayerCollider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerCollider>& t);

    static constexpr float CapsuleMargin = 0.02f;

    Ref<CharacterController> controller;
    std::vector<Ref<CapsuleCollider>> myColliders;
    Vector3 MinCenter, MidCenter, MaxCenter;
    float MinHeight = 2.0f, MidHeight = 2.0f, MaxHeight = 2.0f;
    float MinRadius = 0.5f, MidRadius = 0.5f, MaxRadius = 0.5f;
    float MinStepOffset = 0.3f, MidStepOffset = 0.3f, MaxStepOffset = 0.3f;

    void Enable();
    void Disable();
    // No contacts between c and the controller or any capsule.
    void IgnoreCollider(Collider* c);
    void OnSliderChange(float t);

    void Start() override;
};

}  // namespace heft
