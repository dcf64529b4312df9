#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/MeshColliderShape.h"

namespace heft {

// The unscaled mesh in Bullet's form; Bullet reads the arrays in place.
struct MeshColliderTree {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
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
    tree_.reset();
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    if (vertices_.empty()) return nullptr;
    btVector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    if (convex_ || triangles_.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices_) hull->addPoint(ToBt(v), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(s);
        return hull;
    }
    if (!tree_) {
        auto t = std::make_shared<MeshColliderTree>();
        t->vertices.reserve(vertices_.size() * 3);
        for (const Vector3& v : vertices_) t->vertices.insert(t->vertices.end(), {v.x, v.y, v.z});
        t->indices = triangles_;
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(t->indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(t->indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(vertices_.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(t->vertices.data());
        mesh.m_vertexStride = 3 * sizeof(btScalar);
        mesh.m_indexType = PHY_INTEGER;
        mesh.m_vertexType = PHY_FLOAT;
        t->array = std::make_unique<btTriangleIndexVertexArray>();
        t->array->addIndexedMesh(mesh, PHY_INTEGER);
        tree_ = std::move(t);
    }
    return std::make_unique<MeshColliderShape>(tree_->array.get(), s, tree_);
}

}  // namespace heft
