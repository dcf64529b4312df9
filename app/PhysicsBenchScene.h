#pragma once
// The standard physics benchmark scene (HARNESS.md "Benchmark scenes"): a 40 x 40 grid of
// 2 m cells as a triangle-mesh ground, 500 dynamic 0.5 m boxes in a 10 x 10 x 5 grid, and
// a character controller walking +z at 3 m/s with gravity. Used by `heft bench physics`
// and by the engine-versus-plain-Bullet benchmark, which builds the same shapes in Bullet.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace heft::app {

inline constexpr float kPhysicsBenchStep = 0.02f;

// Ground vertices and triangle indices.
void PhysicsBenchGround(std::vector<Vector3>& vertices, std::vector<int>& triangles);
// The centre of every box.
void ForEachPhysicsBenchBox(const std::function<void(Vector3)>& f);
// Builds ground, boxes and the walking character in the active scene.
void BuildPhysicsBenchScene();

// How the scene stands after a run, the same figures as the peer scene's check, so runs
// with different settings can be seen to simulate the same thing.
struct PhysicsBenchState {
    int boxes = 0;
    int fellThrough = 0;  // below y = -1: through the ground
    int sleeping = 0;
    float boxYMin = 0.0f, boxYMax = 0.0f;
    Vector3 capsule;
};
PhysicsBenchState CheckPhysicsBenchScene();

}  // namespace heft::app
