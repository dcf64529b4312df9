#pragma once
// A sound held as 16-bit mono samples: read from a WAV file or synthesised from a
// small JSON description (tones, noise, envelopes, pitch), so the game has its coin,
// pop, glass, whoosh and piano sounds without shipping recordings.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace heft {

class DataErrors;

class AudioClip : public Asset {
public:
    AudioClip();
    ~AudioClip() override;

    static std::unique_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int frequency, std::string name);
    // A clip of `count` samples that `make` computes when they are first read (the samples,
    // the WAV or a mixer chunk): a headless run, which never plays one, never computes them.
    // `make` returns exactly `count` samples.
    static std::unique_ptr<AudioClip> Deferred(size_t count, int frequency, std::string name,
                                               std::function<std::vector<int16_t>()> make);
    // Null with an error naming the file and the reason: into `error` when given, else the log.
    static std::unique_ptr<AudioClip> LoadWav(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<AudioClip> LoadWavFromMemory(const void* data, size_t size, const std::string& name,
                                                        std::string* error = nullptr);

    float length() const { return frequency_ > 0 ? static_cast<float>(count_) / frequency_ : 0.0f; }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    size_t sampleCount() const { return count_; }
    const std::vector<int16_t>& samples() const;
    // The clip as a RIFF WAV file (16-bit mono), for the mixer and for tools.
    std::vector<uint8_t> EncodeWav() const;

    // Device side: mixer chunks per playback pitch, made on first use.
    void* DeviceChunk(float pitch) const;
    void FreeDeviceChunks() const;

private:
    mutable std::vector<int16_t> samples_;
    mutable std::function<std::vector<int16_t>()> make_;  // set until the samples are made
    size_t count_ = 0;
    int frequency_ = 44100;
    struct Chunk {
        int pitchKey;
        void* chunk;
    };
    mutable std::vector<Chunk> chunks_;
};

// Synthesises a clip from its description:
//   {"type": "SynthClip", "sampleRate": 44100, "duration": 0.3, "volume": 0.8, "pitch": 1,
//    "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.5, "release": 0.15},
//    "layers": [{"wave": "sine", "frequency": 880, "frequencyEnd": 1320, "volume": 1,
//                "start": 0, "duration": 0.3, "envelope": {...}},
//               {"wave": "noise", "lowpass": 2000, "volume": 0.3},
//               {"wave": "triangle", "note": "C5"}]}
// Waves: sine, square, triangle, saw, noise (seeded, so every run sounds the same).
// "note" names a pitch such as A4 (440 Hz), C#5 or Eb3 instead of "frequency".
// Errors name the file, the field and the reason (into `errors` when given, else the
// log); null when no sound can be made.
std::unique_ptr<AudioClip> SynthesizeAudioClip(const nlohmann::json& j, std::string_view file,
                                               DataErrors* errors = nullptr);
// A note name's frequency in Hz, 0 when it is not one.
float NoteFrequency(std::string_view note);

}  // namespace heft
