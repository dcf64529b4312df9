#pragma once
// Plays sounds through SDL2_mixer on a fixed pool of voices. Mode::Device opens the
// sound device, falling back to SDL's dummy driver when there is none; Mode::Silent
// (headless runs, tests) never touches SDL and times each voice by its clip length,
// so everything that asks whether a sound is playing behaves the same.
#include <array>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace heft {

class AudioClip;
class AudioSource;

class AudioSystem : public EngineSystem {
public:
    enum class Mode { Silent, Device };
    static constexpr int kVoices = 32;

    explicit AudioSystem(Mode mode = Mode::Silent);
    ~AudioSystem() override;
    const char* Name() const override { return "Audio"; }
    void PostLateUpdate() override;
    void Shutdown() override;

    static AudioSystem* Find();
    Mode mode() const { return mode_; }
    // The SDL driver in use ("dummy" after a fallback), empty when silent.
    const std::string& driver() const { return driver_; }

    // A voice for `source` (may be null for engine sounds); -1 when the clip is empty.
    // When every voice is busy the one-shot closest to its end is taken.
    int Play(AudioSource* source, const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot);
    void StopSource(const AudioSource* source, bool oneShotsToo);
    bool IsPlaying(const AudioSource* source) const;
    int playingVoices() const;

    // Advances silent voices by dt seconds and refreshes volumes.
    void Advance(float dt);

private:
    struct Voice {
        Ref<AudioSource> owner;
        const AudioSource* ownerRaw = nullptr;
        Ref<AudioClip> clip;
        float volume = 1.0f, remaining = 0.0f;
        bool loop = false, oneShot = false, active = false;
    };
    void StopVoice(int i);
    bool OpenDevice();
    Mode mode_;
    std::string driver_;
    std::array<Voice, kVoices> voices_{};
};

}  // namespace heft
