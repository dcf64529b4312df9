#include "game/combat/Enemy_Ragdoll.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"

namespace heft {

void Enemy_Ragdoll::Reflect(TypeBuilder<Enemy_Ragdoll>& t) {
    t.Base<Behaviour>().Field("enemy", &Enemy_Ragdoll::enemy).Field("bodies", &Enemy_Ragdoll::bodies);
}

void Enemy_Ragdoll::Hold(bool held) {
    for (const Ref<Rigidbody>& ref : bodies) {
        Rigidbody* b = ref.Get();
        if (!b) continue;
        b->SetUseGravity(!held);
        b->SetDetectCollisions(!held);
    }
}

// Held before anything can push the enemy: a live body must not fall out of the figure.
void Enemy_Ragdoll::Awake() { Hold(true); }

void Enemy_Ragdoll::Start() {
    if (Enemy* e = enemy.Get()) {
        if (e->IsDead()) Hold(false);
        else e->AddOnDie(this, &Enemy_Ragdoll::OnEnemyDied);
    }
}

void Enemy_Ragdoll::OnEnemyDied(Enemy* dead) {
    Hold(false);
    if (dead) dead->RemoveOnDie(this, &Enemy_Ragdoll::OnEnemyDied);
}

}  // namespace heft
