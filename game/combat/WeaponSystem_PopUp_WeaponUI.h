#pragma once
// One offer slot on the weapon pop-up: the weapon's picture, title and shown price, and
// which of the price, video and free views is up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/WeaponSystem_PopUp_Scenario_Price.h"

namespace heft {

class GameObject;
class Image;
class Text;

class WeaponSystem_PopUp_WeaponUI final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_PopUp_WeaponUI>& t);

    // Remote "Weapon_OriginalCoinPrice": the number shown on coin slots.
    static int WeaponPrice();

    Ref<Image> weaponImage;
    Ref<Text> weaponPrice;
    Ref<Text> weaponTitle;
    Ref<GameObject> PriceView;
    Ref<GameObject> RvView;
    Ref<GameObject> FreeView;

    const WeaponSystem_PopUp_Scenario_Price& Scenario() const { return myScenario; }

    void SetScenario(const WeaponSystem_PopUp_Scenario_Price& price);
    void SetView(bool free, bool rv);
    void BuyWithCoins();
    void FreeGet();
    void BuyWithRv();

private:
    WeaponSystem_PopUp_Scenario_Price myScenario;
};

}  // namespace heft
