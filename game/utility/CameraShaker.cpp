/*
 * Moves a camera transform in two ways, both advanced by Update. A shake jitters the local
 * position around zero until its time runs out; its static entry points reach the component
 * through the instance set in Awake. An impulse stores a target offset that the transform follows
 * by smooth damping while the target itself decays to zero, so the kick goes out and comes back.
 */
#include "game/utility/CameraShaker.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace heft {

SessionStatic<Ref<CameraShaker>> CameraShaker::instance;
SessionStatic<Ref<CameraImpulse>> CameraImpulse::instance;

void CameraShaker::Awake() { instance = this; }

void CameraShaker::NormalShake() {
    // When instance yields null, the request is dropped.
    if (CameraShaker* s = instance.Get()) s->Shake(s->OriginalShakeDuration);
}
void CameraShaker::LightShake() {
    if (CameraShaker* s = instance.Get()) s->Shake(s->LightShakeDuration);
}
void CameraShaker::CustomShake(float duration) {
    if (CameraShaker* s = instance.Get()) s->Shake(duration);
}

void CameraShaker::Shake(float duration) {
    shakeDuration = duration;  // replaces a running shake
    shake = true;
}

void CameraShaker::Update() {
    if (!shake) return;
    Transform* t = CameraTransform.Get();
    // With 0.25 s left, dampingSpeed 1 and 0.1 s frames, three frames jitter and the fourth
    // resets. The reset goes to local zero, not to the position held before the shake.
    if (shakeDuration > 0.0f) {
        if (t) t->SetLocalPosition(Random::insideUnitSphere() * shakeMagnitude);
        shakeDuration -= Time::deltaTime() * dampingSpeed;
    } else {
        if (t) t->SetLocalPosition(Vector3::zero());
        shake = false;
    }
}

void CameraImpulse::Awake() { instance = this; }

void CameraImpulse::Impulse(float m) {
    const float a = static_cast<float>(Random::Range(-1, 1));  // -1 or 0
    const float b = static_cast<float>(Random::Range(-1, 1));
    // Keeps the z kick at half strength or more: ImpulseRadius.z 4 and m 0.5 give 1 to 2.
    const float r = Random::Range(0.5f, 1.0f);
    ImpulseVector = Vector3(ImpulseRadius.x * a * m, ImpulseRadius.y * b * m, r * ImpulseRadius.z * m);
}

void CameraImpulse::ImpulseBackward(float m) {
    Impulse(m);
    ImpulseVector.z = -ImpulseVector.z;
}

void CameraImpulse::Update() {
    const float dt = Time::deltaTime();
    if (Transform* t = ImpulseTransform.Get())
        t->SetLocalPosition(Vector3::SmoothDamp(t->localPosition(), ImpulseVector, impulseVelocity, ImpulseSpeed * dt, dt));
    // The target decays after the transform has used it, so the first Update after a kick still
    // chases the full offset.
    ImpulseVector = Vector3::SmoothDamp(ImpulseVector, Vector3::zero(), resetVelocity, VelocitySpeed * dt, dt);
}

void CameraShaker::Reflect(TypeBuilder<CameraShaker>& t) {
    t.Field("shake", &CameraShaker::shake)
        .Field("OriginalShakeDuration", &CameraShaker::OriginalShakeDuration)
        .Field("LightShakeDuration", &CameraShaker::LightShakeDuration)
        .Field("shakeDuration", &CameraShaker::shakeDuration)
        .Field("shakeMagnitude", &CameraShaker::shakeMagnitude)
        .Field("dampingSpeed", &CameraShaker::dampingSpeed)
        .Field("CameraTransform", &CameraShaker::CameraTransform)
        .Method("Shake", &CameraShaker::Shake);
}
void CameraImpulse::Reflect(TypeBuilder<CameraImpulse>& t) {
    t.Field("ImpulseTransform", &CameraImpulse::ImpulseTransform)
        .Field("ImpulseRadius", &CameraImpulse::ImpulseRadius)
        .Field("ImpulseSpeed", &CameraImpulse::ImpulseSpeed)
        .Field("VelocitySpeed", &CameraImpulse::VelocitySpeed)
        .Method("Impulse", &CameraImpulse::Impulse)
        .Method("ImpulseBackward", &CameraImpulse::ImpulseBackward);
}

}  // namespace heft
