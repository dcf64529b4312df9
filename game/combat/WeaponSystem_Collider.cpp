/*
 * Places and sizes a trigger capsule and reports what touches it. Start detaches the object and
 * hooks the player's slider, each slider value recomputes the capsule, LateUpdate copies the
 * followed pose, and trigger events tagged Enemy go to the weapon holder's in-range list.
 */
#include "game/combat/WeaponSystem_Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/combat/WeaponSystem_Player.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void WeaponSystem_Collider::Reflect(TypeBuilder<WeaponSystem_Collider>& t) {
    t.Base<Behaviour>()
        .Field("player", &WeaponSystem_Collider::player)
        .Field("FollowTransform", &WeaponSystem_Collider::FollowTransform)
        .Field("myCollider", &WeaponSystem_Collider::myCollider)
        .Field("MinDistance", &WeaponSystem_Collider::MinDistance)
        .Field("MidDistance", &WeaponSystem_Collider::MidDistance)
        .Field("MaxDistance", &WeaponSystem_Collider::MaxDistance)
        .Field("MinCenter", &WeaponSystem_Collider::MinCenter)
        .Field("MidCenter", &WeaponSystem_Collider::MidCenter)
        .Field("MaxCenter", &WeaponSystem_Collider::MaxCenter)
        .Field("MinRadius", &WeaponSystem_Collider::MinRadius)
        .Field("MidRadius", &WeaponSystem_Collider::MidRadius)
        .Field("MaxRadius", &WeaponSystem_Collider::MaxRadius)
        .Field("MinHeight", &WeaponSystem_Collider::MinHeight)
        .Field("MidHeight", &WeaponSystem_Collider::MidHeight)
        .Field("MaxHeight", &WeaponSystem_Collider::MaxHeight);
}

float WeaponSystem_Collider::Blend(float a, float b, float c, float t) {
    const float u = 1.0f - t;
    return u * u * a + 2.0f * u * t * b + t * t * c;
}

Vector3 WeaponSystem_Collider::Blend(Vector3 a, Vector3 b, Vector3 c, float t) {
    return {Blend(a.x, b.x, c.x, t), Blend(a.y, b.y, c.y, t), Blend(a.z, b.z, c.z, t)};
}

void WeaponSystem_Collider::Start() {
    // Leaves the parent's hierarchy, so the parent's movement no longer carries it; LateUpdate
    // places it instead.
    transform()->SetParent(nullptr, true);
    WeaponSystem_Player* holder = player.Get();
    Player* p = holder ? holder->player.Get() : nullptr;
    if (PlayerSlider* s = p ? p->slider.Get() : nullptr) s->OnSliderChanged.Add(this, &WeaponSystem_Collider::OnSliderChanged);
    // Gives the capsule its mid-slider size without waiting for a callback, and keeps it usable if
    // a link to the slider is missing.
    OnSliderChanged(0.5f);
}

void WeaponSystem_Collider::OnSliderChanged(float t) {
    CapsuleCollider* c = myCollider.Get();
    if (!c) return;
    // The offset lasts only if the capsule sits on a child object, as LateUpdate writes this
    // object's own position.
    c->transform()->SetLocalPosition({0, 0, Blend(MinDistance, MidDistance, MaxDistance, t)});
    c->SetCenter(Blend(MinCenter, MidCenter, MaxCenter, t));
    c->SetRadius(Blend(MinRadius, MidRadius, MaxRadius, t));
    c->SetHeight(Blend(MinHeight, MidHeight, MaxHeight, t));
}

void WeaponSystem_Collider::LateUpdate() {
    if (Transform* f = FollowTransform.Get()) {
        transform()->SetPosition(f->position());
        transform()->SetRotation(f->rotation());
    }
}

void WeaponSystem_Collider::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    // The collider may belong to a part of the enemy, so the search goes up through the parents.
    // The holder ignores null, dead and already listed enemies.
    if (WeaponSystem_Player* p = player.Get()) p->EnemyInRange(other.gameObject()->GetComponentInParent<Enemy>());
}

void WeaponSystem_Collider::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    if (WeaponSystem_Player* p = player.Get()) p->EnemyOutOfRange(other.gameObject()->GetComponentInParent<Enemy>());
}

}  // namespace heft
