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

struct MeshColliderTree;

class MeshColliderShape : public btBvhTriangleMeshShape {
public:
    // Reads `mesh` in place, building its tree and seams.
    MeshColliderShape(btStridingMeshInterface* mesh, const btVector3& scale);
    // Over a shared, already built tree (MeshShapeCache): its tree and seams are used as they
    // are, and the shape keeps the tree alive.
    explicit MeshColliderShape(std::shared_ptr<const MeshColliderTree> tree);

    // The shape as a MeshColliderShape, or null for any other shape.
    static const MeshColliderShape* Of(const btCollisionShape* shape);

    // Bit i set: edge i of the triangle (corner i to corner i + 1) is a seam.
    unsigned SeamEdges(int part, int triangle) const {
        return part == 0 && triangle >= 0 && static_cast<size_t>(triangle) < seams_->size() ? (*seams_)[triangle] : 0u;
    }

    // The seam bits of every triangle of the mesh's first part, at the mesh's scale.
    static std::vector<uint8_t> FindSeams(btStridingMeshInterface* mesh);

private:
    std::shared_ptr<const MeshColliderTree> tree_;
    std::vector<uint8_t> ownSeams_;            // when built without a shared tree
    const std::vector<uint8_t>* seams_ = &ownSeams_;  // per triangle of the first part
};

}  // namespace heft
