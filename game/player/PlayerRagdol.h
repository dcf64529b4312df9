#pragma once
// The ragdoll copy of the body: takes the live pose (ShadowPlayer) and is thrown
// (PushPlayer) when the player dies by a hit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/player/BodyParts.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;
class Rigidbody;
class SkinnedMeshRenderer;

class PlayerRagdol final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerRagdol>& t);

    Ref<Player> player;
    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<BodyParts> bodyParts;
    // The live body's mesh and the ragdoll's: the ragdoll keeps the body's shape (a fat
    // player leaves a fat ragdoll). Either may be unset.
    Ref<SkinnedMeshRenderer> originalMesh;
    Ref<SkinnedMeshRenderer> shadowMesh;

    // Every shadow bone takes its live bone's local position and rotation, and the
    // ragdoll mesh the body's blend-shape weights.
    void ShadowPlayer();
    // Clears all ragdoll motion, then gives every body an impulse of direction x force
    // (direction flattened first when clearY, then normalised).
    void PushPlayer(Vector3 direction, bool clearY, float force);
};

}  // namespace heft
