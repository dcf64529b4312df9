#pragma once
// Magnet pickups shown and magnets taken, with the running count of activations.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

struct PowerUps_Magnet_Msg_Spawned;
struct PowerUps_Magnet_Msg_Activated;

class PowerUps_Magnet_Events final : public Behaviour {
public:
    static SessionStatic<bool> initialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnSpawned(PowerUps_Magnet_Msg_Spawned& m);
    void OnActivated(PowerUps_Magnet_Msg_Activated& m);
};

}  // namespace heft
