/*
 * Keeps a fixed table of voices in which voice i is mixer channel i. Play claims a slot, and
 * Advance, run once per PostLateUpdate, frees finished voices and updates the volume of the
 * others. With a device the mixer decides when a sound has ended; in silent mode a countdown of
 * the clip's length does. The listener's master volume and pause are shared state read by both
 * steps.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"

namespace heft {

namespace {
SessionStatic<float> gMasterVolume{1.0f};
SessionStatic<bool> gPaused{false};
}  // namespace

float AudioListener::volume() { return gMasterVolume; }
void AudioListener::SetVolume(float v) { gMasterVolume = std::clamp(v, 0.0f, 1.0f); }
bool AudioListener::pause() { return gPaused; }
void AudioListener::SetPause(bool paused) { gPaused = paused; }

// When no driver opens, the system carries on in silent mode, so callers need no separate path.
AudioSystem::AudioSystem(Mode mode) : mode_(mode) {
    if (mode_ == Mode::Device && !OpenDevice()) mode_ = Mode::Silent;
}

AudioSystem::~AudioSystem() { Shutdown(); }

AudioSystem* AudioSystem::Find() {
    Engine* e = Engine::current();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenDevice() {
    auto open = [] {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    };
    if (!open()) {
        // No sound device (containers, CI): SDL's dummy driver consumes the sound instead.
        const std::string reason = SDL_GetError();
        // The error text was copied first because the second attempt can replace it. The subsystem
        // is closed because SDL picks its driver at initialisation, so the hint takes effect only
        // on a new start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);  // over the environment too
        if (!open()) {
            Debug::LogError(Str("Audio: no sound device and no dummy driver (", SDL_GetError(), "); sound is off"));
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Debug::LogWarning(Str("Audio: no sound device (", reason, "); playing through the dummy driver"));
    }
    // Must match the voice table, since slot numbers are used directly as channel numbers.
    Mix_AllocateChannels(kVoices);
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    return true;
}

// Channels halt before chunks are freed, and chunks are freed before the mixer closes. Switching
// to silent makes a second call, such as the destructor's, return at once.
void AudioSystem::Shutdown() {
    if (mode_ != Mode::Device) return;
    Mix_HaltChannel(-1);
    for (Voice& v : voices_) {
        if (AudioClip* c = v.clip.Get()) c->FreeDeviceChunks();
        v = Voice{};
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mode_ = Mode::Silent;
    driver_.clear();
}

int AudioSystem::Play(AudioSource* source, const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot) {
    if (clip.sampleCount() == 0) return -1;
    // The same limits as in DeviceChunk, so the countdown fits the chunk that is played.
    pitch = std::clamp(pitch, 0.05f, 8.0f);
    int slot = -1;
    float leastLeft = std::numeric_limits<float>::infinity();
    // The first free slot wins; otherwise the one-shot with the least time left is taken. With
    // one-shots at 0.4 s and 0.1 s, the second goes. Voices that are not one-shots are never
    // taken.
    for (int i = 0; i < kVoices; ++i) {
        if (!voices_[i].active) {
            slot = i;
            break;
        }
        if (voices_[i].oneShot && voices_[i].remaining < leastLeft) {
            leastLeft = voices_[i].remaining;
            slot = i;
        }
    }
    if (slot < 0) {
        Debug::LogWarning(Str("Audio: all ", kVoices, " voices hold looping sounds; '", clip.name(), "' is dropped"));
        return -1;
    }
    StopVoice(slot);
    Voice& v = voices_[slot];
    v.owner = source;
    // Kept beside the Ref to tell a sound that never had a source from one whose source has been
    // destroyed.
    v.ownerRaw = source;
    v.clip = const_cast<AudioClip*>(&clip);
    v.volume = volume;
    // Playing time in seconds: a 2 s clip at pitch 2 lasts 1 s.
    v.remaining = clip.length() / pitch;
    v.loop = loop;
    v.oneShot = oneShot;
    v.active = true;
    if (mode_ == Mode::Device) {
        auto* chunk = static_cast<Mix_Chunk*>(clip.DeviceChunk(pitch));
        const float master = gMasterVolume * (source ? source->effectiveVolume(volume) : volume);
        // On failure the slot is reset so that it does not count as playing. A loop count of -1
        // repeats endlessly and 0 plays once.
        if (!chunk || Mix_PlayChannel(slot, chunk, loop ? -1 : 0) < 0) {
            v = Voice{};
            return -1;
        }
        // A channel keeps the volume of its previous sound, so it is set anew here. Master 0.5 and
        // source 0.5 give 0.25 * 128 = 32.
        Mix_Volume(slot, static_cast<int>(std::lround(std::clamp(master, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
    return slot;
}

void AudioSystem::StopVoice(int i) {
    if (voices_[i].active && mode_ == Mode::Device) Mix_HaltChannel(i);
    voices_[i].active = false;
    voices_[i].owner = nullptr;
    voices_[i].ownerRaw = nullptr;
}

// Compares addresses without reading through the pointer, so a source may call this from its
// destructor. A null source matches the voices that have no owner.
void AudioSystem::StopSource(const AudioSource* source, bool oneShotsToo) {
    for (int i = 0; i < kVoices; ++i)
        if (voices_[i].active && voices_[i].ownerRaw == source && (oneShotsToo || !voices_[i].oneShot)) StopVoice(i);
}

bool AudioSystem::IsPlaying(const AudioSource* source) const {
    for (const Voice& v : voices_)
        if (v.active && v.ownerRaw == source) return true;
    return false;
}

int AudioSystem::playingVoices() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.active ? 1 : 0;
    return n;
}

void AudioSystem::Advance(float dt) {
    if (mode_ == Mode::Device) {
        if (gPaused) Mix_Pause(-1);
        else Mix_Resume(-1);
    }
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = voices_[i];
        if (!v.active) continue;
        AudioSource* owner = v.owner.Get();
        if ((v.ownerRaw && !owner) || !v.clip) {
            StopVoice(i);  // its source or clip is gone
            continue;
        }
        // Counted down with a device too, because Play compares the time left when it needs a
        // slot.
        if (!gPaused && !v.loop) v.remaining -= dt;
        if (mode_ == Mode::Device) {
            // Paused channels still count as playing for the mixer, so a pause does not free their
            // voices.
            if (!Mix_Playing(i)) {
                StopVoice(i);
                continue;
            }
            // Recomputed on each call, so changes to master volume, source volume or mute reach
            // sounds already playing.
            const float level = gMasterVolume * (owner ? owner->effectiveVolume(v.volume) : v.volume);
            Mix_Volume(i, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        } else if (!v.loop && v.remaining <= 0.0f) {
            StopVoice(i);
        }
    }
}

// Unscaled time, because slow motion or a stopped game clock does not slow the mixer.
void AudioSystem::PostLateUpdate() { Advance(Time::unscaledDeltaTime()); }

}  // namespace heft
