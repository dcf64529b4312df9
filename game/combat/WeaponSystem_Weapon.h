#pragma once
// A weapon of the catalogue (a content asset): its name for messages and analytics, the
// models on the pickup and on the hands, the attack animation it uses and how it shows in
// the pop-up. Kinds differ in what a hit does to an enemy.
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;
class Player;
class Prefab;
class Sprite;

class WeaponSystem_Weapon : public Asset {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Weapon>& t);

    std::string WeaponName;
    Prefab* WeaponPrefab = nullptr;
    Prefab* LeftHand = nullptr;  // may be empty placeholders, never missing
    Prefab* RightHand = nullptr;
    int AnimatorAttackType = 0;
    AssetRef<Sprite> weaponImage;
    std::string Title;

    virtual void OnHitEnemy(Player* player, Enemy* enemy) = 0;
};

}  // namespace heft
