/*
 * Breaks a glass pane by swapping the intact object for its shards and pushing them outward, or
 * throws back a player who is too small. Collisions choose between the two outcomes, while a
 * pillar entering the trigger goes straight to the break. The done flag stops further collisions
 * from acting, and the static sound timer is the only state shared between panes.
 */
#include "game/obstacles/GlassWall.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/utility/AudioManager.h"
#include "game/utility/Vibrator.h"

namespace heft {

SessionStatic<float> GlassWall::audioTimer{0.0f};

void GlassWall::Reflect(TypeBuilder<GlassWall>& t) {
    t.Base<Behaviour>()
        .Field("ShardsParent", &GlassWall::ShardsParent)
        .Field("NormalGlass", &GlassWall::NormalGlass)
        .Field("forceMultiplier", &GlassWall::forceMultiplier)
        .Field("Shards", &GlassWall::Shards)
        .Field("minRequiredSize", &GlassWall::minRequiredSize)
        .Field("pushEffect", &GlassWall::pushEffect)
        .Field("shatterAudio", &GlassWall::shatterAudio);
}

// Without contact points the wall's own position stands in, so an empty contact list is not
// indexed.
void GlassWall::OnCollisionEnter(Collision& collision) {
    if (done) return;
    Vector3 point = collision.contactCount() > 0 ? collision.contacts()[0].point : transform()->position();
    if (Player* player = ObstaclePlayer::Of(collision.gameObject())) {
        // The test is strict: with the default minimum of 0.7, a slider at 0.7 is pushed back and
        // one at 0.71 shatters the pane.
        if (ObstaclePlayer::SliderValue(player) > minRequiredSize) Shatter(point);
        else PushPlayer(player, point);
        // Returning here keeps a player out of the speed test below, so a small player cannot
        // break the glass by arriving fast.
        return;
    }
    GameObject* other = collision.gameObject();
    if (collision.relativeVelocity().magnitude() > BreakingSpeed || (other && other->CompareTag("Pillar")))
        Shatter(point);
}

void GlassWall::OnTriggerEnter(Collider& other) {
    // A falling pillar breaks it even when it is already broken.
    if (other.CompareTag("Pillar")) Shatter(transform()->position() + Vector3(0, 2, 0));
}

// Does not test done itself, so each direct call pushes the shards and vibrates again.
void GlassWall::Shatter(Vector3 pos) {
    done = true;
    if (GameObject* s = ShardsParent.Get()) s->SetActive(true);
    else Debug::LogError(Str("GlassWall '", gameObject()->name(), "': no ShardsParent"));
    if (GameObject* g = NormalGlass.Get()) g->SetActive(false);
    // Shards that just woke join the simulation now, so the push is not lost.
    Physics::SyncTransforms();
    for (const Ref<Rigidbody>& r : Shards)
        if (Rigidbody* b = r.Get()) b->AddExplosionForce(forceMultiplier, pos, 1.0f, 1.0f);
    Vibrator::Vibrate(40);
    // A silent break leaves the timer alone: after a crash at 10.0, a break at 10.3 is silent and
    // one at 10.5 sounds.
    if (Time::time() - audioTimer > SoundGap) {
        audioTimer = Time::time();
        AudioManager::PlayAudio(shatterAudio, 0.2f);
    }
}

void GlassWall::PushPlayer(Player* player, Vector3 effectPos) {
    ObstaclePlayer::Push(player);
    if (GameObject* e = pushEffect.Get()) Instantiate(e, effectPos, Quaternion::identity());
}

}  // namespace heft
