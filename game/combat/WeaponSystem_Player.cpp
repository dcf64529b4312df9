#include "game/combat/WeaponSystem_Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/combat/WeaponSystem_Collider.h"
#include "game/combat/WeaponSystem_Manager.h"
#include "game/combat/WeaponSystem_Weapon.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"

namespace heft {

void WeaponSystem_Player::Reflect(TypeBuilder<WeaponSystem_Player>& t) {
    t.Base<Behaviour>()
        .Field("player", &WeaponSystem_Player::player)
        .Field("myCollider", &WeaponSystem_Player::myCollider)
        .Field("forceWeapon", &WeaponSystem_Player::forceWeapon)
        .Field("weapon", &WeaponSystem_Player::weapon)
        .Field("EquipLeft", &WeaponSystem_Player::EquipLeft)
        .Field("EquipRight", &WeaponSystem_Player::EquipRight)
        .Method("CheckStarted", &WeaponSystem_Player::CheckStarted)
        .Method("CheckFinished", &WeaponSystem_Player::CheckFinished)
        .Method("TurnOff", &WeaponSystem_Player::TurnOff);
}

void WeaponSystem_Player::Start() {
    EnemiesInRange.reserve(16);  // a crowd walking into range grows no list in play
    if (forceWeapon) {
        WeaponSystem_Manager::ActivateWeapon(weapon);
        return;
    }
    weapon = WeaponSystem_Manager::GetActiveWeapon();
    EquipWeapon();
}

void WeaponSystem_Player::SetWeapon(WeaponSystem_Weapon* w) {
    weapon = w;
    EquipWeapon();
}

void WeaponSystem_Player::EquipWeapon() {
    WeaponSystem_Weapon* w = weapon;
    if (!w) return;  // no catalogue in this scene
    if (w->LeftHand && EquipLeft.Get()) EquippedLeft = Instantiate(w->LeftHand, EquipLeft.Get());
    if (w->RightHand && EquipRight.Get()) EquippedRight = Instantiate(w->RightHand, EquipRight.Get());
    Player* p = player.Get();
    if (PlayerAnimator* a = p ? p->animator.Get() : nullptr) {
        a->SetAttackType(w->AnimatorAttackType);
        a->SubscribeEvent(this, &WeaponSystem_Player::OnAttackEvents);
    }
    WeaponSystem_Manager::WeaponUsed();
}

void WeaponSystem_Player::OnAttackEvents(const std::string& name) {
    if (name == "Check_Started") CheckStarted();
    else if (name == "Check_Finished") CheckFinished();
}

void WeaponSystem_Player::SetAttacking(bool on) {
    Player* p = player.Get();
    if (PlayerAnimator* a = p ? p->animator.Get() : nullptr) a->Attack(on);
}

void WeaponSystem_Player::EnemyInRange(Enemy* enemy) {
    if (!enemy || enemy->IsDead()) return;
    for (const Ref<Enemy>& e : EnemiesInRange)
        if (e.Get() == enemy) return;
    EnemiesInRange.emplace_back(enemy);
    SetAttacking(true);
}

void WeaponSystem_Player::EnemyOutOfRange(Enemy* enemy) {
    for (auto it = EnemiesInRange.begin(); it != EnemiesInRange.end(); ++it)
        if (it->Get() == enemy) {
            EnemiesInRange.erase(it);
            // The last one gone (a killed enemy's collider switches off and leaves too): stop
            // the attack, so the next enemy starts it afresh with a new hit window. Left on,
            // the attack state would never be entered again and the hands never strike.
            if (EnemiesInRange.empty()) SetAttacking(false);
            return;
        }
}

void WeaponSystem_Player::ClearEnemies() {
    std::erase_if(EnemiesInRange, [](const Ref<Enemy>& e) { return !e.Get() || e.Get()->IsDead(); });
    if (EnemiesInRange.empty()) SetAttacking(false);
}

void WeaponSystem_Player::Update() {
    if (!checkAttack) return;
    if (EnemiesInRange.empty()) return;
    Player* p = player.Get();
    WeaponSystem_Weapon* w = weapon;
    // By index: a hit may kill an enemy whose death handlers change the list.
    for (size_t i = 0; i < EnemiesInRange.size(); ++i)
        if (Enemy* e = EnemiesInRange[i].Get())
            if (w) w->OnHitEnemy(p, e);
    clearTimer += Time::deltaTime();
    if (clearTimer > ClearInterval) {
        ClearEnemies();
        clearTimer = 0.0f;
    }
}

void WeaponSystem_Player::TurnOff() {
    if (WeaponSystem_Collider* c = myCollider.Get()) c->gameObject()->SetActive(false);
    checkAttack = false;
}

}  // namespace heft
