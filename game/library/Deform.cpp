/*
 * Dents an object's mesh where it is hit. Start gives the object its own mesh and keeps two vertex
 * arrays: `startVertices_`, the undented shape, and `vertices_`, the current one. A collision that
 * is hard enough plays a sound, turns its contact points into local space and passes them to
 * DentAt, which moves nearby vertices and then updates the drawn mesh and the mesh collider
 * together.
 */
#include "game/library/Deform.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace heft {

void Deform::Reflect(TypeBuilder<Deform>& t) {
    t.Base<Behaviour>()
        .Field("deformRadius", &Deform::deformRadius)
        .Field("maxDeform", &Deform::maxDeform)
        .Field("damageFalloff", &Deform::damageFalloff)
        .Field("damageMultiplier", &Deform::damageMultiplier)
        .Field("minDamage", &Deform::minDamage)
        .Field("collisionSounds", &Deform::collisionSounds);
}

void Deform::Start() {
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = f;
    body_ = GetComponent<Rigidbody>();
    meshCollider_ = GetComponent<MeshCollider>();
    Mesh* shared = f ? f->sharedMesh() : nullptr;
    // With no mesh to copy, the vertex arrays stay empty.
    if (!shared) return;
    // Our own copy: denting the shared asset would dent every object drawn with it.
    auto own = std::make_unique<Mesh>();
    own->vertices = shared->vertices;
    own->normals = shared->normals;
    own->uv = shared->uv;
    own->colors = shared->colors;
    own->SetSubMeshCount(shared->subMeshCount());
    for (int s = 0; s < shared->subMeshCount(); ++s) own->SetTriangles(shared->GetTriangles(s), s);
    // Comes after the vertices are copied, since the bounds are computed from them.
    own->RecalculateBounds();
    startVertices_ = shared->vertices;
    vertices_ = shared->vertices;
    // The filter takes ownership here, so `own` is empty afterwards and DentAt reaches the mesh
    // through the filter.
    f->SetOwnedMesh(std::move(own));
}

void Deform::OnCollisionEnter(Collision& collision) {
    // A hit at or below the threshold makes neither a sound nor a dent.
    if (collision.impulse().magnitude() <= minDamage) return;
    if (!collisionSounds.empty()) {
        AudioClip* clip = collisionSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(collisionSounds.size())))];
        if (clip) AudioSource::PlayClipAtPoint(clip, transform()->position(), 0.5f);
    }
    points_.clear();
    // Contacts come in world space and vertices are stored in local space, so the points are
    // converted before distances are measured.
    for (const ContactPoint& c : collision.contacts()) points_.push_back(transform()->InverseTransformPoint(c.point));
    DentAt(points_);
}

void Deform::DentAt(const std::vector<Vector3>& localPoints) {
    MeshFilter* f = filter_.Get();
    Mesh* mesh = f ? f->sharedMesh() : nullptr;
    // `vertices_` and `startVertices_` are matched to the mesh by index; a mesh with another
    // vertex count no longer fits them and is left alone.
    if (!mesh || vertices_.size() != mesh->vertices.size()) return;
    for (const Vector3& p : localPoints) {
        for (size_t i = 0; i < vertices_.size(); ++i) {
            Vector3& v = vertices_[i];
            const float distance = (v - p).magnitude();
            // A vertex already maxDeform away from its starting place is not moved again. The
            // radius test also protects the division below: with a radius of 0 each vertex is
            // skipped here.
            if (distance >= deformRadius || (startVertices_[i] - v).magnitude() >= maxDeform) continue;
            // With a radius of 0.5, a damageFalloff of 1 and a distance of 0.125, the factor is 1
            // - 0.25 = 0.75. A damageFalloff of 0 gives 1 throughout the radius.
            const float falloff = 1.0f - (distance / deformRadius) * damageFalloff;
            v.x -= std::clamp(p.x * falloff, 0.0f, maxDeform) * damageMultiplier;
            v.y -= std::clamp(p.y * falloff, 0.0f, maxDeform) * damageMultiplier;
            v.z -= std::clamp(p.z * falloff, 0.0f, maxDeform) * damageMultiplier;
        }
    }
    mesh->vertices = vertices_;
    mesh->MarkModified();
    if (MeshCollider* mc = meshCollider_.Get()) {
        std::vector<int> tris;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const std::vector<uint32_t>& part = mesh->GetTriangles(s);
            // The submeshes index the same vertex array, so their triangles can be joined without
            // shifting the indices.
            tris.insert(tris.end(), part.begin(), part.end());
        }
        mc->SetMesh(vertices_, std::move(tris));
    }
}

}  // namespace heft
