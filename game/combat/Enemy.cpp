/*
 * Turns every kind of hit on an enemy into one death path. The kick and punch methods work out a
 * direction and hand it to OnPush, which launches the bodies, calls Die and pays out coins. A fast
 * obstacle calls Die directly, so that death brings no launch and no coins. isDead is the shared
 * latch that lets a death happen once, while OverKill marks a punched enemy and passes from body
 * to body in OnCollisionEnter.
 */
#include "game/combat/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/combat/EnemyMessages.h"
#include "game/core/Msg.h"
#include "game/ui/PlusSystem.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"

namespace heft {

// KickedBy is registered under the name "Kicked"; its pointer parameter lets it ignore a null
// collider, which the reference overloads cannot.
void Enemy::Reflect(TypeBuilder<Enemy>& t) {
    t.Base<Behaviour>()
        .Field("WalkOnGameStart", &Enemy::WalkOnGameStart)
        .Field("Melee", &Enemy::Melee)
        .Field("Ranged", &Enemy::Ranged)
        .Field("myAnimator", &Enemy::myAnimator)
        .Field("myBody", &Enemy::myBody)
        .Field("myCollider", &Enemy::myCollider)
        .Field("effect", &Enemy::effect)
        .Field("myRenderer", &Enemy::myRenderer)
        .Field("DeadMaterials", &Enemy::DeadMaterials)
        .Field("ExtraCoinsOnDeath", &Enemy::ExtraCoinsOnDeath)
        .Field("kickForce", &Enemy::kickForce)
        .Field("upForce", &Enemy::upForce)
        .Field("onDeath", &Enemy::onDeath)
        .Method("Kicked", &Enemy::KickedBy)
        .Method("Die", &Enemy::Die)
        .Method("Walk", &Enemy::Walk)
        .Method("Stab", &Enemy::Stab)
        .Method("Stomp", &Enemy::Stomp)
        .Method("ScareRun", &Enemy::ScareRun);
}

int Enemy::EnemyCoinsOnDeath() { return PavoRemoteValues::Get("Enemy_CoinsOnDeath", 5); }

void Enemy::Start() {
    if (Animator* a = myAnimator.Get()) {
        if (Ranged) a->Play("Ranged Idle");
        if (Melee) a->Play("Melee Idle");  // played last, so it wins when both are set
    }
    if (WalkOnGameStart) Walk();
}

void Enemy::Kicked(Collision& collision) {
    Collider* c = collision.collider();
    // Without a collider the direction becomes zero, and OnPush then adds only the upward part:
    // with the default forces the impulse is (0, 15, 0).
    Vector3 from = c ? c->transform()->position() : transform()->position();
    OnPush(transform()->position() - from, upForce, kickForce);
}

void Enemy::Kicked(Collider& collider) {
    OnPush(transform()->position() - collider.transform()->position(), upForce, kickForce);
}

void Enemy::KickedBy(Collider* collider) {
    if (collider) Kicked(*collider);
}

void Enemy::GetKicked(Vector3 direction) { OnPush(direction, upForce, kickForce); }

void Enemy::GetPunched(Vector3 direction) {
    // OnPush would return silently for a dead enemy, but the camera shake and OverKill below would
    // still happen without this test.
    if (isDead) return;
    OnPush(direction, 0.0f, 40.0f);
    CameraShaker::NormalShake();
    OverKill = true;
}

// Every body of the active hierarchy but the enemy's own, in GetComponentsInChildren's order,
// without gathering them first (an enemy is pushed once: a kept list would be made for it).
void Enemy::PushBodies(const GameObject* go, Vector3 impulse) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        if (c->IsDestroying()) continue;
        Rigidbody* b = ComponentCast<Rigidbody>::Of(c.get());
        if (!b || b == myBody.Get()) continue;
        // Old motion is cleared first so that the impulse alone decides how the body flies.
        b->SetVelocity(Vector3::zero());
        b->SetAngularVelocity(Vector3::zero());
        b->AddForce(impulse, ForceMode::Impulse);
    }
    for (Transform* child : go->transform()->children()) PushBodies(child->gameObject(), impulse);
}

// The direction is not normalized, so a longer one pushes harder, and its y is replaced by up
// before scaling. For example, (2, 0.5, 0) with up 1 and force 15 gives an impulse of (30, 15, 0).
void Enemy::OnPush(Vector3 direction, float up, float force) {
    if (isDead) return;
    // Off any carrier (patrol, circling point): the body must not follow it any more.
    transform()->SetParent(nullptr, true);
    direction.y = up;
    PushBodies(gameObject(), direction * force);
    Die();
    // With a remote value of 5 and ExtraCoinsOnDeath at 3, the enemy drops 8 coins, one unit above
    // its position.
    PlusSystem::SprayPlusWorld(transform()->position() + Vector3(0, 1, 0), EnemyCoinsOnDeath() + ExtraCoinsOnDeath,
                               ResourceType::Coin);
    if (ParticleSystem* e = effect.Get()) {
        e->Play();
        Vibrator::Vibrate(40);
    }
}

void Enemy::Die() {
    if (isDead) return;
    // Set before the listeners run, so one that calls Die or OnPush again returns at once instead
    // of starting a second death.
    isDead = true;
    OnDie.Invoke(this);
    if (Animator* a = myAnimator.Get()) a->SetEnabled(false);
    if (Collider* c = myCollider.Get()) c->SetEnabled(false);
    if (Renderer* r = myRenderer.Get())
        if (!DeadMaterials.empty()) r->SetSharedMaterials(DeadMaterials);
    Msg::Queue<Enemy_Msg_Death>(this);
    onDeath.Invoke();
}

void Enemy::Walk() {
    if (Animator* a = myAnimator.Get()) a->SetBool("Walking", true);
}
void Enemy::Stab() {
    if (Animator* a = myAnimator.Get()) a->CrossFadeInFixedTime("Melee Stab", 0.1f);
}
void Enemy::Stomp() {
    if (Animator* a = myAnimator.Get()) a->CrossFadeInFixedTime("Melee Stomp", 0.1f);
}
void Enemy::ScareRun(bool value) {
    if (Animator* a = myAnimator.Get()) a->SetBool("Scare Run", value);
}

void Enemy::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    // The comparison is strict: a relative speed of exactly 3 does not kill.
    if (other->CompareTag("Obstacle") && collision.relativeVelocity().magnitude() > ObstacleKillSpeed) Die();
    if (!other->CompareTag("Enemy")) return;
    for (const Ref<GameObject>& g : ignoreObjects)
        if (g.Get() == other) return;
    // The object hit may be a limb, so the owning enemy is looked up through its parents. Tagged
    // objects that have none are remembered, which spares the search at their next contact.
    Enemy* that = other->GetComponentInParent<Enemy>();
    if (!that) {
        ignoreObjects.emplace_back(other);
        return;
    }
    if (that->OverKill && that != this) {
        // Set even when this enemy is already dead: OnPush then does nothing, but the body can
        // still knock over the next enemy it touches.
        OverKill = true;
        OnPush(transform()->position() - that->transform()->position(), upForce, kickForce);
    }
}

}  // namespace heft
