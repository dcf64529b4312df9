#pragma once
// Marks the ragdoll root: registers it with the current player and hides it until the
// player needs the ragdoll.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class Player_SetAsRagdolTransform final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_SetAsRagdolTransform>& t);
    void Start() override;
};

}  // namespace heft
