/*
 * Sets up the weapon pickup and hands its weapon to WeaponSystem_Manager once it is taken. Start
 * asks the manager whether to show and which weapon to offer, then ties the collectible item to
 * either OpenPopUp or OnRvWatched. Both ways end in GiveWeapon, the pop-up one after putting the
 * player's choice in myWeapon. didTake records the outcome that OnGameEnded reads.
 */
#include "game/combat/WeaponSystem_Prefab.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/combat/WeaponSystemMessages.h"
#include "game/combat/WeaponSystem_Manager.h"
#include "game/combat/WeaponSystem_PopUp_View.h"
#include "game/combat/WeaponSystem_Weapon.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/economy/CollectibleItem.h"

namespace heft {

void WeaponSystem_Prefab::Reflect(TypeBuilder<WeaponSystem_Prefab>& t) {
    t.Base<Behaviour>()
        .Field("myWeapon", &WeaponSystem_Prefab::myWeapon)
        .Field("collectibleItem", &WeaponSystem_Prefab::collectibleItem);
}

bool WeaponSystem_Prefab::UsePopUp() { return PavoRemoteValues::Get("WeaponSystem_UsePopUp", true); }

void WeaponSystem_Prefab::Start() {
    // A pickup that is not shown returns before the game-end listener is added, so it does not
    // advance the weapon.
    if (!WeaponSystem_Manager::ShouldShowPrefab()) {
        gameObject()->SetActive(false);
        return;
    }
    myWeapon = WeaponSystem_Manager::GetCurrentWeapon();
    if (CollectibleItem* item = collectibleItem.Get()) {
        Ref<WeaponSystem_Prefab> self(this);
        if (UsePopUp()) item->Initialize([self] { if (auto* p = self.Get()) p->OpenPopUp(); });
        else item->Initialize([self] { if (auto* p = self.Get()) p->OnRvWatched(); });
    } else {
        Debug::LogError("WeaponSystem_Prefab on '" + gameObject()->name() + "': no collectibleItem");
    }
    Msg::AddListener<Game_GameEnded>(this, &WeaponSystem_Prefab::OnGameEnded);
    if (myWeapon && myWeapon->WeaponPrefab) Instantiate(myWeapon->WeaponPrefab, transform());
    // Delays the report by one frame's length, so it is not queued from within Start.
    Invoke(&WeaponSystem_Prefab::ReportWeapon, Time::deltaTime());
}

void WeaponSystem_Prefab::ReportWeapon() {
    if (myWeapon) Msg::Queue<WeaponSystem_Msg_Spawned>(myWeapon->WeaponName);
}

void WeaponSystem_Prefab::OnRvWatched() {
    CheckPointManager::SendCheckpoint("Weapon_Activated");
    GiveWeapon();
}

void WeaponSystem_Prefab::GiveWeapon() {
    WeaponSystem_Manager::ActivateWeapon(myWeapon);
    // Without this, OnGameEnded would also advance the weapon as if the pickup had been left.
    didTake = true;
    gameObject()->SetActive(false);
}

void WeaponSystem_Prefab::OpenPopUp() {
    WeaponSystem_PopUp_View* view = WeaponSystem_PopUp_View::instance.Get();
    if (!view) {
        // A level without the pop-up still hands over the weapon on display.
        Debug::LogWarning("WeaponSystem_Prefab: no weapon pop-up in the scene; the weapon on display is given");
        OnRvWatched();
        return;
    }
    Ref<WeaponSystem_Prefab> self(this);
    // The weapon chosen in the pop-up replaces the one on display before OnRvWatched runs, since
    // GiveWeapon activates whatever myWeapon holds. Closing without a choice does not call this,
    // so didTake stays false.
    view->Initialize(
        [self](WeaponSystem_Weapon* w) {
            if (auto* p = self.Get()) {
                p->myWeapon = w;
                p->OnRvWatched();
            }
        },
        [] {});
}

void WeaponSystem_Prefab::OnGameEnded(Game_GameEnded&) {
    if (!didTake) WeaponSystem_Manager::AdvanceWeapon();
}

}  // namespace heft
