#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace heft {

void NavMeshSurface::OnEnable() {
    if (!system_) system_ = NavigationSystem::Find();
    if (system_) system_->AddSurface(this);
}

void NavMeshSurface::OnDisable() {
    if (system_) system_->RemoveSurface(this);
}

void NavMeshSurface::AddBox(Vector3 center, Vector3 size, Quaternion rotation) {
    const Vector3 h = size * 0.5f;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        vertices_.push_back(center + rotation * local);
    }
    // Corner quads of the six faces; each triangle is turned to face outwards.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        Vector3 faceCenter{};
        for (int k : f) faceCenter += vertices_[base + k];
        faceCenter = faceCenter * 0.25f;
        const Vector3 outward = faceCenter - center;
        const int tris[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& t : tris) {
            const Vector3 a = vertices_[base + t[0]], b = vertices_[base + t[1]], c = vertices_[base + t[2]];
            // The walkable side is where cross(b - a, c - a) points (clockwise front faces).
            const bool flip = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f;
            indices_.push_back(base + t[0]);
            indices_.push_back(base + (flip ? t[2] : t[1]));
            indices_.push_back(base + (flip ? t[1] : t[2]));
        }
    }
}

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
    for (int i : indices) indices_.push_back(base + i);
}

void NavMeshSurface::ClearSources() {
    vertices_.clear();
    indices_.clear();
}

void NavMeshSurface::CollectGeometry(std::vector<float>& vertices, std::vector<int>& triangles) const {
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& v : vertices_) {
        vertices.push_back(v.x);
        vertices.push_back(v.y);
        vertices.push_back(v.z);
    }
    for (int i : indices_) triangles.push_back(base + i);
}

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
