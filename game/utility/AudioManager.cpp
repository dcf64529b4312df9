/*
 * Plays one-shot sounds through a pool of reusable players. PlayAudio takes an idle player or
 * makes one, activates it and starts the clip; after the clip's length the player deactivates
 * itself and goes back to the pool through AudioManager::instance. A player is out of the list
 * while it sounds, so the list holds idle ones only.
 */
#include "game/utility/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/utility/NoiceManager.h"

namespace heft {

SessionStatic<Ref<AudioManager>> AudioManager::instance;

void AudioPrefab::Reflect(TypeBuilder<heft::AudioPrefab>& t) { t.Field("source", &AudioPrefab::source); }

void AudioPrefab::PlayClip(AudioClip* clip, float volume) {
    AudioSource* s = source.Get();
    // Uses the configured source, then one on the same object, then a new one; the result is
    // stored for the next play.
    if (!s) s = GetComponent<AudioSource>();
    if (!s) s = gameObject()->AddComponent<AudioSource>();
    source = s;
    s->clip = clip;
    s->volume = volume;
    s->Play();
    // Drops a pending Finished from an earlier clip, which would otherwise cut this one short and
    // return the player too early.
    CancelInvoke(&AudioPrefab::Finished);
    // A null clip has length 0, so the player is due back without delay.
    Invoke(&AudioPrefab::Finished, clip ? clip->length() : 0.0f);
}

void AudioPrefab::Finished() {
    gameObject()->SetActive(false);
    // Without a manager the player just stays inactive.
    if (AudioManager* m = AudioManager::instance.Get()) m->Return(this);
}

void AudioManager::Reflect(TypeBuilder<AudioManager>& t) {
    t.Field("AudioPrefab", &AudioManager::AudioPrefab).Field("prefilled", &AudioManager::prefilled);
}

void AudioManager::Awake() { instance = this; }

void AudioManager::Start() {
    if (prefilled > kMostPrefilled) {
        Debug::LogError(Str("AudioManager on '", gameObject()->name(), "': prefilled ", prefilled, " is more than ",
                            kMostPrefilled, "; ", kMostPrefilled, " players made"));
        prefilled = kMostPrefilled;
    }
    // A negative count becomes 0; cast directly, -1 would turn into a huge size.
    const size_t n = static_cast<size_t>(std::max(0, prefilled));
    prefabs.reserve(n + 8);  // returns never grow the list in play
    while (prefabs.size() < n) {
        heft::AudioPrefab* p = MakePlayer();
        // The list would stop growing, so going on would loop forever.
        if (!p) break;
        p->gameObject()->SetActive(false);
        if (!p->source) p->source = p->GetComponent<AudioSource>();
        prefabs.push_back(Ref<heft::AudioPrefab>(p));
    }
}

void AudioManager::OnDestroy() {
    // Another manager may have taken the slot since; its entry must stay.
    if (instance.Get() == this) instance = nullptr;
}

heft::AudioPrefab* AudioManager::Take() {
    while (!prefabs.empty()) {
        Ref<heft::AudioPrefab> r = prefabs.back();
        prefabs.pop_back();
        // Pooled players can be destroyed while idle; such entries are dropped and the search goes
        // on.
        if (heft::AudioPrefab* p = r.Get(); p && !p->IsDestroying()) return p;
    }
    return MakePlayer();
}

heft::AudioPrefab* AudioManager::MakePlayer() {
    GameObject* go = nullptr;
    if (heft::AudioPrefab* t = AudioPrefab.Get()) go = Instantiate(t->gameObject(), transform());
    // Reached without a template or when its copy failed: builds a plain player from scratch.
    if (!go) {
        go = GameObject::Create("AudioPrefab", transform());
        go->AddComponent<AudioSource>();
        go->AddComponent<heft::AudioPrefab>();
    }
    return go->GetComponent<heft::AudioPrefab>();
}

void AudioManager::Return(heft::AudioPrefab* player) { prefabs.push_back(Ref<heft::AudioPrefab>(player)); }

void AudioManager::PlayAudio(AudioClip* clip, float volume) {
    AudioManager* m = instance.Get();
    if (!m) {
        Debug::LogWarning("AudioManager: no audio manager in the scene; sound not played");
        return;
    }
    heft::AudioPrefab* p = m->Take();
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->PlayClip(clip, volume);
    // Reached only when a player was found, so a sound that could not be played makes no noise.
    NoiceManager::NoiceMade();
}

}  // namespace heft
