#pragma once
// Speed upgrades bought, with how they were paid and the running count of upgrades.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

struct Upgrades_Speed_Msg;

class Upgrades_Events final : public Behaviour {
public:
    static SessionStatic<bool> isInitialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnSpeedUpgrade(Upgrades_Speed_Msg& m);
};

}  // namespace heft
