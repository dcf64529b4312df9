/*
 * Forwards a component's play and stop requests to the current AudioSystem, which holds the
 * voices. The source keeps no playing state: voices are matched by its address, and without a
 * system the requests do nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

// Voices remember this address, so they are released before another source can reuse it.
AudioSource::~AudioSource() {
    if (AudioSystem* s = AudioSystem::Find()) s->StopSource(this, true);
}

// Restarts only the clip; one-shots keep sounding. The scale is 1 because effectiveVolume applies
// the source's volume. Pitch is fixed at this point.
void AudioSource::Play() {
    AudioSystem* s = AudioSystem::Find();
    AudioClip* c = clip;
    if (!s || !c || !isActiveAndEnabled()) return;
    s->StopSource(this, false);
    s->Play(this, *c, 1.0f, pitch, loop, false);
}

void AudioSource::Stop() {
    if (AudioSystem* s = AudioSystem::Find()) s->StopSource(this, true);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    AudioSystem* s = AudioSystem::Find();
    if (!s || !oneShot || !isActiveAndEnabled()) return;
    s->Play(this, *oneShot, volumeScale, pitch, false, true);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* s = AudioSystem::Find();
    return s && s->IsPlaying(this);
}

// The delay is scaled because sound runs on unscaled time: a 2 s clip at time scale 0.5 gets a
// delay of 1.
void AudioSource::PlayClipAtPoint(AudioClip* c, Vector3 position, float volume) {
    if (!c) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = c;
    source->volume = volume;
    source->Play();
    // Gone once the clip has played, on the clock Destroy counts in.
    Object::Destroy(go, c->length() * std::max(0.01f, Time::timeScale()));
}

// Enabling the source again restarts its clip.
void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace heft
