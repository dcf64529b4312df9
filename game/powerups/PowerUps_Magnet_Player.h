#pragma once
// The magnet the player carries: an object at the scene root that follows the player and
// carries the catching zone (a trigger tagged "Player_Magnet"), with the visible magnet of
// the player's model; both are on only while the power-up is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/IPlayerMagnet.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
struct PowerUps_Magnet_Msg_Activated;

class PowerUps_Magnet_Player final : public Behaviour, public IPlayerMagnet {
public:
    static void Reflect(TypeBuilder<PowerUps_Magnet_Player>& t);

    void Initialize(GameObject* magnet) override;
    GameObject* Manget() const { return manget_.Get(); }

    void Update() override;

private:
    void OnActivated(PowerUps_Magnet_Msg_Activated& m);
    Ref<GameObject> manget_;
    bool listening_ = false;
};

}  // namespace heft
