#pragma once
// Collider workers.
#include "engine/core/Ref.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class Collider;

// At Play: the collider's trigger flag = Value.
class M_ColliderSetTriggerOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ColliderSetTriggerOnPlay>& t);
    M_DataBool Value{"Value"};
    Ref<heft::Collider> Collider;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&Value}; }
};

}  // namespace heft
