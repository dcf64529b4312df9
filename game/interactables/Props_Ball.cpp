/*
 * Pushes the ball's rigidbody in answer to collisions and puts the ball back on request. A
 * player's touch gives an impulse and then a force for as long as contact lasts, both along the
 * player's heading; a wall gives an impulse towards the position stored in Start. Directions are
 * flattened first, so these pushes have no upward part.
 */
#include "game/interactables/Props_Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/ObstaclePlayer.h"

namespace heft {

namespace {
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    // A vector shorter than about 0.00001 has no usable direction and gives zero, so a player
    // without a horizontal heading adds no push.
    return v.sqrMagnitude() > 1e-10f ? v.normalized() : Vector3();
}
}  // namespace

void Props_Ball::Reflect(TypeBuilder<Props_Ball>& t) {
    t.Base<Behaviour>()
        .Field("myBody", &Props_Ball::myBody)
        .Field("ImpulseForce", &Props_Ball::ImpulseForce)
        .Field("NormalForce", &Props_Ball::NormalForce)
        .Field("OnKicked", &Props_Ball::OnKicked)
        .Method("Respawn", &Props_Ball::Respawn);
}

void Props_Ball::Start() { ballPosition = transform()->position(); }

void Props_Ball::OnCollisionEnter(Collision& other) {
    Rigidbody* b = myBody.Get();
    GameObject* go = other.gameObject();
    if (!b || !go) return;
    if (go->CompareTag("Player")) {
        b->AddForce(Flat(ObstaclePlayer::Heading(ObstaclePlayer::Of(go))) * ImpulseForce, ForceMode::Impulse);
        OnKicked.Invoke();
    } else if (go->layer() == WallLayer) {
        // The wall's angle plays no part. With the start at x = 0, the ball at x = 4 and a force
        // of 5, the impulse is -5 along x.
        b->AddForce(Flat(ballPosition - transform()->position()) * ImpulseForce, ForceMode::Impulse);
    }
}

void Props_Ball::OnCollisionStay(Collision& other) {
    Rigidbody* b = myBody.Get();
    GameObject* go = other.gameObject();
    if (b && go && go->CompareTag("Player"))
        b->AddForce(Flat(ObstaclePlayer::Heading(ObstaclePlayer::Of(go))) * NormalForce);
}

void Props_Ball::Respawn(Transform* ballPoint) {
    Rigidbody* b = myBody.Get();
    if (!ballPoint) return;
    transform()->SetPosition(ballPoint->position());
    if (!b) return;
    // Both speeds are zeroed so that the ball does not roll on from its new place.
    b->SetVelocity({});
    b->SetAngularVelocity({});
}

}  // namespace heft
