/*
 * Breaks a wall into loose pieces. BreakBy and the Break overloads reduce whatever caused the
 * break to a point, and the overload taking a Vector3 does the work: it frees the pieces, pushes
 * them, opens the wall's own collider and plays the feedback. The sound timer is static and so
 * shared by all walls.
 */
#include "game/obstacles/BreackableWall.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/utility/AudioManager.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"

namespace heft {

SessionStatic<float> BreackableWall::audioTimer{0.0f};

void BreackableWall::Reflect(TypeBuilder<BreackableWall>& t) {
    t.Base<Behaviour>()
        .Field("myCollider", &BreackableWall::myCollider)
        .Field("effect", &BreackableWall::effect)
        .Field("Pieces", &BreackableWall::Pieces)
        .Field("breakAudio", &BreackableWall::breakAudio)
        .Method("Break", &BreackableWall::BreakBy);
}

void BreackableWall::BreakBy(Object* source) {
    // Collider is tested before the general Component because it breaks at the midpoint with the
    // wall, not at its own position. A null source fails every cast and ends at the wall's
    // position.
    if (auto* c = dynamic_cast<ObstacleContact*>(source)) Break(*c);
    else if (auto* col = dynamic_cast<Collider*>(source)) Break(*col);
    else if (auto* comp = dynamic_cast<Component*>(source)) Break(comp->transform()->position());
    else if (auto* go = dynamic_cast<GameObject*>(source)) Break(go->transform()->position());
    else Break(transform()->position());
}

void BreackableWall::Break(const ObstacleContact& collision) { Break(collision.PointOr(transform()->position())); }

void BreackableWall::Break(const Collider& other) {
    Break((transform()->position() + other.transform()->position()) * 0.5f);
}

namespace {
Rigidbody* PieceBody(const Collider& c) { return c.attachedRigidbody() ? c.attachedRigidbody() : c.GetComponent<Rigidbody>(); }
}  // namespace

void BreackableWall::Break(Vector3 point) {
    // The pieces fly away from the player, not from the contact.
    Vector3 centre = point;
    // The point passed in is the starting value of centre, and stays in use if this call leaves it
    // unchanged.
    ObstaclePlayer::CurrentPosition(centre);
    // Two passes are needed: every piece is made solid and dynamic first, then one sync covers
    // them all before any push.
    for (const Ref<Collider>& r : Pieces) {
        Collider* c = r.Get();
        if (!c) continue;
        c->SetIsTrigger(false);
        if (Rigidbody* b = PieceBody(*c)) b->SetIsKinematic(false);
    }
    // Bodies that just turned dynamic take the push only once the world knows it.
    Physics::SyncTransforms();
    for (const Ref<Collider>& r : Pieces) {
        Collider* c = r.Get();
        if (!c) continue;
        if (Rigidbody* b = PieceBody(*c)) {
            // Clearing both velocities makes the explosion act on a piece at rest, so earlier
            // motion does not add to it.
            b->SetVelocity(Vector3{});
            b->SetAngularVelocity(Vector3{});
            b->AddExplosionForce(ExplosionForce, centre, ExplosionRadius);
        }
    }
    // As a trigger the wall no longer blocks bodies. A missing collider is only logged, and the
    // rest of the break still runs.
    if (Collider* c = myCollider.Get()) c->SetIsTrigger(true);
    else Debug::LogError(Str("BreackableWall '", gameObject()->name(), "': no myCollider; the wall still blocks"));
    CameraShaker::NormalShake();
    if (ParticleSystem* e = effect.Get()) {
        e->Play();
        Vibrator::Vibrate(40);
    }
    // Walls broken in the same frame see a difference of 0 after the first has played, so they
    // share one sound.
    if (Time::time() - audioTimer > SoundGap) {
        audioTimer = Time::time();
        AudioManager::PlayAudio(breakAudio, 1.0f);
    }
}

}  // namespace heft
