#pragma once
// A mesh collider's triangle tree at one scale, and which of its triangles' edges are
// seams: joined to one neighbour that goes on at (nearly) the same slope. Boxes meeting
// the mesh are never pushed out over a seam (see BoxTriangleCollision), so a box landing
// across the cells of a flat ground is pushed up, not sideways into the next cell.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace heft {

class MeshColliderShape : public btBvhTriangleMeshShape {
public:
    // Reads `mesh` in place; `owner` keeps its arrays alive as long as the shape.
    MeshColliderShape(btStridingMeshInterface* mesh, const btVector3& scale, std::shared_ptr<const void> owner = {});

    // The shape as a MeshColliderShape, or null for any other shape.
    static const MeshColliderShape* Of(const btCollisionShape* shape);

    // Bit i set: edge i of the triangle (corner i to corner i + 1) is a seam.
    unsigned SeamEdges(int part, int triangle) const {
        return part == 0 && triangle >= 0 && static_cast<size_t>(triangle) < seams_.size() ? seams_[triangle] : 0u;
    }

private:
    void FindSeams();

    std::shared_ptr<const void> owner_;
    std::vector<uint8_t> seams_;  // per triangle of the first part
};

}  // namespace heft
