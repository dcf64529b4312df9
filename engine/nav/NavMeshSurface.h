#pragma once
// Collects the level's static geometry and bakes the navigation mesh from it: the
// first frame after the surface is enabled (when the level has loaded), and again
// on BuildNavMesh(). Geometry comes from static colliders (no rigid body, not
// triggers) on the layers of `layerMask` below this object (or anywhere with
// collectAll), plus boxes and triangle lists added by code.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace heft {

class NavigationSystem;
template <class T>
class TypeBuilder;

class NavMeshSurface : public Behaviour {
public:
    static void Reflect(TypeBuilder<NavMeshSurface>& t);
    NavMeshBuildSettings settings;
    uint32_t layerMask = 0xFFFFFFFFu;
    bool collectAll = true;          // whole scene, not only this object's children
    bool collectColliders = true;

    // Extra geometry in world space. Triangles wind clockwise seen from the walkable
    // side (the engine's front faces).
    void AddBox(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity());
    void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    void ClearSources();

    // Bakes now from all enabled surfaces; false with a logged reason on failure.
    bool BuildNavMesh();

    // Appends this surface's triangles (sources and, when on, colliders).
    void CollectGeometry(std::vector<float>& vertices, std::vector<int>& triangles) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    NavigationSystem* system_ = nullptr;
};

}  // namespace heft
