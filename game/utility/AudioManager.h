#pragma once
// One-shot sounds from a pool of players; every sound is also announced as a noise.
// `prefilled` players are made at load, so the sounds of play find one waiting; more are
// made when that many play at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class AudioClip;
class AudioSource;
template <class T>
class TypeBuilder;

// One pooled one-shot player.
class AudioPrefab final : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioPrefab>& t);
    Ref<AudioSource> source;

    void PlayClip(AudioClip* clip, float volume);

private:
    void Finished();
};

class AudioManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioManager>& t);
    static SessionStatic<Ref<AudioManager>> instance;

    Ref<heft::AudioPrefab> AudioPrefab;  // the template
    int prefilled = 0;                   // players made at load, at most kMostPrefilled
    static constexpr int kMostPrefilled = 64;

    // volume 0..1
    static void PlayAudio(AudioClip* clip, float volume);
    void Return(heft::AudioPrefab* player);
    size_t pooledCount() const { return prefabs.size(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    heft::AudioPrefab* Take();
    heft::AudioPrefab* MakePlayer();
    std::vector<Ref<heft::AudioPrefab>> prefabs;
};

}  // namespace heft
