#pragma once
// Announces on the bus that a sound was made.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class NoiceManager final : public Behaviour {
public:
    static SessionStatic<Ref<NoiceManager>> instance;
    static void NoiceMade();
    void Awake() override { instance = this; }
};

}  // namespace heft
