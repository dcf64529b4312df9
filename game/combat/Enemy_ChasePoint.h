#pragma once
// The scene's pointer for chase targets: put at the player, turned to face a chaser, its
// child sits the wanted distance in front of the player on the chaser's side.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class Enemy_ChasePoint final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_ChasePoint>& t);
    static SessionStatic<Ref<Enemy_ChasePoint>> instance;

    Ref<Transform> ChildPoint;

    // The point `distance` from `player` toward `chaser`. Without a pointer in the scene
    // (or without its child) the same point is computed directly.
    static Vector3 ChaseTarget(Vector3 player, Vector3 chaser, float distance);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft
