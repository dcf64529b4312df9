#pragma once
// A pillar that a player of the right size, walking at it, tips over: it turns to fall the
// way the player runs (along its own forward or right axis), swings down about its pivot
// and breaks into pieces near the ground. While falling it blocks the player and kicks
// the enemies in its way. Development builds: space drops every pillar still standing.
#include <vector>

#include "engine/core/Ref.h"
#include "game/interactables/InteractableBase.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

class ParticleSystem;

enum class FallAxis : int32_t { xAxis = 0, zAxis = 1 };

class Interactable_Pillar final : public InteractableBase {
public:
    static void Reflect(TypeBuilder<Interactable_Pillar>& t);

    // The lerp's progress at which the falling pillar breaks.
    static constexpr float BreakAt = 0.95f;
    static constexpr int64_t VibrateMilliseconds = 40;

    TwoVector3Lerp fallLerp;  // the pivot's local Euler angles, upright to fallen
    Ref<Transform> pivot;
    FallAxis fallAxis = FallAxis::zAxis;
    float minAngle = 45.0f;
    Ref<GameObject> BreakableParent;
    Ref<GameObject> OriginalObject;
    std::vector<Ref<Rigidbody>> BreakableParts;
    Ref<ParticleSystem> Effect;
    Ref<ParticleSystem> glowParticle;
    float ExplosionRadius = 2.0f;
    float ForceMultiplier = 5.0f;
    float UpwardModifier = 1.0f;
    bool Vibrate = true;
    bool ScreenShake = true;

    bool isFalling() const { return activated; }
    bool isBroken() const { return done; }

    void OnInteract(Vector3 position) override;
    void OnTriggerEnterEvent(Collider& other) override;
    void OnCollisionEnterEvent(Collision& other) override;
    // Starts the fall along the player's heading f.
    void Push(Vector3 f);

    void Update() override;

private:
    void Break(Vector3 centre);
    void FallFinished() { activated = false; }
    bool activated = false;
    bool done = false;
};

}  // namespace heft
