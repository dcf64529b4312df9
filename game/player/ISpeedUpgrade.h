#pragma once
// The one place the run reads the shop's speed bonus. The speed upgrade registers itself
// here when it exists; until then the bonus is 0.
#include "engine/core/SessionState.h"

namespace heft {

class ISpeedUpgrade {
public:
    virtual ~ISpeedUpgrade() = default;
    virtual float PlayerExtraSpeed() const = 0;

    // The registered upgrade (set in its Awake, cleared in its OnDestroy), or null.
    static SessionStatic<ISpeedUpgrade*> current;
    static float CurrentExtraSpeed() { return current ? current->PlayerExtraSpeed() : 0.0f; }
};

}  // namespace heft
