#pragma once
// Workers that act on one of their sequence's targets. The targets are not checked by
// the sequence: a worker finds its target missing and calls Fail.
#include "engine/core/Ref.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class Material;
class Renderer;
class Rigidbody;
class Transform;

class M_TransformBase : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_TransformBase>& t);
    Transform* transformToManipulate() const;
};

class M_RendererBase : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RendererBase>& t);

    bool SingleMat = true;
    int MaterialIndex = 0;

    Renderer* renderer() const;
    // The renderer's own material (or its entry MaterialIndex), taken on first use and
    // kept for the worker's lifetime; null when there is none.
    Material* material();
    Material* GetMaterial();

private:
    Material* material_ = nullptr;
    Ref<Renderer> materialOwner_;  // the cache answers only while its renderer lives
};

class M_RigidBodyBase : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RigidBodyBase>& t);
    Rigidbody* rigidbody() const;
    void OnReset() override;
};

}  // namespace heft
