#include "engine/physics/MeshColliderShape.h"

#include "engine/physics/MeshShapeCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace heft {

namespace {
// Tells a MeshColliderShape from other triangle meshes without a dynamic_cast.
constexpr int kMeshColliderShapeTag = 0x6d657368;
// Neighbours closer to one plane than this are one surface.
const btScalar kSeamCos = btCos(btRadians(10));
// Corners closer than this are the same corner (duplicated for normals or seams of UVs).
constexpr btScalar kCornerGrid = 1e-4f;

// A coordinate on the corner grid, clamped to what the key holds (+-200 km).
int32_t OnGrid(btScalar v) {
    const double g = std::round(static_cast<double>(v) * (1.0 / kCornerGrid));
    if (!std::isfinite(g)) return 0;  // a broken corner: its edges find no neighbour worth trusting
    return static_cast<int32_t>(std::clamp(g, -2.0e9, 2.0e9));
}

struct EdgeEntry {
    std::array<int32_t, 6> key;  // both corners on the grid, the smaller first
    int triangle;
    int edge;
};
}  // namespace

MeshColliderShape::MeshColliderShape(btStridingMeshInterface* mesh, const btVector3& scale)
    : btBvhTriangleMeshShape(mesh, true, false) {
    setLocalScaling(scale);
    buildOptimizedBvh();
    setUserIndex(kMeshColliderShapeTag);
    ownSeams_ = FindSeams(mesh);
}

MeshColliderShape::MeshColliderShape(std::shared_ptr<const MeshColliderTree> tree)
    : btBvhTriangleMeshShape(tree->array.get(), true, false), tree_(std::move(tree)) {
    setOptimizedBvh(tree_->bvh.get(), tree_->scaling);
    setUserIndex(kMeshColliderShapeTag);
    seams_ = &tree_->seams;
}

const MeshColliderShape* MeshColliderShape::Of(const btCollisionShape* shape) {
    if (!shape || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE ||
        shape->getUserIndex() != kMeshColliderShapeTag)
        return nullptr;
    return static_cast<const MeshColliderShape*>(shape);
}

std::vector<uint8_t> MeshColliderShape::FindSeams(btStridingMeshInterface* mesh) {
    std::vector<uint8_t> seams;
    if (!mesh || mesh->getNumSubParts() < 1) return seams;
    const unsigned char* vertexBase = nullptr;
    const unsigned char* indexBase = nullptr;
    int numVerts = 0, vertexStride = 0, indexStride = 0, numFaces = 0;
    PHY_ScalarType vertexType = PHY_FLOAT, indexType = PHY_INTEGER;
    mesh->getLockedReadOnlyVertexIndexBase(&vertexBase, numVerts, vertexType, vertexStride, &indexBase, indexStride,
                                           numFaces, indexType, 0);
    if (vertexType != PHY_FLOAT || indexType != PHY_INTEGER || numFaces <= 0) {
        mesh->unLockReadOnlyVertexBase(0);
        return seams;
    }
    const btVector3 scale = mesh->getScaling();
    std::vector<std::array<btVector3, 3>> corners(static_cast<size_t>(numFaces));
    std::vector<EdgeEntry> edges;
    edges.reserve(static_cast<size_t>(numFaces) * 3);
    for (int t = 0; t < numFaces; ++t) {
        const int* idx = reinterpret_cast<const int*>(indexBase + static_cast<ptrdiff_t>(t) * indexStride);
        for (int k = 0; k < 3; ++k) {
            const float* v = reinterpret_cast<const float*>(vertexBase + static_cast<ptrdiff_t>(idx[k]) * vertexStride);
            corners[t][k] = btVector3(v[0], v[1], v[2]) * scale;
        }
        for (int k = 0; k < 3; ++k) {
            std::array<int32_t, 3> a, b;
            for (int c = 0; c < 3; ++c) {
                a[c] = OnGrid(corners[t][k][c]);
                b[c] = OnGrid(corners[t][(k + 1) % 3][c]);
            }
            if (b < a) std::swap(a, b);
            edges.push_back({{a[0], a[1], a[2], b[0], b[1], b[2]}, t, k});
        }
    }
    mesh->unLockReadOnlyVertexBase(0);

    std::sort(edges.begin(), edges.end(), [](const EdgeEntry& x, const EdgeEntry& y) {
        return x.key != y.key ? x.key < y.key : x.triangle < y.triangle;
    });
    seams.assign(static_cast<size_t>(numFaces), 0);
    for (size_t i = 0; i < edges.size();) {
        size_t j = i + 1;
        while (j < edges.size() && edges[j].key == edges[i].key) ++j;
        if (j - i == 2) {  // an edge shared by exactly two triangles
            const EdgeEntry& e1 = edges[i];
            const EdgeEntry& e2 = edges[i + 1];
            const auto& t1 = corners[e1.triangle];
            const auto& t2 = corners[e2.triangle];
            const btVector3 n1 = (t1[1] - t1[0]).cross(t1[2] - t1[0]);
            const btVector3 n2 = (t2[1] - t2[0]).cross(t2[2] - t2[0]);
            const btScalar l = n1.length() * n2.length();
            // The same plane either way round (meshes may be wound either way), and the
            // far corners on opposite sides of the edge: a surface going on, not a fold.
            const btVector3 a = t1[e1.edge], dir = (t1[(e1.edge + 1) % 3] - a).normalized();
            btVector3 u1 = t1[(e1.edge + 2) % 3] - a, u2 = t2[(e2.edge + 2) % 3] - a;
            u1 -= dir * u1.dot(dir);
            u2 -= dir * u2.dot(dir);
            if (l > SIMD_EPSILON && btFabs(n1.dot(n2)) >= kSeamCos * l && u1.dot(u2) < 0) {
                seams[e1.triangle] |= static_cast<uint8_t>(1u << e1.edge);
                seams[e2.triangle] |= static_cast<uint8_t>(1u << e2.edge);
            }
        }
        i = j;
    }
    return seams;
}

}  // namespace heft
