/*
 * Tips a pillar over by animating its pivot, not by physics, then swaps it for loose pieces. A
 * player's collision leads to OnInteract, which checks size and heading and calls Push. Push aims
 * the pillar, starts fallLerp and raises activated; Update then poses the pivot each frame and
 * calls Break near the end. isTriggered stays set from Push onwards, activated covers the fall,
 * and done marks the break.
 */
#include "game/interactables/Interactable_Pillar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Configs.h"
#include "game/interactables/IKickable.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/player/Player.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"

namespace heft {

void Interactable_Pillar::Reflect(TypeBuilder<Interactable_Pillar>& t) {
    t.Base<InteractableBase>()
        .Field("fallLerp", &Interactable_Pillar::fallLerp)
        .Field("pivot", &Interactable_Pillar::pivot)
        .Field("fallAxis", &Interactable_Pillar::fallAxis)
        .Field("minAngle", &Interactable_Pillar::minAngle)
        .Field("BreakableParent", &Interactable_Pillar::BreakableParent)
        .Field("OriginalObject", &Interactable_Pillar::OriginalObject)
        .Field("BreakableParts", &Interactable_Pillar::BreakableParts)
        .Field("Effect", &Interactable_Pillar::Effect)
        .Field("glowParticle", &Interactable_Pillar::glowParticle)
        .Field("ExplosionRadius", &Interactable_Pillar::ExplosionRadius)
        .Field("ForceMultiplier", &Interactable_Pillar::ForceMultiplier)
        .Field("UpwardModifier", &Interactable_Pillar::UpwardModifier)
        .Field("Vibrate", &Interactable_Pillar::Vibrate)
        .Field("ScreenShake", &Interactable_Pillar::ScreenShake);
}

// Replaces the base contact rule: only a player can tip the pillar, not another knocked prop, and
// not once it has been pushed.
void Interactable_Pillar::OnCollisionEnterEvent(Collision& other) {
    GameObject* go = other.gameObject();
    if (go && go->CompareTag("Player") && !isTriggered) OnInteract(go->transform()->position());
}

void Interactable_Pillar::OnTriggerEnterEvent(Collider& other) {
    // Push turns the collider into a trigger, so from then on this hears what the falling pillar
    // sweeps through.
    if (!isTriggered) return;
    if (IKickable* enemy = IKickable::Of(other.gameObject())) enemy->Kicked(other);
}

void Interactable_Pillar::OnInteract(Vector3 /*position*/) {
    Player* p = ObstaclePlayer::Current();
    // The size is read afresh from the current player, not from the stored playerSize; with no
    // player the pillar stays up.
    if (!p || !InSizeRange(ObstaclePlayer::SliderValue(p))) return;
    const Vector3 f = ObstaclePlayer::Heading(p);
    const Vector3 toPillar = (transform()->position() - p->transform()->position()).normalized();
    // With minAngle 45 and a player heading along +z, a pillar 1 to the side and 2 ahead is about
    // 27 degrees off and falls; one 3 to the side and 2 ahead is about 56 degrees off and stays.
    if (Vector3::Angle(toPillar, f) <= minAngle) Push(f);
}

void Interactable_Pillar::Push(Vector3 f) {
    if (Collider* c = col.Get()) {
        c->gameObject()->SetLayer(0);
        c->SetIsTrigger(true);
    }
    Transform* t = transform();
    // The heading's component picks which way along the axis to fall. For an unrotated pillar on
    // zAxis and a heading of (0.6, 0, -0.8), along is (0, 0, -0.8), so the pillar turns to face
    // -z.
    const Vector3 along = fallAxis == FallAxis::zAxis ? t->forward() * f.z : t->right() * f.x;
    // A heading square to the axis leaves almost no vector to look along, so the pillar keeps its
    // rotation.
    if (along.sqrMagnitude() > 1e-8f) t->SetRotation(Quaternion::LookRotation(along, t->up()));
    isTriggered = true;
    fallLerp.Start([this] { FallFinished(); });
    activated = true;
}

void Interactable_Pillar::Update() {
    // Goes straight to Push, past the size and angle checks.
    if (Configs::DebugBuild() && Input::GetKeyDown(KeyCode::Space) && !activated && !isTriggered)
        Push(ObstaclePlayer::Heading(ObstaclePlayer::Current()));
    if (!activated) return;
    if (Transform* p = pivot.Get()) p->SetLocalEulerAngles(fallLerp.GetValue());
    // Repeated each frame because a slider change during the fall can switch the blocker off
    // through SliderchangedHandle when the player's size is in range.
    if (Collider* b = playerBlocker.Get()) b->SetEnabled(true);
    if (!done && fallLerp.GetTimerValue() > BreakAt) {
        Collider* c = col.Get();
        // The blast starts from the middle of the collider where it now lies; without a collider,
        // the pillar's own position has to do.
        Break(c ? c->bounds().center : transform()->position());
    }
}

void Interactable_Pillar::Break(Vector3 centre) {
    done = true;
    activated = false;
    if (Collider* b = playerBlocker.Get()) b->SetEnabled(false);
    if (GameObject* p = BreakableParent.Get()) p->SetActive(true);
    if (GameObject* o = OriginalObject.Get()) o->SetActive(false);
    // Pieces that just woke join the simulation now, so the blast is not lost.
    Physics::SyncTransforms();
    for (const Ref<Rigidbody>& r : BreakableParts) {
        Rigidbody* part = r.Get();
        if (!part) continue;
        part->AddExplosionForce(ForceMultiplier, centre, ExplosionRadius, UpwardModifier);
        // Pieces leave their parent so that switching this object off below cannot take them with
        // it.
        part->transform()->SetParent(nullptr);
    }
    if (Rigidbody* b = body.Get()) b->SetIsKinematic(true);
    if (Collider* c = col.Get()) c->SetEnabled(false);
    if (ParticleSystem* e = Effect.Get()) e->Play();
    if (Vibrate) Vibrator::Vibrate(VibrateMilliseconds);
    if (ScreenShake) CameraShaker::LightShake();
    if (ParticleSystem* g = glowParticle.Get()) g->Play();
    gameObject()->SetActive(false);
}

}  // namespace heft
