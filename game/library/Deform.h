#pragma once
// Dents its mesh where hard enough collisions touch it: vertices near each contact point
// move in, never further than maxDeform from where they started. The object works on its
// own copy of the mesh, so other users of the mesh asset keep their shape.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class MeshFilter;
class MeshCollider;
class Rigidbody;

class Deform final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Deform>& t);

    float deformRadius = 0.2f;
    float maxDeform = 0.1f;
    float damageFalloff = 1.0f;
    float damageMultiplier = 1.0f;
    float minDamage = 1.0f;
    std::vector<AudioClip*> collisionSounds;

    // Dents at these points (in the object's local space); what a collision does.
    void DentAt(const std::vector<Vector3>& localPoints);
    const std::vector<Vector3>& currentVertices() const { return vertices_; }

    void Start() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    Ref<MeshFilter> filter_;
    Ref<Rigidbody> body_;
    Ref<MeshCollider> meshCollider_;
    std::vector<Vector3> startVertices_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> points_;  // reused by each collision
};

}  // namespace heft
