#pragma once
// A ranged enemy: half a second after the start, and then every fireRate seconds, it
// starts its shooting animation, whose event calls Shoot() to fire a copy of Bullet along
// the muzzle's forward direction. It stops for good when the enemy dies.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;
class GameObject;

class Enemy_Shooting final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_Shooting>& t);

    static constexpr float FirstShotDelay = 0.5f;

    Ref<Enemy> enemy;
    Ref<Transform> ShootingPoint;
    Ref<GameObject> Bullet;
    float fireRate = 2.0f;

    void Start() override;
    void StartShooting();
    void Shoot();
    bool CanShoot() const { return canShoot; }

private:
    void OnEnemyDied(Enemy* e);
    bool canShoot = true;
};

}  // namespace heft
