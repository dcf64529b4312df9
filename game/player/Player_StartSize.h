#pragma once
// Sets the player's size when the level starts, one frame late so that the
// slider and its listeners have started first.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class Player_StartSize final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_StartSize>& t);

    float size = 0.5f;

    void Start() override;
    void Apply();
};

}  // namespace heft
