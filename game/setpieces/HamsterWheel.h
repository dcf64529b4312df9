#pragma once
// The hamster wheel set piece: a player small enough who runs into its zone climbs in and
// charges it by tapping (PlayerUtility_HamsterWheel does the ride); the charged wheel
// opens its door. Taken once per scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class GameObject;
class ParticleSystem;
class Collider;
class Manipulator;
class HamsterWheel_Filler;

class HamsterWheel final : public Behaviour {
public:
    static void Reflect(TypeBuilder<HamsterWheel>& t);

    Ref<Transform> wheel;
    Ref<Transform> CameraPoint;
    Ref<Transform> midPos, playerPos, exitPos;
    Ref<HamsterWheel_Filler> filler;
    Ref<Manipulator> doorOpen;  // optional
    Ref<GameObject> effectInteract;
    Ref<GameObject> electricEffect;  // optional
    Ref<ParticleSystem> electricParticle;
    float timeInWheel = 2.0f;
    float maxSize = 1.0f;

    // Relay of the wheel's zone.
    void TriggerRelayEnter(Collider* other);
    void ActivatedWheel();
    void SetSpeed(float speed) { targetSpeed_ = speed; }  // recorded only
    void Spin(float speed);
    void OpenDoor();
    void SetElectricState(bool state);

    bool isDone() const { return isDone_; }

private:
    bool isDone_ = false;
    float targetSpeed_ = 0.0f;
};

}  // namespace heft
