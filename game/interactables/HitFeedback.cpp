#include "game/interactables/HitFeedback.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/utility/AudioManager.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"

namespace heft {

void HitFeedback::Reflect(TypeBuilder<HitFeedback>& t) {
    t.Base<Behaviour>()
        .Field("clip", &HitFeedback::clip)
        .Field("volume", &HitFeedback::volume)
        .Field("vibrateMilliseconds", &HitFeedback::vibrateMilliseconds)
        .Field("lightShake", &HitFeedback::lightShake)
        .Method("Play", &HitFeedback::Play);
}

void HitFeedback::Play() {
    if (clip) AudioManager::PlayAudio(clip, volume);
    if (vibrateMilliseconds > 0) Vibrator::Vibrate(vibrateMilliseconds);
    if (lightShake) CameraShaker::LightShake();
}

}  // namespace heft
