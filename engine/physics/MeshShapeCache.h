#pragma once
// Triangle trees shared by mesh colliders with the same triangles at the same scale. A
// reloaded level builds the same road meshes again, and Bullet's bounding-volume tree over
// a mesh is most of what a mesh collider costs to build; the tree and the arrays Bullet
// reads are built once and shared. An entry matches only on equal contents (every vertex
// bit and index) and scale. Entries no shape uses stay for the next load, the least
// recently used dropped beyond a few.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <LinearMath/btVector3.h>

#include "engine/math/Vector3.h"

class btOptimizedBvh;
class btTriangleIndexVertexArray;

namespace heft {

// An unscaled mesh in Bullet's form at one scale, with its tree and bounds. Read only once
// built: Bullet reads the arrays in place, and every shape over it has its scale.
struct MeshColliderTree {
    MeshColliderTree();
    ~MeshColliderTree();
    std::size_t hash = 0;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btVector3 scaling{1, 1, 1};
    btVector3 aabbMin{0, 0, 0}, aabbMax{0, 0, 0};  // the shape's local bounds at `scaling`
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btOptimizedBvh> bvh;
    std::vector<uint8_t> seams;  // MeshColliderShape's seam bits, found once per tree
};

class MeshShapeCache {
public:
    // Entries no shape holds that are kept; beyond these the least recently used go.
    static constexpr std::size_t kIdleKept = 32;

    // The tree of these triangles at this scale (a near-unit scale counts as unit, as
    // Bullet treats it), built on the first request.
    static std::shared_ptr<const MeshColliderTree> Get(const std::vector<Vector3>& vertices,
                                                       const std::vector<int>& triangles, Vector3 scale);
};

}  // namespace heft
