/*
 * Poses a ragdoll like the live body and throws it with an impulse. Call ShadowPlayer before
 * PushPlayer, so the bodies start from the current pose when the physics world is synchronised.
 */
#include "game/player/PlayerRagdol.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace heft {

void PlayerRagdol::Reflect(TypeBuilder<PlayerRagdol>& t) {
    t.Base<Behaviour>()
        .Field("player", &PlayerRagdol::player)
        .Field("rigidbodies", &PlayerRagdol::rigidbodies)
        .Field("bodyParts", &PlayerRagdol::bodyParts)
        .Field("originalMesh", &PlayerRagdol::originalMesh)
        .Field("shadowMesh", &PlayerRagdol::shadowMesh)
        .Method("ShadowPlayer", &PlayerRagdol::ShadowPlayer);
}

void PlayerRagdol::ShadowPlayer() {
    for (const BodyParts& part : bodyParts) {
        Transform* from = part.originalPart.Get();
        Transform* to = part.shadow.Get();
        // A pair with either end unset is skipped; the rest are still copied.
        if (!from || !to) continue;
        to->SetLocalPosition(from->localPosition());
        to->SetLocalRotation(from->localRotation());
    }
    SkinnedMeshRenderer* body = originalMesh.Get();
    SkinnedMeshRenderer* copy = shadowMesh.Get();
    if (body && copy && body->sharedMesh()) {
        const int shapes = body->sharedMesh()->blendShapeCount();
        // Weights are matched by index, so both meshes need the same blend shapes in the same
        // order.
        for (int i = 0; i < shapes; ++i) copy->SetBlendShapeWeight(i, body->GetBlendShapeWeight(i));
    }
}

void PlayerRagdol::PushPlayer(Vector3 direction, bool clearY, float force) {
    if (clearY) direction.y = 0.0f;
    // A near-zero direction becomes zero, so the bodies are stopped but not thrown. With clearY,
    // (3, 4, 0) becomes (1, 0, 0).
    direction = direction.magnitude() < 0.00001f ? Vector3{} : direction.normalized();
    // The ragdoll was usually just shown: its bodies enter the world here, so the
    // impulse is not lost to a body that does not exist yet.
    Physics::SyncTransforms();
    for (const Ref<Rigidbody>& ref : rigidbodies) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        // Old motion is cleared first, so the throw depends only on this impulse and each body's
        // mass.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->AddForce(direction * force, ForceMode::Impulse);
    }
}

}  // namespace heft
