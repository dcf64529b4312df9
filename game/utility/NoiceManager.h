#pragma once
// Announces on the bus that a sound was made.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

class NoiceManager final : public Behaviour {
public:
    static Ref<NoiceManager> instance;
    static void NoiceMade();
    void Awake() override { instance = this; }
};

}  // namespace heft
