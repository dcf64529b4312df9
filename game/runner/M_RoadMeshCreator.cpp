/*
 * Turns a sampled path into a road object with a mesh, renderer and collider. CreatePath makes the
 * holder, BuildMesh fills its mesh with eight vertices per path point and three lists of
 * triangles, and Dress then sets up materials and collision. Dress copies vertices and indices out
 * of the finished mesh, so it has to run last.
 */
#include "game/runner/M_RoadMeshCreator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/VertexPath.h"

namespace heft {

SessionStatic<int> M_RoadMeshCreator::roadCount{1};

void M_RoadMeshCreator::Reflect(TypeBuilder<M_RoadMeshCreator>& t) {
    t.Base<Behaviour>()
        .Field("roadWidth", &M_RoadMeshCreator::roadWidth)
        .Field("thickness", &M_RoadMeshCreator::thickness)
        .Field("flattenSurface", &M_RoadMeshCreator::flattenSurface)
        .Field("textureTilingX", &M_RoadMeshCreator::textureTilingX)
        .Field("textureTilingY", &M_RoadMeshCreator::textureTilingY)
        .Field("parent", &M_RoadMeshCreator::parent);
}

void M_RoadMeshCreator::BuildMesh(const VertexPath& path, float halfWidth, float depth, bool flatFrame, Mesh& out) {
    const int n = path.count();
    // A negative width would swap the left and right edges and turn the faces over.
    const float w = std::fabs(halfWidth);
    out.Clear();
    out.vertices.reserve(static_cast<size_t>(n) * 8);
    out.normals.reserve(static_cast<size_t>(n) * 8);
    out.uv.reserve(static_cast<size_t>(n) * 8);
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const Vector3 p = path.positions[k];
        Vector3 up, right;
        // Both frames agree on a level path: with tangent (0, 0, 1), up (0, 1, 0) and normal (1,
        // 0, 0), each gives right as +x and up as +y.
        if (flatFrame) {
            up = path.ups[k];
            right = Vector3::Cross(up, path.tangents[k]).normalized();
        } else {
            up = Vector3::Cross(path.tangents[k], path.normals[k]).normalized();
            right = path.normals[k];
        }
        const Vector3 tl = p - right * w, tr = p + right * w;
        const Vector3 bl = tl - up * depth, br = tr - up * depth;
        const float t = path.times[k];
        // The first four serve the top and underside, the last four repeat the same corners for
        // the sides. The copies let each face have its own normal, which keeps the edges sharp in
        // the lighting.
        const Vector3 verts[8] = {tl, tr, bl, br, tl, tr, bl, br};
        const Vector3 norms[8] = {up, up, up * -1.0f, up * -1.0f, right * -1.0f, right, right * -1.0f, right};
        for (int v = 0; v < 8; ++v) {
            out.vertices.push_back(verts[v]);
            out.normals.push_back(norms[v]);
            out.uv.push_back(Vector2((v % 2) == 0 ? 0.0f : 1.0f, t));
        }
    }
    // Clockwise seen from the side each strip faces (the engine's front faces).
    static constexpr uint32_t kTop[6] = {0, 8, 1, 1, 8, 9};
    static constexpr uint32_t kSides[12] = {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};
    std::vector<uint32_t> top, under, sides;
    // Ten points make nine segments when open and ten when closed. An empty open path gives -1,
    // which must not reach the casts to size_t below.
    const int segments = path.closed ? n : n - 1;
    if (segments > 0) {
        top.reserve(static_cast<size_t>(segments) * 6);
        under.reserve(static_cast<size_t>(segments) * 6);
        sides.reserve(static_cast<size_t>(segments) * 12);
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = static_cast<uint32_t>(i) * 8;
        // The closing segment of a loop wraps its second row back to the first point.
        const uint32_t wrap = (i + 1 == n) ? static_cast<uint32_t>(n) * 8 : 0;
        // Locals 0 to 7 are this point's row and 8 to 15 the next one. In a loop of 10 points the
        // last segment has a = 72, so local 9 gives 81 - 80 = 1.
        auto at = [&](uint32_t local) {
            const uint32_t idx = a + local;
            return local >= 8 ? idx - wrap : idx;
        };
        for (uint32_t m : kTop) top.push_back(at(m));
        // Reading the top's pattern backwards turns the faces downwards, and adding 2 moves from
        // the top corners to the bottom ones.
        for (int j = 5; j >= 0; --j) under.push_back(at(kTop[j] + 2));
        for (uint32_t m : kSides) sides.push_back(at(m));
    }
    out.SetSubMeshCount(3);
    out.SetTriangles(std::move(top), 0);
    out.SetTriangles(std::move(under), 1);
    out.SetTriangles(std::move(sides), 2);
    out.RecalculateBounds();
    out.MarkModified();
}

void M_RoadMeshCreator::Dress(GameObject& holder, Mesh& mesh, Material* roadMat, Material* underMat, float tilingX,
                              float tilingY) {
    MeshRenderer* renderer = holder.GetComponent<MeshRenderer>();
    if (!renderer) renderer = holder.AddComponent<MeshRenderer>();
    if (roadMat && underMat) {
        renderer->SetSharedMaterials({roadMat, underMat, underMat});
        roadMat->SetTextureScale("_MainTex", Vector2(tilingX, tilingY));
    }
    MeshCollider* collider = holder.GetComponent<MeshCollider>();
    if (!collider) collider = holder.AddComponent<MeshCollider>();
    std::vector<int> triangles;
    triangles.reserve(mesh.indexCount());
    // The collider takes one flat index list; the three sub-meshes can be joined as they stand
    // because they index the same vertices.
    for (int s = 0; s < mesh.subMeshCount(); ++s)
        for (uint32_t i : mesh.GetTriangles(s)) triangles.push_back(static_cast<int>(i));
    collider->SetMesh(mesh.vertices, std::move(triangles));
}

GameObject* M_RoadMeshCreator::CreatePath(const VertexPath* vertexPath, float width, float depth, Material* roadMat,
                                          Material* underMat) {
    if (!vertexPath) return nullptr;
    roadWidth = width;
    thickness = depth;
    GameObject* holder = GameObject::Create("Road Mesh Holder " + std::to_string(roadCount.value()));
    ++roadCount;
    Transform* t = holder->transform();
    if (Transform* p = parent.Get()) t->SetParent(p, false);
    // Done after parenting, so the holder ends up at the world origin wherever the parent is: the
    // mesh holds the path's positions unchanged.
    t->SetPosition(Vector3::zero());
    t->SetRotation(Quaternion::identity());
    t->SetLocalScale(Vector3::one());
    MeshFilter* filter = holder->AddComponent<MeshFilter>();
    Mesh* mesh = filter->SetOwnedMesh(std::make_unique<Mesh>());
    // Roads of the runner track are sampled in three dimensions: the path's own frame.
    BuildMesh(*vertexPath, roadWidth, thickness, false, *mesh);
    Dress(*holder, *mesh, roadMat, underMat, textureTilingX, textureTilingY);
    return holder;
}

}  // namespace heft
