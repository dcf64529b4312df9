/*
 * Keeps a ranged enemy firing through its animator. StartShooting raises the "Shoot" flag and
 * schedules itself again, while Shoot makes the bullet and lowers the flag. The enemy's death ends
 * both halves.
 */
#include "game/combat/Enemy_Shooting.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/combat/Enemy_Bullet.h"

namespace heft {

void Enemy_Shooting::Reflect(TypeBuilder<Enemy_Shooting>& t) {
    t.Base<Behaviour>()
        .Field("enemy", &Enemy_Shooting::enemy)
        .Field("ShootingPoint", &Enemy_Shooting::ShootingPoint)
        .Field("Bullet", &Enemy_Shooting::Bullet)
        .Field("fireRate", &Enemy_Shooting::fireRate)
        .Method("Shoot", &Enemy_Shooting::Shoot)
        .Method("StartShooting", &Enemy_Shooting::StartShooting);
}

void Enemy_Shooting::Start() {
    if (Enemy* e = enemy.Get()) e->AddOnDie(this, &Enemy_Shooting::OnEnemyDied);
    Invoke(&Enemy_Shooting::StartShooting, FirstShotDelay);
}

void Enemy_Shooting::StartShooting() {
    Enemy* e = enemy.Get();
    if (e)
        if (Animator* a = e->myAnimator.Get()) a->SetBool("Shoot", true);
    // Rescheduling here makes the cycle repeat: with the defaults it starts at 0.5, 2.5 and 4.5
    // seconds. The timer does not wait for Shoot to be called.
    Invoke(&Enemy_Shooting::StartShooting, fireRate);
}

void Enemy_Shooting::Shoot() {
    if (!canShoot) return;
    Transform* muzzle = ShootingPoint.Get();
    GameObject* bullet = Bullet.Get();
    if (!muzzle || !bullet) {
        Debug::LogError("Enemy_Shooting on '" + gameObject()->name() + "': no ShootingPoint or Bullet");
        return;
    }
    GameObject* copy = Instantiate(bullet, muzzle->position(), muzzle->rotation());
    copy->SetActive(true);  // the template may be kept inactive in the scene
    // The direction is taken once, so turning the muzzle later does not bend the bullet's path.
    if (Enemy_Bullet* b = copy->GetComponent<Enemy_Bullet>()) b->MoveDirection = muzzle->forward();
    if (Enemy* e = enemy.Get())
        if (Animator* a = e->myAnimator.Get()) a->SetBool("Shoot", false);
}

void Enemy_Shooting::OnEnemyDied(Enemy*) {
    // CancelInvoke stops the timer, but the animation can still call Shoot, so this flag blocks
    // that shot as well.
    canShoot = false;
    CancelInvoke();
}

}  // namespace heft
