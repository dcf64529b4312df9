/*
 * Opens a door for good, either from a player's collision or from a direct call to Open. The
 * collision path does the checking (already open, a real player, a key if one is needed), and Open
 * then does the work without asking again. isOpen links the two: once Open has set it, later
 * collisions are ignored.
 */
#include "game/obstacles/Wall.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/analytics/CheckPointManager.h"
#include "game/core/Configs.h"
#include "game/manipulators/Manipulator.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/utility/AudioManager.h"
#include "game/utility/Vibrator.h"

namespace heft {

// The name "Open" is bound to OpenDoor, the form that needs no player argument.
void Wall::Reflect(TypeBuilder<Wall>& t) {
    t.Base<Behaviour>()
        .Field("KeyObject", &Wall::KeyObject)
        .Field("DoorsOpen", &Wall::DoorsOpen)
        .Field("myCollider", &Wall::myCollider)
        .Field("effect", &Wall::effect)
        .Field("OpenOnCollision", &Wall::OpenOnCollision)
        .Field("UseKey", &Wall::UseKey)
        .Field("openAudio", &Wall::openAudio)
        .Method("Open", &Wall::OpenDoor);
}

void Wall::OnCollisionEnter(Collision& collision) {
    if (!OpenOnCollision || isOpen) return;
    Player* player = ObstaclePlayer::Of(collision.gameObject());
    if (!player) return;
    if (!UseKey) {
        Open(player);
        return;
    }
    if (!ObstaclePlayer::HasKey(player)) return;  // stays solid
    Open(player);
    // Only key doors get this far, as the keyless path returned above.
    CheckPointManager::SendCheckpoint("KeyDoor_Unlocked");
    if (Configs::MarketingCapture()) AudioManager::PlayAudio(openAudio, 1.0f);
}

void Wall::OpenDoor() { Open(ObstaclePlayer::Current()); }

// Each part is looked up on its own, so a missing one does not stop the steps after it.
void Wall::Open(Player* player) {
    isOpen = true;
    if (ParticleSystem* e = effect.Get()) {
        e->Play();
        Vibrator::Vibrate(30);
    }
    if (GameObject* k = KeyObject.Get()) k->SetActive(false);
    if (Manipulator* m = DoorsOpen.Get()) m->Play();
    else Debug::LogError(Str("Wall '", gameObject()->name(), "': no DoorsOpen sequence; the door opens without moving"));
    // A trigger collider no longer blocks bodies, so the way is free from this moment, whatever
    // the door sequence is doing.
    if (Collider* c = myCollider.Get()) c->SetIsTrigger(true);
    else Debug::LogError(Str("Wall '", gameObject()->name(), "': no myCollider; nothing stops blocking"));
    // Spent here and not in the collision handler, so direct callers use the key too.
    if (UseKey) ObstaclePlayer::UseKey(player);
}

}  // namespace heft
