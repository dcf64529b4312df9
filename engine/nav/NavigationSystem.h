#pragma once
// Owns the navigation mesh and the crowd of agents. Bakes pending surfaces before
// Update (PreUpdate) and steps the crowd after it (PostUpdate), moving agent transforms.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"

class dtNavMeshQuery;
class dtCrowd;

namespace heft {

class NavMeshAgent;
class NavMeshSurface;

class NavigationSystem : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    const char* Name() const override { return "Navigation"; }
    void PreUpdate() override;
    void PostUpdate() override;
    void Shutdown() override;

    static NavigationSystem* Find();

    // Bakes a mesh from triangles (x, y, z per vertex; three indices per triangle).
    // False with `error` when nothing walkable came out; the old mesh stays then.
    bool Build(const std::vector<float>& vertices, const std::vector<int>& triangles,
               const NavMeshBuildSettings& settings, std::string& error);
    // Bakes from every enabled surface now.
    bool BakeSurfaces();
    void Clear();
    bool built() const;
    int polygonCount() const;

    // One crowd step of dt seconds, then the agents' transforms follow.
    void UpdateCrowd(float dt);

    void AddSurface(NavMeshSurface* s);
    void RemoveSurface(NavMeshSurface* s);
    void RequestBake() { bakePending_ = true; }
    void AddAgent(NavMeshAgent* a);
    void RemoveAgent(NavMeshAgent* a);

    dtNavMeshQuery* query() const;
    dtCrowd* crowd() const;
    // Nearest polygon point; false when nothing is within the extents.
    bool Nearest(Vector3 p, Vector3 halfExtents, Vector3& out, unsigned int* ref = nullptr) const;

private:
    friend class NavMeshAgent;
    void PlaceAgent(NavMeshAgent* a);
    void SyncParams(NavMeshAgent* a, float dt);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
    bool bakePending_ = false;
};

}  // namespace heft
