/*
 * Breaks an object into pushed pieces once a collision meets the designer's size or force
 * condition. Both collision callbacks lead to TryBreak, which picks the break point and decides,
 * and Break then carries out the swap and the effects. The done flag gates TryBreak: it starts
 * true, the game-started message clears it and Break sets it again.
 */
#include "game/obstacles/Obstacle_Breakable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/ui/PlusSystem.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"

namespace heft {

void Obstacle_Breakable::Reflect(TypeBuilder<Obstacle_Breakable>& t) {
    t.Base<Behaviour>()
        .Field("BreakByForce", &Obstacle_Breakable::BreakByForce)
        .Field("BreakForceMagnitude", &Obstacle_Breakable::BreakForceMagnitude)
        .Field("BreakByPlayer", &Obstacle_Breakable::BreakByPlayer)
        .Field("MinPlayerSlider", &Obstacle_Breakable::MinPlayerSlider)
        .Field("BreakableParent", &Obstacle_Breakable::BreakableParent)
        .Field("OriginalObject", &Obstacle_Breakable::OriginalObject)
        .Field("myCollider", &Obstacle_Breakable::myCollider)
        .Field("BreakableParts", &Obstacle_Breakable::BreakableParts)
        .Field("ForceMultiplier", &Obstacle_Breakable::ForceMultiplier)
        .Field("ExplosionRadius", &Obstacle_Breakable::ExplosionRadius)
        .Field("UpwardModifier", &Obstacle_Breakable::UpwardModifier)
        .Field("Effect", &Obstacle_Breakable::Effect)
        .Field("glowParticle", &Obstacle_Breakable::glowParticle)
        .Field("Vibrate", &Obstacle_Breakable::Vibrate)
        .Field("Vibration", &Obstacle_Breakable::Vibration)
        .Field("GivePluse", &Obstacle_Breakable::GivePluse)
        .Field("ScreenShake", &Obstacle_Breakable::ScreenShake)
        .Field("OnBreak", &Obstacle_Breakable::OnBreak)
        .Field("detectOnStay", &Obstacle_Breakable::detectOnStay);
}

void Obstacle_Breakable::Start() { Msg::AddListener<Game_GameStarted>(this, &Obstacle_Breakable::OnGameStarted); }

// Clearing done is what arms the object; until this message arrives, TryBreak ignores each
// collision.
void Obstacle_Breakable::OnGameStarted(Message&) { done = false; }

void Obstacle_Breakable::OnCollisionEnter(Collision& collision) { TryBreak(collision); }

// Repeats the test while contact lasts, so a player who grows past the limit while touching can
// still break it. Other bodies are tested only on first contact.
void Obstacle_Breakable::OnCollisionStay(Collision& collision) {
    if (detectOnStay && collision.gameObject() && collision.gameObject()->CompareTag("Player")) TryBreak(collision);
}

void Obstacle_Breakable::TryBreak(Collision& collision) {
    if (done) return;
    Vector3 point = collision.contactCount() > 0 ? collision.contacts()[0].point : transform()->position();
    GameObject* other = collision.gameObject();
    if (BreakByPlayer && other && other->CompareTag("Player")) {
        // Reads the size of the current player, not of the object that was hit. The limit itself
        // is not enough: with MinPlayerSlider at 0.5, a slider at 0.5 fails.
        if (ObstaclePlayer::SliderValue(ObstaclePlayer::Current()) > MinPlayerSlider) {
            Break(point);
            return;
        }
    }
    // A player who failed the size test also reaches this line, so with BreakByForce set a hard
    // enough hit breaks the object whatever the size.
    if (BreakByForce && collision.relativeVelocity().magnitude() > BreakForceMagnitude) Break(point);
}

// Does not look at done, so a direct call breaks the object even before the game has started.
void Obstacle_Breakable::Break(Vector3 point) {
    done = true;
    if (GameObject* p = BreakableParent.Get()) p->SetActive(true);
    if (GameObject* o = OriginalObject.Get()) o->SetActive(false);
    // Pieces that just woke join the simulation now, so the push is not lost.
    Physics::SyncTransforms();
    // The pieces must be active and synced before this push, which is why the swap comes first.
    for (const Ref<Rigidbody>& r : BreakableParts)
        if (Rigidbody* b = r.Get()) b->AddExplosionForce(ForceMultiplier, point, ExplosionRadius, UpwardModifier);
    // As a trigger the collider no longer blocks bodies, so the player can move through where the
    // object stood.
    if (Collider* c = myCollider.Get()) c->SetIsTrigger(true);
    if (ParticleSystem* e = Effect.Get()) e->Play();
    if (Vibrate) Vibrator::Vibrate(Vibration);
    if (ScreenShake) CameraShaker::LightShake();
    if (GivePluse) PlusSystem::SprayPlusWorld(transform()->position() + Vector3(0, 1, 0), PlusCount, ResourceType::Coin);
    if (ParticleSystem* g = glowParticle.Get()) g->Stop();
    // Runs last, so listeners find the pieces already released and isDone() true.
    OnBreak.Invoke();
}

}  // namespace heft
