/*
 * Turns one Play call into a sound, a vibration and a light camera shake, each skipped when its
 * own setting is off, with calls that come too soon dropped whole.
 */
#include "game/interactables/HitFeedback.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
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
        .Field("minGap", &HitFeedback::minGap)
        .Method("Play", &HitFeedback::Play);
}

void HitFeedback::Play() {
    // With minGap 0.5 and a Play at 10.0, a call at 10.25 is dropped without moving lastPlayed_,
    // so one at 10.5 plays. The far negative start value of lastPlayed_ lets the first call
    // through.
    if (minGap > 0.0f && Time::time() - lastPlayed_ < minGap) return;
    lastPlayed_ = Time::time();
    if (clip) AudioManager::PlayAudio(clip, volume);
    if (vibrateMilliseconds > 0) Vibrator::Vibrate(vibrateMilliseconds);
    if (lightShake) CameraShaker::LightShake();
}

}  // namespace heft
