#pragma once
// Picks which of three designer views a weapon offer shows: the pop-up, the coin price or
// the video, by the remote switches.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

class WeaponSystem_CoinOrRv final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_CoinOrRv>& t);

    Ref<GameObject> CoinsView;
    Ref<GameObject> RvView;
    Ref<GameObject> PopUpView;

    static bool UsePopUp();
    static bool UseCoins();

    void Start() override { TurnOn(UsePopUp(), UseCoins()); }
    void TurnOn(bool popUp, bool coins);
};

}  // namespace heft
