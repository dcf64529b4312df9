#pragma once
// Walks its object over the navigation mesh on the crowd simulation. The fields may be
// changed at any time (radius and height too); they reach the crowd at the next step.
// The navigation system moves the transform after Update (the crowd step), so Update
// reads last frame's position and may call SetDestination for this frame.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace heft {

class NavigationSystem;
template <class T>
class TypeBuilder;

class NavMeshAgent : public Behaviour {
public:
    static void Reflect(TypeBuilder<NavMeshAgent>& t);
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;      // transform height above the mesh surface
    bool autoBraking = true;      // slow down so as to stop at the stopping distance
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;       // keeps the path, stands still

    // False when the agent is not on a mesh or no mesh point is near the target.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Moves the agent at once (the path is cleared); false when no mesh is near.
    bool Warp(Vector3 position);

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const;
    // Along the path's known corners; with no path, the straight distance to the last
    // destination (0 when none was set); infinity off the mesh.
    float remainingDistance() const;
    Vector3 velocity() const;
    Vector3 nextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    Vector3 destination_{};
    bool hasPath_ = false;
    bool stoppedApplied_ = false;
    bool warnedOffMesh_ = false;
};

}  // namespace heft
