/*
 * Gives workers access to the transform, renderer or rigidbody chosen on their sequence, and
 * reflects the timed worker bases. Targets are read through settings on each call, so a target
 * changed on the sequence is seen at the next call. The material is the exception, because it is
 * cached. A null result means the sequence or its target is missing, and callers must check for
 * it.
 */
#include "game/manipulators/M_TargetBases.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/M_LTTimedEvent.h"
#include "game/manipulators/ManipulatorTimedWorker.h"

namespace heft {

void ManipulatorTimedWorker::Reflect(TypeBuilder<ManipulatorTimedWorker>& t) {
    t.Base<ManipulatorWorker>().Field("At", &ManipulatorTimedWorker::At);
}

void M_LTTimedEvent::Reflect(TypeBuilder<M_LTTimedEvent>& t) {
    t.Base<ManipulatorWorker>().Field("AtTime", &M_LTTimedEvent::AtTime).Field("MoreThanOnce", &M_LTTimedEvent::MoreThanOnce);
}

void M_TransformBase::Reflect(TypeBuilder<M_TransformBase>& t) { t.Base<ManipulatorWorker>(); }

Transform* M_TransformBase::transformToManipulate() const {
    const Manipulator* m = settings.Get();
    return m ? m->TransformToManipulate.Get() : nullptr;
}

void M_RendererBase::Reflect(TypeBuilder<M_RendererBase>& t) {
    t.Base<ManipulatorWorker>().Field("SingleMat", &M_RendererBase::SingleMat).Field("MaterialIndex", &M_RendererBase::MaterialIndex);
}

Renderer* M_RendererBase::renderer() const {
    const Manipulator* m = settings.Get();
    return m ? m->RendererToManipulate.Get() : nullptr;
}

Material* M_RendererBase::material() {
    // A null result is not kept, so a later call tries again. Once a material is found, changes to
    // SingleMat or MaterialIndex have no effect while the renderer it came from lives; when that
    // renderer is gone, the material is looked up anew.
    if (!material_ || !materialOwner_) {
        material_ = GetMaterial();
        materialOwner_ = material_ ? renderer() : nullptr;
    }
    return material_;
}

Material* M_RendererBase::GetMaterial() {
    Renderer* r = renderer();
    if (!r) return nullptr;
    if (SingleMat) return r->material();
    const RendererMaterials& list = r->materials();
    // With two materials, indices 0 and 1 are valid, while -1 and 2 give null.
    if (MaterialIndex < 0 || size_t(MaterialIndex) >= list.size()) return nullptr;
    return list[size_t(MaterialIndex)];
}

void M_RigidBodyBase::Reflect(TypeBuilder<M_RigidBodyBase>& t) { t.Base<ManipulatorWorker>(); }

Rigidbody* M_RigidBodyBase::rigidbody() const {
    const Manipulator* m = settings.Get();
    return m ? m->RigidbodyToManipulate.Get() : nullptr;
}

// Reached from Manipulator::OnReset after the transform is put back, so the body does not carry
// its old velocity away from the restored place.
void M_RigidBodyBase::OnReset() {
    if (Rigidbody* rb = rigidbody()) rb->SetVelocity(Vector3::zero());
    else Fail("OnReset", "no rigidbody to manipulate");
}

}  // namespace heft
