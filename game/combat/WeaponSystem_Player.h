#pragma once
// The player's weapon holder: equips the level's weapon on the hands, and while the attack
// animation is in its hit window, hits every enemy in the attack range.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;
class GameObject;
class Player;
class WeaponSystem_Collider;
class WeaponSystem_Weapon;

class WeaponSystem_Player final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Player>& t);

    static constexpr float ClearInterval = 0.1f;  // seconds between clean-ups of the range list

    Ref<Player> player;
    Ref<WeaponSystem_Collider> myCollider;
    bool forceWeapon = false;
    WeaponSystem_Weapon* weapon = nullptr;
    Ref<Transform> EquipLeft;
    Ref<Transform> EquipRight;

    void SetWeapon(WeaponSystem_Weapon* w);
    void EquipWeapon();
    void OnAttackEvents(const std::string& name);
    void CheckStarted() { checkAttack = true; }
    void CheckFinished() { checkAttack = false; }
    void EnemyInRange(Enemy* enemy);
    void EnemyOutOfRange(Enemy* enemy);
    void ClearEnemies();
    void TurnOff();

    bool IsChecking() const { return checkAttack; }
    const std::vector<Ref<Enemy>>& Enemies() const { return EnemiesInRange; }

    void Start() override;
    void Update() override;

private:
    void SetAttacking(bool on);
    Ref<GameObject> EquippedLeft;
    Ref<GameObject> EquippedRight;
    bool checkAttack = false;
    float clearTimer = 0.0f;
    std::vector<Ref<Enemy>> EnemiesInRange;
};

}  // namespace heft
