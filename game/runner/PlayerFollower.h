#pragma once
// Copies another object's world pose after every frame update.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class PlayerFollower final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerFollower>& t);
    Ref<Transform> target;
    void LateUpdate() override;
};

}  // namespace heft
