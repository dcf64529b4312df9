/*
 * Decides which weapon the player holds and for how long, from two stored integers: an index into
 * the catalogue and a count of remaining uses. ActivateWeapon fills the count and sets the index;
 * the holder's EquipWeapon calls back into WeaponUsed, which takes one use off and moves the index
 * on when none are left. The static calls that need the catalogue go through instance, so Awake
 * must have run before them.
 */
#include "game/combat/WeaponSystem_Manager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/combat/WeaponSystemMessages.h"
#include "game/combat/WeaponSystem_Player.h"
#include "game/combat/WeaponSystem_Weapon.h"
#include "game/core/GameManager.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"

namespace heft {

SessionStatic<Ref<WeaponSystem_Manager>> WeaponSystem_Manager::instance;

void WeaponSystem_Manager::Reflect(TypeBuilder<WeaponSystem_Manager>& t) {
    t.Base<Behaviour>().Field("weapons", &WeaponSystem_Manager::weapons).Field("emptyWeapon", &WeaponSystem_Manager::emptyWeapon);
}

void WeaponSystem_Manager::Awake() { instance = Ref<WeaponSystem_Manager>(this); }
void WeaponSystem_Manager::OnDestroy() {
    // Leaves the reference alone if another manager has registered since.
    if (instance.Get() == this) instance = Ref<WeaponSystem_Manager>();
}

bool WeaponSystem_Manager::Enabled() { return PavoRemoteValues::Get("Weapons_Enabled", true); }
int WeaponSystem_Manager::StartLevel() { return PavoRemoteValues::Get("Weapons_StartLevel", 5); }
int WeaponSystem_Manager::TotalLevelsPerWeapon() { return PavoRemoteValues::Get("WeaponSystem_LevelsPerWeapon", 2); }

int WeaponSystem_Manager::SelectedWeapon() const { return GamePrefs::GetInt("WeaponSystem_SelectedIndex", 0); }

void WeaponSystem_Manager::SetSelectedWeapon(int value) {
    const int n = static_cast<int>(weapons.size());
    // A single subtraction covers the step past the end: with 4 weapons, 4 becomes 0. A negative
    // value is stored unchanged, and At then falls back to the first weapon.
    if (n > 0 && value >= n) value -= n;
    GamePrefs::SetInt("WeaponSystem_SelectedIndex", value);
}

int WeaponSystem_Manager::CurrentLevelsPerWeapon() { return GamePrefs::GetInt("WeaponSystem_CurrentLevelsPerWeapon", 0); }

void WeaponSystem_Manager::SetCurrentLevelsPerWeapon(int value) {
    // std::clamp requires a lower bound no greater than the upper one, hence the inner max for a
    // negative remote value. With 2 levels per weapon, 5 is stored as 2 and -1 as 0.
    GamePrefs::SetInt("WeaponSystem_CurrentLevelsPerWeapon", std::clamp(value, 0, std::max(0, TotalLevelsPerWeapon())));
}

// A stored index outside the catalogue (a shorter catalogue in a newer build, a hand-edited
// store) gives the first weapon rather than reading past the end.
WeaponSystem_Weapon* WeaponSystem_Manager::At(int index) const {
    if (weapons.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(weapons.size())) {
        Debug::LogWarning("WeaponSystem_Manager: stored weapon index " + std::to_string(index) + " is outside the catalogue");
        index = 0;
    }
    return weapons[static_cast<size_t>(index)];
}

WeaponSystem_Weapon* WeaponSystem_Manager::GetActiveWeapon() {
    WeaponSystem_Manager* m = instance.Get();
    if (!m) return nullptr;
    // At a count of 0 no weapon is owned, though the index already names the next one.
    if (!Enabled() || CurrentLevelsPerWeapon() == 0) return m->emptyWeapon;
    return m->At(m->SelectedWeapon());
}

// Ignores the switch and the count, so it gives the selected weapon even while GetActiveWeapon
// gives the empty one.
WeaponSystem_Weapon* WeaponSystem_Manager::GetCurrentWeapon() {
    WeaponSystem_Manager* m = instance.Get();
    return m ? m->At(m->SelectedWeapon()) : nullptr;
}

void WeaponSystem_Manager::WeaponUsed() {
    WeaponSystem_Manager* m = instance.Get();
    if (!m || GetActiveWeapon() == m->emptyWeapon) return;
    m->HasWeapon = true;
    SetCurrentLevelsPerWeapon(CurrentLevelsPerWeapon() - 1);
    // With 2 levels per weapon, equipping on pickup leaves 1, and the next level's start leaves 0
    // and advances the index. The holder keeps its own pointer, so the old weapon still serves
    // that level.
    if (CurrentLevelsPerWeapon() <= 0) m->SetSelectedWeapon(m->SelectedWeapon() + 1);
}

void WeaponSystem_Manager::ActivateWeapon(WeaponSystem_Weapon* weapon) {
    WeaponSystem_Manager* m = instance.Get();
    if (!m || !weapon) return;
    auto it = std::find(m->weapons.begin(), m->weapons.end(), weapon);
    if (it == m->weapons.end()) {
        // Every weapon a level forces must be in the catalogue: without an index the
        // progression cannot count it.
        Debug::LogError("WeaponSystem_Manager: weapon '" + weapon->WeaponName + "' is not in the catalogue");
        return;
    }
    // Count and index must be stored before EquipWeapon, whose WeaponUsed reads both: at a count
    // of 0 it would see the empty weapon as active and count nothing.
    SetCurrentLevelsPerWeapon(TotalLevelsPerWeapon());
    m->SetSelectedWeapon(static_cast<int>(it - m->weapons.begin()));
    if (Player* p = Player::instance.Get())
        if (auto* holder = dynamic_cast<WeaponSystem_Player*>(p->weapon.Get())) {
            // A holder with forceWeapon set returns from Start without equipping and relies on
            // this call.
            holder->weapon = weapon;
            holder->EquipWeapon();
        }
    Msg::Queue<WeaponSystem_Msg_Activated>(weapon->WeaponName);
}

void WeaponSystem_Manager::AdvanceWeapon() {
    if (WeaponSystem_Manager* m = instance.Get()) m->SetSelectedWeapon(m->SelectedWeapon() + 1);
}

bool WeaponSystem_Manager::ShouldShowPrefab() {
    WeaponSystem_Manager* m = instance.Get();
    // HasWeapon matters on a weapon's last level: the count is already 0 there, but the player
    // still holds the weapon, so no pickup is due.
    return m && Enabled() && CurrentLevelsPerWeapon() <= 0 && GameManager::CurrentLevel() >= StartLevel() && !m->HasWeapon;
}

}  // namespace heft
