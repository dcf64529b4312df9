/*
 * Fills one offer slot and passes its button presses on. SetScenario copies the price into
 * myScenario and updates the views; the three buy methods later send that copy to the current
 * WeaponSystem_PopUp_View, which does the charging and granting. Without a live view a press does
 * nothing.
 */
#include "game/combat/WeaponSystem_PopUp_WeaponUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/combat/WeaponSystem_PopUp_View.h"
#include "game/combat/WeaponSystem_Weapon.h"

namespace heft {

void WeaponSystem_PopUp_WeaponUI::Reflect(TypeBuilder<WeaponSystem_PopUp_WeaponUI>& t) {
    t.Base<Behaviour>()
        .Field("weaponImage", &WeaponSystem_PopUp_WeaponUI::weaponImage)
        .Field("weaponPrice", &WeaponSystem_PopUp_WeaponUI::weaponPrice)
        .Field("weaponTitle", &WeaponSystem_PopUp_WeaponUI::weaponTitle)
        .Field("PriceView", &WeaponSystem_PopUp_WeaponUI::PriceView)
        .Field("RvView", &WeaponSystem_PopUp_WeaponUI::RvView)
        .Field("FreeView", &WeaponSystem_PopUp_WeaponUI::FreeView)
        .Field("myScenario", &WeaponSystem_PopUp_WeaponUI::myScenario)
        .Method("BuyWithCoins", &WeaponSystem_PopUp_WeaponUI::BuyWithCoins)
        .Method("FreeGet", &WeaponSystem_PopUp_WeaponUI::FreeGet)
        .Method("BuyWithRv", &WeaponSystem_PopUp_WeaponUI::BuyWithRv);
}

int WeaponSystem_PopUp_WeaponUI::WeaponPrice() { return PavoRemoteValues::Get("Weapon_OriginalCoinPrice", 100); }

void WeaponSystem_PopUp_WeaponUI::SetScenario(const WeaponSystem_PopUp_Scenario_Price& price) {
    myScenario = price;
    SetView(price.Free, price.Rv);
    // An offer without a weapon leaves the picture and title as they were; the price text below is
    // set for every offer, free and video ones too.
    if (WeaponSystem_Weapon* w = price.weapon) {
        if (Image* i = weaponImage.Get()) i->SetSprite(w->weaponImage.Get());
        if (Text* t = weaponTitle.Get()) t->SetText(w->Title);
    }
    if (Text* t = weaponPrice.Get()) t->SetText(std::to_string(WeaponPrice()));
}

void WeaponSystem_PopUp_WeaponUI::SetView(bool free, bool rv) {
    // The price view is up only when both flags are false: free false with rv true shows the video
    // view alone, and both true shows the video and free views together.
    if (GameObject* g = PriceView.Get()) g->SetActive(!free && !rv);
    if (GameObject* g = RvView.Get()) g->SetActive(rv);
    if (GameObject* g = FreeView.Get()) g->SetActive(free);
}

void WeaponSystem_PopUp_WeaponUI::BuyWithCoins() {
    if (WeaponSystem_PopUp_View* v = WeaponSystem_PopUp_View::instance.Get()) v->OnBuyWithCoin(myScenario);
}
void WeaponSystem_PopUp_WeaponUI::FreeGet() {
    if (WeaponSystem_PopUp_View* v = WeaponSystem_PopUp_View::instance.Get()) v->OnBuyWithFree(myScenario);
}
void WeaponSystem_PopUp_WeaponUI::BuyWithRv() {
    if (WeaponSystem_PopUp_View* v = WeaponSystem_PopUp_View::instance.Get()) v->OnBuyWithRv(myScenario);
}

}  // namespace heft
