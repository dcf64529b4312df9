/*
 * Moves the bullet each frame and destroys it at the first trigger it enters, telling the player
 * where it was hit if that trigger is tagged Player.
 */
#include "game/combat/Enemy_Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Enemy_Bullet::Reflect(TypeBuilder<Enemy_Bullet>& t) {
    t.Base<Behaviour>().Field("MoveDirection", &Enemy_Bullet::MoveDirection).Field("Speed", &Enemy_Bullet::Speed);
}

void Enemy_Bullet::Update() {
    // The length of MoveDirection scales the speed: a unit direction at 0.8 covers 0.4 units in
    // half a second.
    transform()->SetPosition(transform()->position() + MoveDirection * (Speed * Time::deltaTime()));
}

void Enemy_Bullet::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player"))
        if (Player* p = Player::instance.Get()) p->GotShot(transform()->position());
    Destroy(gameObject());
}

}  // namespace heft
