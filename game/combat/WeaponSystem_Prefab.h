#pragma once
// The weapon pickup on the track. It shows only when the progression asks for one; taking
// it (through its collectible item) equips the offered weapon, or opens the weapon pop-up
// when the remote switch says so. A pickup left untaken moves the catalogue on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class CollectibleItem;
class WeaponSystem_Weapon;
struct Game_GameEnded;

class WeaponSystem_Prefab final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Prefab>& t);

    // Remote "WeaponSystem_UsePopUp".
    static bool UsePopUp();

    WeaponSystem_Weapon* myWeapon = nullptr;
    Ref<CollectibleItem> collectibleItem;

    bool DidTake() const { return didTake; }

    void Start() override;
    void OnRvWatched();
    void OpenPopUp();

private:
    void ReportWeapon();
    void GiveWeapon();
    void OnGameEnded(Game_GameEnded& m);
    bool didTake = false;
};

}  // namespace heft
