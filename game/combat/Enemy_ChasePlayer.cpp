/*
 * Drives a melee enemy as a small state machine stepped once per frame. moveCooldown holds it
 * still after an attack, shouldMove tells waiting from chasing, and activated ends everything when
 * the enemy dies. While chasing, the player's slider value chooses between fleeing and attacking,
 * and the distance chooses between running closer and striking.
 */
#include "game/combat/Enemy_ChasePlayer.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyMessages.h"
#include "game/combat/Enemy_ChasePoint.h"
#include "game/combat/Enemy_Knife.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"

namespace heft {

void Enemy_ChasePlayer::Reflect(TypeBuilder<Enemy_ChasePlayer>& t) {
    t.Base<Behaviour>()
        .Field("enemy", &Enemy_ChasePlayer::enemy)
        .Field("agent", &Enemy_ChasePlayer::agent)
        .Field("knife", &Enemy_ChasePlayer::knife)
        .Field("ChaseRange", &Enemy_ChasePlayer::ChaseRange)
        .Field("StabDistance", &Enemy_ChasePlayer::StabDistance)
        .Field("RunValue", &Enemy_ChasePlayer::RunValue)
        .Field("StompValue", &Enemy_ChasePlayer::StompValue)
        .Field("Distance", &Enemy_ChasePlayer::Distance);
}

void Enemy_ChasePlayer::Start() {
    if (Enemy* e = enemy.Get()) e->AddOnDie(this, &Enemy_ChasePlayer::OnEnemyDied);
    activated = true;
}

void Enemy_ChasePlayer::OnEnemyDied(Enemy*) {
    activated = false;
    if (Enemy_Knife* k = knife.Get()) k->SetCanCollide(false);
    if (NavMeshAgent* a = agent.Get()) a->isStopped = true;
}

void Enemy_ChasePlayer::Update() {
    if (!activated) return;
    if (moveCooldown > 0.0f) {
        moveCooldown -= Time::deltaTime();
        return;
    }
    Enemy_Knife* k = knife.Get();
    // Reached only once the pause has run out, so a knife armed by a stab stays armed through the
    // whole pause.
    if (k) k->SetCanCollide(false);
    Player* player = Player::instance.Get();
    Enemy* e = enemy.Get();
    NavMeshAgent* nav = agent.Get();
    if (!player || !e) return;
    const Vector3 self = transform()->position();
    const Vector3 target = player->transform()->position();
    const float d = (target - self).magnitude();
    if (!shouldMove) {
        if (d > ChaseRange) return;
        shouldMove = true;
        // Queued at every noticing, including the one after each attack, so listeners can receive
        // it repeatedly from one chaser.
        Msg::Queue<Enemy_Melee_Activated>();
        e->Walk();
        return;
    }
    // With the default limits, a value of 0.1 is stomped, 0.5 is stabbed and 0.9 makes the enemy
    // flee.
    const float size = player->GetSliderValue();
    if (size > RunValue) {
        e->ScareRun(true);
        if (nav) {
            // Mirrors the player through the enemy: on one axis, self 3 and target 5 give 1, as
            // far away on the other side.
            nav->SetDestination(self * 2.0f - target);
            nav->speed = FleeSpeed;
        }
        return;
    }
    if (nav) nav->speed = ChaseSpeed;
    e->ScareRun(false);
    if (d >= StabDistance) {
        if (nav) nav->SetDestination(Enemy_ChasePoint::ChaseTarget(target, self, Distance));
        return;
    }
    if (size < StompValue) {
        e->Stomp();
    } else {
        e->Stab();
        if (k) k->SetCanCollide(true);
    }
    shouldMove = false;
    moveCooldown = AttackPause;
}

}  // namespace heft
