#pragma once
// A breakable object: the intact model swaps for loose pieces when a big enough player
// touches it or something hits it hard enough. It is unarmed until the game starts.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class ParticleSystem;
class Rigidbody;
class Message;

class Obstacle_Breakable final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Obstacle_Breakable>& t);

    static constexpr int PlusCount = 5;  // coins sprayed on break

    bool BreakByForce = false;
    float BreakForceMagnitude = 0.0f;
    bool BreakByPlayer = false;
    float MinPlayerSlider = 0.0f;
    Ref<GameObject> BreakableParent;
    Ref<GameObject> OriginalObject;
    Ref<Collider> myCollider;
    std::vector<Ref<Rigidbody>> BreakableParts;
    float ForceMultiplier = 0.0f;
    float ExplosionRadius = 0.0f;
    float UpwardModifier = 0.0f;
    Ref<ParticleSystem> Effect;
    Ref<ParticleSystem> glowParticle;
    bool Vibrate = false;
    int64_t Vibration = 0;
    bool GivePluse = true;
    bool ScreenShake = false;
    Event<> OnBreak;
    bool detectOnStay = false;

    void Break(Vector3 point);
    // Broken, or the game has not started yet.
    bool isDone() const { return done; }

    void Start() override;
    void OnCollisionEnter(Collision& collision) override;
    void OnCollisionStay(Collision& collision) override;

private:
    void OnGameStarted(Message& m);
    void TryBreak(Collision& collision);
    bool done = true;
};

}  // namespace heft
