/*
 * Gathers the triangles a navigation mesh is baked from and starts the bake. Geometry comes from
 * two sources: boxes and triangles added by hand, which stay in vertices_ and indices_ until
 * ClearSources, and colliders, which are read afresh each time CollectGeometry runs. Both end up
 * as one vertex list and one index list, wound so that the walkable side faces outward.
 * BuildNavMesh passes the work to the navigation system, which OnEnable also registers this
 * surface with.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void NavMeshSurface::Reflect(TypeBuilder<NavMeshSurface>& t) {
    t.Base<Behaviour>()
        .Field("settings", &NavMeshSurface::settings)
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("collectAll", &NavMeshSurface::collectAll)
        .Field("collectColliders", &NavMeshSurface::collectColliders)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

void NavMeshSurface::OnEnable() {
    if (!system_) system_ = NavigationSystem::Find();
    if (system_) system_->AddSurface(this);
}

void NavMeshSurface::OnDisable() {
    if (system_) system_->RemoveSurface(this);
}

namespace {

// Twelve outward-facing triangles over eight corners (corner i has x, y, z bits 1, 2, 4).
void AppendBox(const Vector3 (&corners)[8], std::vector<Vector3>& vertices, std::vector<int>& indices) {
    // New indices start after the vertices already present, so several shapes can share the lists.
    const int base = static_cast<int>(vertices.size());
    Vector3 center{};
    for (const Vector3& c : corners) {
        vertices.push_back(c);
        center += c;
    }
    center = center * 0.125f;
    // Each row goes round the edge of one face, so splitting it along its first and third corners
    // gives two triangles that cover it. The direction of travel differs between rows, and the
    // flip test below evens that out.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        Vector3 faceCenter{};
        for (int k : f) faceCenter += corners[k];
        // Points from the middle of the box to the middle of the face, which is the side the
        // triangles must face.
        const Vector3 outward = faceCenter * 0.25f - center;
        const int tris[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& t : tris) {
            const Vector3 a = corners[t[0]], b = corners[t[1]], c = corners[t[2]];
            // The walkable side is where cross(b - a, c - a) points (clockwise front faces).
            const bool flip = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f;
            indices.push_back(base + t[0]);
            // On an upright box the top face starts with corners 2, 3, 7. Their cross product
            // points down, against outward, so the triangle is stored as 2, 7, 3.
            indices.push_back(base + (flip ? t[2] : t[1]));
            indices.push_back(base + (flip ? t[1] : t[2]));
        }
    }
}

void AppendCollider(const Collider& c, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    const Transform* t = c.transform();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        const Vector3 h = box->size() * 0.5f;
        Vector3 corners[8];
        // Bits 1, 2 and 4 of i choose the high side in x, y and z; i = 5 is high x, low y, high z.
        // Transforming each corner, not just the centre, carries the object's rotation and scale
        // into the mesh.
        for (int i = 0; i < 8; ++i)
            corners[i] = t->TransformPoint(box->center() + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y,
                                                                   (i & 4) ? h.z : -h.z});
        AppendBox(corners, vertices, indices);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        const int base = static_cast<int>(vertices.size());
        const int n = static_cast<int>(mesh->vertices().size());
        for (const Vector3& v : mesh->vertices()) vertices.push_back(t->TransformPoint(v));
        // A mirrored transform turns the winding round.
        const Vector3 s = t->lossyScale();
        // An odd number of negative axes mirrors the shape: scale (-1, 1, 1) has a product of -1,
        // while (-1, -1, 1) has 1 and is only a rotation.
        const bool mirrored = s.x * s.y * s.z < 0.0f;
        const auto& tri = mesh->triangles();
        // Leftover indices that do not fill a triangle are ignored.
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            // A bad index drops only its own triangle; the rest of the mesh is still used.
            if (tri[i] < 0 || tri[i] >= n || tri[i + 1] < 0 || tri[i + 1] >= n || tri[i + 2] < 0 || tri[i + 2] >= n)
                continue;
            indices.push_back(base + tri[i]);
            indices.push_back(base + tri[mirrored ? i + 2 : i + 1]);
            indices.push_back(base + tri[mirrored ? i + 1 : i + 2]);
        }
    } else {
        // Spheres and capsules block as their bounds.
        const Bounds b = c.bounds();
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            // The corners come straight from the bounds and do not pass through TransformPoint,
            // unlike the two cases above.
            const Vector3 lo = b.min(), hi = b.max();
            corners[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        }
        AppendBox(corners, vertices, indices);
    }
}

}  // namespace

// center, size and rotation are used as given; the surface's own transform is not applied, so they
// must be in the same space as the transformed colliders. The box is added to the kept sources,
// and a second call with the same values adds it twice.
void NavMeshSurface::AddBox(Vector3 center, Vector3 size, Quaternion rotation) {
    const Vector3 h = size * 0.5f;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = center + rotation * Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    AppendBox(corners, vertices_, indices_);
}

// Checks the whole input before storing any of it, so a rejected call leaves the earlier sources
// unchanged. The winding is kept as passed: the walkable side is where cross(b - a, c - a) points.
void NavMeshSurface::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    const int base = static_cast<int>(vertices_.size());
    const int n = static_cast<int>(vertices.size());
    if (indices.size() % 3 != 0) {
        Debug::LogError(Str("NavMeshSurface on '", gameObject()->name(), "': ", indices.size(),
                            " triangle indices are not whole triangles; skipped"));
        return;
    }
    for (int i : indices) {
        if (i < 0 || i >= n) {
            Debug::LogError(Str("NavMeshSurface on '", gameObject()->name(), "': triangle index ", i,
                                " is outside the ", n, " vertices; skipped"));
            return;
        }
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Shifts the caller's indices past the vertices stored before this call: with 8 already there,
    // index 2 becomes 10.
    for (int i : indices) indices_.push_back(base + i);
}

void NavMeshSurface::ClearSources() {
    vertices_.clear();
    indices_.clear();
}

// Appends to the output lists without clearing them, so the geometry of several surfaces can be
// joined in one pair of lists.
void NavMeshSurface::CollectGeometry(std::vector<float>& vertices, std::vector<int>& triangles) const {
    // Works on copies, so collider triangles do not pile up in the kept sources from one bake to
    // the next.
    std::vector<Vector3> v = vertices_;
    std::vector<int> idx = indices_;
    if (collectColliders) {
        std::vector<Collider*> colliders;
        if (collectAll) {
            if (Engine* e = Engine::current()) {
                // Objects in the don't-destroy scene are level geometry too; either scene may be
                // null.
                for (Scene* scene : {e->activeScene(), e->dontDestroyScene()}) {
                    if (!scene) continue;
                    for (const auto& go : scene->objects())
                        if (go->activeInHierarchy()) go->GetComponents(colliders);
                }
            }
        } else {
            // Without collectAll, only colliders on this object and below it count.
            gameObject()->GetComponentsInChildren(colliders);
        }
        for (const Collider* c : colliders) {
            // Only the level's static geometry: moving bodies and triggers do not shape the mesh.
            if (!c->enabled() || c->isTrigger() || c->IsDestroying() || c->gameObject()->GetComponentInParent<Rigidbody>()) continue;
            // Masking with 31 keeps the shift within 32 bits. Layer 8 tests bit 256 of layerMask.
            if (!(layerMask & (1u << (c->gameObject()->layer() & 31)))) continue;
            AppendCollider(*c, v, idx);
        }
    }
    // The output holds three floats per vertex, so 12 floats mean 4 vertices and index 2 is
    // written as 6. It has to be read before the new vertices go in.
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& p : v) {
        vertices.push_back(p.x);
        vertices.push_back(p.y);
        vertices.push_back(p.z);
    }
    for (int i : idx) triangles.push_back(base + i);
}

// Looks the system up again in case none existed when the surface was enabled. An inactive surface
// bakes nothing; otherwise the result is that of BakeSurfaces.
bool NavMeshSurface::BuildNavMesh() {
    if (!system_) system_ = NavigationSystem::Find();
    if (!system_) {
        Debug::LogError(Str("NavMeshSurface on '", gameObject()->name(), "': no navigation system in this run"));
        return false;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Str("NavMeshSurface on '", gameObject()->name(), "': not active; nothing baked"));
        return false;
    }
    return system_->BakeSurfaces();
}

}  // namespace heft
