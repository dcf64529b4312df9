/*
 * Spins its object so that enemies parented to it circle, and drops each one from the list as it
 * dies. The deaths count only after ListenToEnemiesDeath has been called, since Start does not
 * subscribe.
 */
#include "game/combat/Enemy_WalkAroundPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"

namespace heft {

void Enemy_WalkAroundPoint::Reflect(TypeBuilder<Enemy_WalkAroundPoint>& t) {
    t.Base<Behaviour>()
        .Field("rotationSpeed", &Enemy_WalkAroundPoint::rotationSpeed)
        .Field("enemiesRotating", &Enemy_WalkAroundPoint::enemiesRotating)
        .Method("StartMoving", &Enemy_WalkAroundPoint::StartMoving)
        .Method("ListenToEnemiesDeath", &Enemy_WalkAroundPoint::ListenToEnemiesDeath);
}

void Enemy_WalkAroundPoint::Start() { activated = true; }

void Enemy_WalkAroundPoint::Update() {
    // Scaled by frame time: at 45 degrees per second, a 0.02 second frame turns it 0.9 degrees.
    if (activated) transform()->Rotate(Vector3::up(), rotationSpeed * Time::deltaTime(), Space::Self);
}

void Enemy_WalkAroundPoint::ListenToEnemiesDeath() {
    for (const Ref<Enemy>& r : enemiesRotating)
        if (Enemy* e = r.Get()) e->AddOnDie(this, &Enemy_WalkAroundPoint::EnemyDiedHandler);
}

void Enemy_WalkAroundPoint::EnemyDiedHandler(Enemy* e) {
    for (auto it = enemiesRotating.begin(); it != enemiesRotating.end(); ++it)
        if (it->Get() == e) {
            enemiesRotating.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    // OnPush detaches a pushed enemy before its death is reported, so switching this object off
    // does not hide the flying body.
    if (enemiesRotating.empty()) gameObject()->SetActive(false);
}

}  // namespace heft
