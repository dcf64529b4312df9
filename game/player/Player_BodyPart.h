#pragma once
// On a ragdoll bone: re-anchors its joint to the connected body from the pose it starts
// in and turns on projection, so limbs neither drift nor stretch when thrown.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class CharacterJoint;

class Player_BodyPart final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_BodyPart>& t);

    Ref<CharacterJoint> joint;

    void Start() override;
};

}  // namespace heft
