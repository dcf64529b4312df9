#pragma once
// Plays clips on its object. Play() restarts the source's clip; PlayOneShot layers
// extra sounds that Stop() also ends. Disabling the source or its object stops it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

class AudioClip;
template <class T>
class TypeBuilder;

class AudioSource : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioSource>& t);
    ~AudioSource() override;

    AudioClip* clip = nullptr;  // an asset: lives for the run
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // True while its clip or a one-shot of it is sounding.
    bool isPlaying() const;

    // Plays a clip from a temporary object at `position`, removed when the clip ends.
    static void PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    // The volume a voice of this source plays at now (mute, master volume applied by the system).
    float effectiveVolume(float scale) const { return mute ? 0.0f : volume * scale; }
};

}  // namespace heft
