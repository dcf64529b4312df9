/*
 * Checks mesh data as it is set and turns it into a Bullet shape on request. SetMesh keeps only
 * complete triangles with valid indices, so the shape code can index the vertices without checking
 * again. BuildShape makes a hull for convex or triangle-free meshes and otherwise wraps a tree
 * from the shared cache.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/MeshColliderShape.h"
#include "engine/physics/MeshShapeCache.h"

namespace heft {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // Rounds down to whole triangles: 8 indices give 8 - 2 = 6, so the last two are left out.
    const size_t whole = triangles.size() - triangles.size() % 3;
    if (whole != triangles.size())
        Debug::LogError(Str(gameObject() ? gameObject()->name() : "", ": MeshCollider: triangles: ", triangles.size(),
                            " indices is not a multiple of 3; the extra ones are dropped"));
    std::vector<int> kept;
    kept.reserve(whole);
    size_t dropped = 0;
    for (size_t i = 0; i < whole; i += 3) {
        bool ok = true;
        for (size_t k = 0; k < 3; ++k)
            if (triangles[i + k] < 0 || static_cast<size_t>(triangles[i + k]) >= vertices.size()) ok = false;
        if (!ok) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                    triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    if (dropped)
        Debug::LogError(Str(gameObject() ? gameObject()->name() : "", ": MeshCollider: triangles: ", dropped,
                            " triangles index past the ", vertices.size(), " vertices and are dropped"));
    vertices_ = std::move(vertices);
    triangles_ = std::move(kept);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    if (vertices_.empty()) return nullptr;
    // Mirrored scales are taken by size only, for the hull here and again inside the cache.
    btVector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    if (convex_ || triangles_.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update for each point; recalcLocalAabb then does it
        // once for all of them.
        for (const Vector3& v : vertices_) hull->addPoint(ToBt(v), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(s);
        return hull;
    }
    return std::make_unique<MeshColliderShape>(MeshShapeCache::Get(vertices_, triangles_, scale));
}

}  // namespace heft
