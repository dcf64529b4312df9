#pragma once
// A zone that fixes the running movement state's speed while the player is inside;
// leaving resets whichever state runs then.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;

class Player_ChangeMinSpeed final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_ChangeMinSpeed>& t);

    float Speed = 0.0f;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace heft
