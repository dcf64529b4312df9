/*
 * Turns two remote flags into three SetActive calls whose conditions exclude one another, so no
 * two views are switched on together. Both flags default to true, which gives the pop-up.
 */
#include "game/combat/WeaponSystem_CoinOrRv.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/PavoRemoteValues.h"

namespace heft {

void WeaponSystem_CoinOrRv::Reflect(TypeBuilder<WeaponSystem_CoinOrRv>& t) {
    t.Base<Behaviour>()
        .Field("CoinsView", &WeaponSystem_CoinOrRv::CoinsView)
        .Field("RvView", &WeaponSystem_CoinOrRv::RvView)
        .Field("PopUpView", &WeaponSystem_CoinOrRv::PopUpView);
}

bool WeaponSystem_CoinOrRv::UsePopUp() { return PavoRemoteValues::Get("WeaponSystem_UsePopUp", true); }
bool WeaponSystem_CoinOrRv::UseCoins() { return PavoRemoteValues::Get("WeaponSystem_UseCoins", true); }

// The pop-up outranks the coin flag: (true, true) shows the pop-up alone, (false, true) the coins
// and (false, false) the video.
void WeaponSystem_CoinOrRv::TurnOn(bool popUp, bool coins) {
    if (GameObject* g = PopUpView.Get()) g->SetActive(popUp);
    if (GameObject* g = CoinsView.Get()) g->SetActive(coins && !popUp);
    if (GameObject* g = RvView.Get()) g->SetActive(!coins && !popUp);
}

}  // namespace heft
