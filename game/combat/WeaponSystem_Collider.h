#pragma once
// The attack range: a capsule trigger in front of the character that follows it and is
// sized by the body slider (a quadratic blend of the small, middle and big dimensions).
// Enemies entering it are handed to the weapon holder.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class CapsuleCollider;
class Collider;
class WeaponSystem_Player;

class WeaponSystem_Collider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Collider>& t);

    // (1 - t)^2 a + 2 (1 - t) t b + t^2 c: a at 0, (a + 2b + c) / 4 at 0.5, c at 1.
    static float Blend(float a, float b, float c, float t);
    static Vector3 Blend(Vector3 a, Vector3 b, Vector3 c, float t);

    Ref<WeaponSystem_Player> player;
    Ref<Transform> FollowTransform;
    Ref<CapsuleCollider> myCollider;
    float MinDistance = 0.5f, MidDistance = 0.8f, MaxDistance = 1.2f;
    Vector3 MinCenter, MidCenter, MaxCenter;
    float MinRadius = 0.4f, MidRadius = 0.6f, MaxRadius = 0.9f;
    float MinHeight = 1.0f, MidHeight = 1.5f, MaxHeight = 2.5f;

    void OnSliderChanged(float t);

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace heft
