/*
 * Turns the player's touch into a pick-up: the key object goes to the player's holder first, then
 * the particles stop, and the designer's event and the sound follow.
 */
#include "game/obstacles/Key.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/utility/AudioManager.h"

namespace heft {

void Key::Reflect(TypeBuilder<Key>& t) {
    t.Base<Behaviour>()
        .Field("particle", &Key::particle)
        .Field("onCollect", &Key::onCollect)
        .Field("collectAudio", &Key::collectAudio);
}

void Key::OnTriggerEnter(Collider& other) {
    Player* player = ObstaclePlayer::Of(other.gameObject());
    // Other bodies passing through the trigger leave the key untouched.
    if (!player) return;
    ObstaclePlayer::CollectKey(player, gameObject());
    if (ParticleSystem* p = particle.Get()) p->Stop();
    onCollect.Invoke();
    AudioManager::PlayAudio(collectAudio, 1.0f);
}

}  // namespace heft
