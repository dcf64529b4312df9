#pragma once
// A small enemy character. It dies when pushed (weapon, props, set pieces, a punched enemy
// flying into it) or hit hard by an obstacle: its body flies apart as a ragdoll, it drops
// coins and announces its death on the bus and to its listeners. What it does while alive
// (chase, shoot, patrol, circle) is up to the behaviour components next to it.
//
// Props and set pieces knock an enemy with Kicked(Collider&) (direction from the prop to
// the enemy) or GetKicked(direction); IsDead() tells whether it is still worth knocking.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/CallbackList.h"
#include "game/obstacles/IWall_Bar_Button_Opener.h"

namespace heft {

template <class T>
class TypeBuilder;
class Animator;
class Collider;
class Collision;
class Material;
class ParticleSystem;
class Renderer;
class Rigidbody;

class Enemy final : public Behaviour, public IWall_Bar_Button_Opener {
public:
    static void Reflect(TypeBuilder<Enemy>& t);

    // Relative speed above which an obstacle kills an enemy outright.
    static constexpr float ObstacleKillSpeed = 3.0f;
    // Remote "Enemy_CoinsOnDeath": coins every pushed enemy drops.
    static int EnemyCoinsOnDeath();

    bool WalkOnGameStart = false;
    bool Melee = false;
    bool Ranged = false;
    Ref<Animator> myAnimator;
    Ref<Rigidbody> myBody;
    Ref<Collider> myCollider;
    Ref<ParticleSystem> effect;
    Ref<Renderer> myRenderer;
    std::vector<Material*> DeadMaterials;
    int ExtraCoinsOnDeath = 0;
    float kickForce = 15.0f;
    float upForce = 1.0f;
    Event<> onDeath;

    bool IsDead() const { return isDead; }
    bool IsOverKill() const { return OverKill; }

    template <class C>
    void AddOnDie(C* target, void (C::*method)(Enemy*)) { OnDie.Add(target, method); }
    template <class C>
    void RemoveOnDie(C* target, void (C::*method)(Enemy*)) { OnDie.Remove(target, method); }

    void Kicked(Collision& collision);
    void Kicked(Collider& collider);
    void KickedBy(Collider* collider);  // designer relays (contact relays, props)
    void GetKicked(Vector3 direction);
    void GetPunched(Vector3 direction);
    void OnPush(Vector3 direction, float up, float force);
    void Die();
    void Walk();
    void Stab();
    void Stomp();
    void ScareRun(bool value);

    void Start() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    CallbackList<Enemy*> OnDie;
    bool isDead = false;
    bool OverKill = false;
    std::vector<Ref<GameObject>> ignoreObjects;
    void PushBodies(const GameObject* go, Vector3 impulse);
};

}  // namespace heft
