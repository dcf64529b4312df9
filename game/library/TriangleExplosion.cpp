/*
 * Breaks a mesh into loose triangles that physics then scatters. SplitMesh starts the Split
 * coroutine, which creates a holder object, turns off the source's collider, builds the pieces
 * under the holder and hides the source's renderer. holder_ is tested again after the possible
 * one-frame wait, before the raw holder pointer is used.
 */
#include "game/library/TriangleExplosion.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace heft {

void TriangleExplosion::Reflect(TypeBuilder<TriangleExplosion>& t) {
    t.Base<Behaviour>().Method("SplitMesh", &TriangleExplosion::SplitMesh);
}

// Returns long before the split ends: the coroutine waits a second after hiding the object.
void TriangleExplosion::SplitMesh(bool destroy) { StartCoroutine(Split(destroy)); }

GameObject* TriangleExplosion::pieces() const { return holder_.Get(); }

Coroutine TriangleExplosion::Split(bool destroy) {
    GameObject* holder = GameObject::Create(gameObject()->name() + " Pieces");
    holder->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    holder_ = holder;
    MeshFilter* filter = GetComponent<MeshFilter>();
    SkinnedMeshRenderer* skinned = GetComponent<SkinnedMeshRenderer>();
    // Only an object with both components goes on at once; any other lets a frame pass, so its
    // holder exists before the pieces do.
    if (!filter || !skinned) co_await NextFrame();

    if (Collider* c = GetComponent<Collider>()) c->SetEnabled(false);
    Renderer* renderer = skinned ? static_cast<Renderer*>(skinned) : GetComponent<MeshRenderer>();
    // The filter's mesh wins over the skinned one, though the renderer above is chosen the other
    // way round. A skinned mesh is read from its shared vertices, not its animated pose.
    Mesh* mesh = filter ? filter->sharedMesh() : (skinned ? skinned->sharedMesh() : nullptr);
    if (mesh && holder_) {
        const RendererMaterials noMaterials;
        const RendererMaterials& materials = renderer ? renderer->sharedMaterials() : noMaterials;
        const size_t count = mesh->vertices.size();
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const std::vector<uint32_t>& tris = mesh->GetTriangles(s);
            // Six indices are two triangles, of which the first is used: 12 indices give i = 0 and
            // 6, named "Triangle 0" and "Triangle 2". The bound i + 2 drops an incomplete last
            // triangle.
            for (size_t i = 0; i + 2 < tris.size(); i += 6) {
                auto piece = std::make_unique<Mesh>();
                bool inRange = true;
                for (size_t k = 0; k < 3; ++k) {
                    const uint32_t index = tris[i + k];
                    if (index >= count) {
                        inRange = false;  // a broken index list: skip the triangle
                        break;
                    }
                    piece->vertices.push_back(mesh->vertices[index]);
                    piece->normals.push_back(index < mesh->normals.size() ? mesh->normals[index] : Vector3::up());
                    piece->uv.push_back(index < mesh->uv.size() ? mesh->uv[index] : Vector2());
                }
                if (!inRange) continue;
                // The second triple reverses the winding, so the triangle is not culled from
                // behind.
                piece->SetTriangles({0, 1, 2, 2, 1, 0});
                piece->RecalculateBounds();
                const Bounds b = piece->bounds();
                GameObject* go = GameObject::Create("Triangle " + std::to_string(i / 3), holder->transform());
                go->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
                go->AddComponent<MeshFilter>()->SetOwnedMesh(std::move(piece));
                auto* r = go->AddComponent<MeshRenderer>();
                if (static_cast<size_t>(s) < materials.size()) r->SetSharedMaterials({materials[static_cast<size_t>(s)]});
                // The piece's own box (a flat triangle gets a thin one, never a zero one).
                auto* box = go->AddComponent<BoxCollider>();
                box->SetCenter(b.center);
                // Extents are half sizes: (0.5, 0.5, 0) becomes a box of (1, 1, 0.01).
                box->SetSize(Vector3::Max(b.extents * 2.0f, Vector3(0.01f, 0.01f, 0.01f)));
                go->AddComponent<Rigidbody>();
                Object::Destroy(go, Random::Range(0.0f, 1.0f));
            }
        }
    }
    if (renderer) renderer->SetEnabled(false);
    // Set after the pieces are attached, so the parent's scale reaches them all through the
    // holder.
    if (Transform* parent = transform()->parent(); parent && holder_) holder->transform()->SetLocalScale(parent->localScale());
    co_await WaitForSeconds(1.0f);
    if (destroy) Object::Destroy(gameObject());
}

}  // namespace heft
