/*
 * Two behaviours that push a camera transform around, one by running down a timer, the other by
 * chasing a decaying target. Each records itself in a static instance from Awake, so a later Awake
 * replaces the earlier entry. The shaker can be started through static calls that need no
 * reference.
 */
#pragma once
// Screen feedback: camera shake (random jitter that runs out) and camera impulse (a kick
// that settles back).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class Transform;

class CameraShaker final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CameraShaker>& t);
    static SessionStatic<Ref<CameraShaker>> instance;

    bool shake = false;
    float OriginalShakeDuration = 0.25f;
    float LightShakeDuration = 0.1f;
    // Time left; counts down only while shake is set.
    float shakeDuration = 0.0f;
    float shakeMagnitude = 0.15f;
    float dampingSpeed = 1.0f;
    Ref<Transform> CameraTransform;

    static void NormalShake();
    static void LightShake();
    static void CustomShake(float duration);
    void Shake(float duration);

    void Awake() override;
    void Update() override;
};

class CameraImpulse final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CameraImpulse>& t);
    static SessionStatic<Ref<CameraImpulse>> instance;

    Ref<Transform> ImpulseTransform;
    Vector3 ImpulseRadius;
    float ImpulseSpeed = 0.0f;
    float VelocitySpeed = 0.0f;

    void Impulse(float multiplier);
    void ImpulseBackward(float BackDistanceMultiplier);
    Vector3 impulseVector() const { return ImpulseVector; }

    void Awake() override;
    void Update() override;

private:
    Vector3 ImpulseVector;
    // SmoothDamp carries its velocity between frames, so the transform and the decaying target
    // (resetVelocity) each need their own.
    Vector3 impulseVelocity;
    Vector3 resetVelocity;
};

}  // namespace heft
