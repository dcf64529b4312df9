#pragma once
// Weapon pickups shown and weapons taken, with the running count of activations.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

struct WeaponSystem_Msg_Spawned;
struct WeaponSystem_Msg_Activated;

class WeaponSystem_Events final : public Behaviour {
public:
    static SessionStatic<bool> initialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnSpawned(WeaponSystem_Msg_Spawned& m);
    void OnActivated(WeaponSystem_Msg_Activated& m);
};

}  // namespace heft
