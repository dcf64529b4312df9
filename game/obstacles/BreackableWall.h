#pragma once
// A wall of loose pieces (kinematic bodies with trigger colliders) that collapses when
// told to, usually by a size gate's lists. It keeps no broken flag: every call collapses
// it again and relaunches the pieces. All such walls share one sound timer.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class ObstacleContact;
class ParticleSystem;

class BreackableWall final : public Behaviour {
public:
    static void Reflect(TypeBuilder<BreackableWall>& t);

    static constexpr float ExplosionForce = 70.0f;
    static constexpr float ExplosionRadius = 50.0f;
    static constexpr float SoundGap = 0.4f;

    Ref<Collider> myCollider;
    Ref<ParticleSystem> effect;
    std::vector<Ref<Collider>> Pieces;
    AudioClip* breakAudio = nullptr;
    static SessionStatic<float> audioTimer;

    void Break(const ObstacleContact& collision);  // at the first contact point
    void Break(const Collider& other);             // halfway between the wall and the collider
    void Break(Vector3 point);
    // The designer entry point: a contact from a gate's OnCollision, a collider from its
    // OnTrigger, or any other object (broken at its position).
    void BreakBy(Object* source);
};

}  // namespace heft
