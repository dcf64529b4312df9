/*
 * Builds triangle trees for mesh shapes and shares them between requests with equal content. Get
 * normalises the scale, hashes the input and searches the list; a hit moves to the back, and a
 * miss builds a new entry there and trims idle ones from the front. Shared pointers carry the
 * ownership: an entry is idle when the list holds the only reference, and a dropped entry could
 * have no shape still reading it.
 */
#include "engine/physics/MeshShapeCache.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/core/SessionState.h"
#include "engine/physics/MeshColliderShape.h"

namespace heft {

MeshColliderTree::MeshColliderTree() = default;
MeshColliderTree::~MeshColliderTree() = default;

namespace {
static_assert(sizeof(Vector3) == 3 * sizeof(float) && std::is_same_v<btScalar, float>,
              "vertices are compared and copied as packed floats");

// Least recently used first.
SessionStatic<std::vector<std::shared_ptr<MeshColliderTree>>> entries;

std::size_t Bytes(const void* p, std::size_t n) {
    // An empty vector may return a null data pointer, so an empty literal stands in for it.
    return std::hash<std::string_view>{}(std::string_view(n ? static_cast<const char*>(p) : "", n));
}

std::size_t HashOf(const std::vector<Vector3>& v, const std::vector<int>& t, const btVector3& s) {
    std::size_t h = Bytes(v.data(), v.size() * sizeof(Vector3));
    h = h * 1000003u ^ Bytes(t.data(), t.size() * sizeof(int));
    return h * 1000003u ^ Bytes(s.m_floats, 3 * sizeof(btScalar));
}

bool SameBytes(const void* a, const void* b, std::size_t n) { return n == 0 || std::memcmp(a, b, n) == 0; }

bool Matches(const MeshColliderTree& e, std::size_t hash, const std::vector<Vector3>& v, const std::vector<int>& t,
             const btVector3& s) {
    // The hash and sizes reject most entries cheaply. The byte comparison still decides, since two
    // meshes may share a hash. Being bitwise, it treats 0.0 and -0.0 as different, which costs a
    // second tree but never gives a wrong match.
    return e.hash == hash && e.vertices.size() == v.size() * 3 && e.indices.size() == t.size() &&
           SameBytes(e.scaling.m_floats, s.m_floats, 3 * sizeof(btScalar)) &&
           SameBytes(e.vertices.data(), v.data(), v.size() * sizeof(Vector3)) &&
           SameBytes(e.indices.data(), t.data(), t.size() * sizeof(int));
}

std::shared_ptr<MeshColliderTree> Build(std::size_t hash, const std::vector<Vector3>& v, const std::vector<int>& t,
                                        const btVector3& s) {
    auto e = std::make_shared<MeshColliderTree>();
    e->hash = hash;
    e->scaling = s;
    e->vertices.resize(v.size() * 3);
    // The entry owns copies of the vertices and indices, so it can outlive the collider that asked
    // for it.
    if (!v.empty()) std::memcpy(e->vertices.data(), v.data(), v.size() * sizeof(Vector3));
    e->indices = t;
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(e->indices.size() / 3);
    // Bullet keeps these pointers instead of copying the data, so the entry's vectors must not be
    // resized from here on.
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(e->indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(v.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(e->vertices.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    e->array = std::make_unique<btTriangleIndexVertexArray>();
    e->array->addIndexedMesh(mesh, PHY_INTEGER);
    // The scale has to be set before the bounds, the tree and the seams are worked out, because
    // all three read it from the array.
    e->array->setScaling(s);
    {
        // A shape over the array works out its bounds at the array's scale (no margin yet);
        // every shape made later takes them from the array instead of walking the triangles.
        btBvhTriangleMeshShape probe(e->array.get(), true, false);
        e->aabbMin = probe.getLocalAabbMin();
        e->aabbMax = probe.getLocalAabbMax();
    }
    e->array->setPremadeAabb(e->aabbMin, e->aabbMax);
    e->bvh = std::make_unique<btOptimizedBvh>();
    // The quantized tree stores its boxes relative to these bounds, so they must be known before
    // the build.
    e->bvh->build(e->array.get(), true, e->aabbMin, e->aabbMax);
    e->seams = MeshColliderShape::FindSeams(e->array.get());
    return e;
}

// Drops the least recently used entries no shape holds beyond kIdleKept.
void TrimIdle() {
    std::size_t idle = 0;
    // A count of 1 means only this list holds the entry.
    for (const auto& e : entries) idle += e.use_count() == 1;
    // Walks from the oldest entry: with 35 idle ones, the first 3 idle entries are erased and the
    // ones in use are stepped over.
    for (auto it = entries.begin(); idle > MeshShapeCache::kIdleKept && it != entries.end();) {
        if (it->use_count() == 1) {
            it = entries.erase(it);
            --idle;
        } else {
            ++it;
        }
    }
}
}  // namespace

std::shared_ptr<const MeshColliderTree> MeshShapeCache::Get(const std::vector<Vector3>& vertices,
                                                            const std::vector<int>& triangles, Vector3 scale) {
    btVector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    // Bullet leaves a shape unscaled when the scale is this close to 1.
    if ((s - btVector3(1, 1, 1)).length2() <= SIMD_EPSILON) s = btVector3(1, 1, 1);
    const std::size_t hash = HashOf(vertices, triangles, s);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!Matches(**it, hash, vertices, triangles, s)) continue;
        // Takes its own reference first, as erasing invalidates the iterator and the element
        // behind it.
        std::shared_ptr<MeshColliderTree> hit = *it;
        entries.erase(it);
        entries.push_back(hit);
        return hit;
    }
    entries.push_back(Build(hash, vertices, triangles, s));
    // This second reference must exist before TrimIdle runs. It raises the new entry's count to 2,
    // so the entry is not counted as idle or dropped.
    std::shared_ptr<const MeshColliderTree> built = entries.back();
    TrimIdle();
    return built;
}

}  // namespace heft
