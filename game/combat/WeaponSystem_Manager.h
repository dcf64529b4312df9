#pragma once
// The weapon catalogue of a level scene and the progression over levels: which weapon is
// active, how many level starts it still serves, which one the next pickup offers. The
// counters are stored settings; the switches are remote values.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class WeaponSystem_Weapon;

class WeaponSystem_Manager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Manager>& t);
    static SessionStatic<Ref<WeaponSystem_Manager>> instance;

    std::vector<WeaponSystem_Weapon*> weapons;
    WeaponSystem_Weapon* emptyWeapon = nullptr;
    bool HasWeapon = false;  // a real weapon was equipped in this scene

    // Remote values.
    static bool Enabled();
    static int StartLevel();
    static int TotalLevelsPerWeapon();
    // Stored settings; writes wrap (index) and clamp (count).
    int SelectedWeapon() const;
    void SetSelectedWeapon(int value);
    static int CurrentLevelsPerWeapon();
    static void SetCurrentLevelsPerWeapon(int value);

    // Without a manager in the scene these give none and change nothing.
    static WeaponSystem_Weapon* GetActiveWeapon();
    static WeaponSystem_Weapon* GetCurrentWeapon();
    static void WeaponUsed();
    static void ActivateWeapon(WeaponSystem_Weapon* weapon);
    static void AdvanceWeapon();
    static bool ShouldShowPrefab();

    void Awake() override;
    void OnDestroy() override;

private:
    WeaponSystem_Weapon* At(int index) const;
};

}  // namespace heft
