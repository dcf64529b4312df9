/*
 * Turns WAV data or a JSON synth description into mono 16-bit clips, and turns clips back into WAV
 * bytes that the mixer can load. A synthesised clip is validated in full when loaded, but its
 * samples are rendered by a stored function the first time samples() is called; until then the
 * promised count alone gives its length. Playback goes through DeviceChunk, which resamples for
 * the pitch, encodes a WAV in memory and caches the resulting mixer chunk. The sample and chunk
 * caches are mutable, so const methods fill them.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/DataError.h"

namespace heft {

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() { FreeDeviceChunks(); }

// The count is taken from samples_ after the move, because the parameter no longer holds the data
// by then.
std::unique_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int frequency, std::string name) {
    auto c = std::make_unique<AudioClip>();
    c->samples_ = std::move(samples);
    c->count_ = c->samples_.size();
    c->frequency_ = frequency;
    c->SetName(std::move(name));
    return c;
}

std::unique_ptr<AudioClip> AudioClip::Deferred(size_t count, int frequency, std::string name,
                                               std::function<std::vector<int16_t>()> make) {
    auto c = std::make_unique<AudioClip>();
    c->count_ = count;
    c->make_ = std::move(make);
    c->frequency_ = frequency;
    c->SetName(std::move(name));
    return c;
}

// Runs make_ once, on the first read. Clearing it afterwards marks the samples as made and
// releases whatever the function had captured. The returned reference points into the clip, so it
// must not outlive it.
const std::vector<int16_t>& AudioClip::samples() const {
    if (make_) {
        samples_ = make_();
        make_ = nullptr;
        samples_.resize(count_);  // the count was promised before they were made
    }
    return samples_;
}

namespace {

// Takes over rw: SDL_LoadWAV_RW closes it because of the 1 argument, also on failure. A null rw is
// accepted and reported with SDL's own error, so callers can pass the result of opening a file
// straight in.
std::unique_ptr<AudioClip> DecodeWav(SDL_RWops* rw, const std::string& name, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        else Debug::LogError(Str(name, ": ", reason));
        return nullptr;
    };
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        return fail(Str("cannot read the WAV file: ", SDL_GetError()));
    }
    // Converted once to the clip format: 16-bit mono at the file's own rate.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 1, wavFormat.freq) < 0) {
        SDL_FreeWAV(buffer);
        return fail(Str("unsupported WAV format: ", SDL_GetError()));
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate form, which is
    // the input length times len_mult. The max keeps the multiplier at 1 or more, so the copy
    // below fits.
    std::vector<Uint8> work(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        return fail(Str("cannot convert the WAV samples: ", SDL_GetError()));
    }
    // len_cvt is filled in by SDL_ConvertAudio, so it counts only when a conversion ran. Otherwise
    // the input was already in the clip format and its own length holds.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<int16_t> samples(static_cast<size_t>(bytes) / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    return AudioClip::FromSamples(std::move(samples), wavFormat.freq, name);
}

// The slash is cut first so that a dot in a folder name is not taken for the extension:
// "a.b/coin.wav" gives "coin".
std::string StemOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string n = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = n.rfind('.');
    return dot == std::string::npos ? n : n.substr(0, dot);
}

// Low byte first, as RIFF requires, whatever the byte order of the machine: 0x1234 is written as
// 34 12.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

}  // namespace

// The whole path serves as the name while decoding, so a logged error shows which file failed. A
// clip that loads is then renamed to the file's stem.
std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string* error) {
    auto clip = DecodeWav(SDL_RWFromFile(path.c_str(), "rb"), path, error);
    if (clip) clip->SetName(StemOf(path));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadWavFromMemory(const void* data, size_t size, const std::string& name,
                                                        std::string* error) {
    return DecodeWav(SDL_RWFromConstMem(data, static_cast<int>(size)), name, error);
}

// Calls samples(), so encoding a deferred clip renders it. The header takes 44 bytes, and the RIFF
// size field counts what follows its first 8. With 100 samples the data is 200 bytes, the RIFF
// size 236 and the whole result 244.
std::vector<uint8_t> AudioClip::EncodeWav() const {
    std::vector<uint8_t> b;
    const std::vector<int16_t>& samples = this->samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    Put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, static_cast<uint32_t>(frequency_));
    // Bytes per second, then bytes per sample frame (2) and bits per sample (16). All three follow
    // from mono 16-bit and must change together if the format does.
    Put32(b, static_cast<uint32_t>(frequency_ * 2));
    Put16(b, 2);
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataBytes);
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

// Returns the cached chunk for this pitch or builds it, and null when the mixer refuses it.
// Pitches are rounded to hundredths, so 1.501 and 1.5 share key 150; the clamp keeps keys between
// 5 and 800, which bounds the cache and keeps step above zero. The clip keeps ownership of the
// chunk.
void* AudioClip::DeviceChunk(float pitch) const {
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 100.0f));
    for (const Chunk& c : chunks_)
        if (c.pitchKey == key) return c.chunk;
    // Pitch by resampling: the mixer plays the copy at the normal rate.
    const std::vector<int16_t>& samples = this->samples();
    AudioClip shifted;
    shifted.frequency_ = frequency_;
    if (key == 100) {
        shifted.samples_ = samples;
    } else {
        // Step is how far to move through the source for one output sample. At key 150, 300
        // samples become 200, and output 1 reads position 1.5, halfway between samples 1 and 2.
        // The min calls repeat the last sample at the end; for an empty clip n is 0, so size() - 1
        // is not evaluated.
        const double step = key / 100.0;
        const size_t n = static_cast<size_t>(samples.size() / step);
        shifted.samples_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const double at = i * step;
            const size_t k = static_cast<size_t>(at);
            const double f = at - k;
            const double a = samples[std::min(k, samples.size() - 1)];
            const double b = samples[std::min(k + 1, samples.size() - 1)];
            shifted.samples_[i] = static_cast<int16_t>(a + (b - a) * f);
        }
    }
    // This clip was filled in field by field, so its count has to be brought in line with its
    // samples by hand.
    shifted.count_ = shifted.samples_.size();
    const std::vector<uint8_t> wav = shifted.EncodeWav();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Debug::LogError(Str("AudioClip '", name(), "': the mixer refused it: ", Mix_GetError()));
        return nullptr;
    }
    chunks_.push_back({key, chunk});
    return chunk;
}

// Clearing the list makes a second call harmless and lets DeviceChunk build chunks anew later.
void AudioClip::FreeDeviceChunks() const {
    for (const Chunk& c : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c.chunk));
    chunks_.clear();
}

// Accepts a letter in either case, an optional # or b, an optional minus and exactly one octave
// digit; the rest gives 0. The result counts semitones from A4. C#5 is semitone 1 in octave 5, so
// 12 + 1 - 9 = 4 and about 554.4 Hz. Cb4 gives -10, which is B3.
float NoteFrequency(std::string_view note) {
    if (note.size() < 2) return 0.0f;
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = static_cast<char>(note[0] & ~0x20);
    if (letter < 'A' || letter > 'G') return 0.0f;
    int semis = kSemitone[letter - 'A'];
    // Only the character after the letter can be an accidental, so "Bb3" reads as B flat and "b3"
    // as plain B.
    size_t i = 1;
    if (note[i] == '#') ++semis, ++i;
    else if (note[i] == 'b') --semis, ++i;
    if (i >= note.size()) return 0.0f;
    bool negative = false;
    if (note[i] == '-') negative = true, ++i;
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '9') return 0.0f;
    const int octave = (note[i] - '0') * (negative ? -1 : 1);
    const int fromA4 = (octave - 4) * 12 + semis - 9;
    return 440.0f * std::pow(2.0f, fromA4 / 12.0f);
}

namespace {

using json = nlohmann::json;

// Attack rises from 0 to 1, decay falls to sustain, and release fades out over the last seconds of
// the sound.
struct Envelope {
    float attack = 0.005f, decay = 0.0f, sustain = 1.0f, release = 0.02f;
    // Gain at t seconds into a sound of `length` seconds.
    float At(float t, float length) const {
        // Zero attack or decay skips its branch, so neither division sees a zero. Release
        // multiplies the gain reached so far, so it may overlap the other stages. With attack
        // 0.005, decay 0.1, sustain 0.5, release 0.15 and length 0.3, t = 0.055 gives 0.75 and t =
        // 0.225 gives 0.5 * 0.5 = 0.25.
        float g;
        if (t < attack) g = t / attack;
        else if (t < attack + decay) g = 1.0f - (1.0f - sustain) * (t - attack) / decay;
        else g = sustain;
        const float untilEnd = length - t;
        if (release > 0.0f && untilEnd < release) g *= std::max(0.0f, untilEnd / release);
        return g;
    }
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One sound of the mix. The negative defaults mean "not given": without frequencyEnd the pitch
// stays constant, and without duration the layer lasts to the end of the clip. A lowpass of 0
// turns the filter off.
struct Layer {
    Wave wave = Wave::Sine;
    float frequency = 440.0f, frequencyEnd = -1.0f, volume = 1.0f, start = 0.0f, duration = -1.0f, lowpass = 0.0f;
    Envelope envelope;
};

// Checks fields and collects errors. An error clears ok but does not stop the reading, so one load
// can report several mistakes. It keeps only a view of the file name, which must outlive the
// reader.
class SynthReader {
public:
    SynthReader(std::string_view file, DataErrors* errors) : file_(file), errors_(errors) {}
    bool ok = true;

    void Error(const std::string& where, std::string_view reason) {
        if (errors_) errors_->Add(std::string(file_), where, std::string(reason));
        else Debug::LogError(Str(file_, ": ", where, ": ", reason));
        ok = false;
    }
    // A number in [lo, hi], or the default when absent.
    void Number(const json& j, const char* key, float& out, float lo, float hi, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return;
        // The finite test is needed because NaN would pass both range comparisons. A rejected
        // value leaves out at its default.
        if (!it->is_number() || !std::isfinite(it->get<float>()) || it->get<float>() < lo || it->get<float>() > hi) {
            Error(where + "." + key, Str("must be a number from ", lo, " to ", hi));
            return;
        }
        out = it->get<float>();
    }
    // Unknown keys are typos; report them rather than play a different sound.
    void Known(const json& j, std::initializer_list<const char*> keys, const std::string& where) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) Error(where + "." + it.key(), "unknown field");
        }
    }
    // Overwrites only the fields that are present. A layer's envelope starts as a copy of the
    // clip's, so a layer giving just "release" keeps the clip's attack, decay and sustain.
    void ReadEnvelope(const json& j, Envelope& e, const std::string& where) {
        auto it = j.find("envelope");
        if (it == j.end()) return;
        if (!it->is_object()) return Error(where + ".envelope", "must be an object");
        const std::string w = where + ".envelope";
        Known(*it, {"attack", "decay", "sustain", "release"}, w);
        Number(*it, "attack", e.attack, 0.0f, 10.0f, w);
        Number(*it, "decay", e.decay, 0.0f, 10.0f, w);
        Number(*it, "sustain", e.sustain, 0.0f, 1.0f, w);
        Number(*it, "release", e.release, 0.0f, 10.0f, w);
    }
    std::string_view file_;
    DataErrors* errors_;
};

// Declared here because the deferred function below calls it before its definition; both unnamed
// namespace blocks are the same namespace in this source file.
std::vector<int16_t> RenderSynth(const std::vector<Layer>& layers, size_t n, float rate, float duration, float volume,
                                 float pitch);

}  // namespace

// Returns null if any check failed, even when other layers were good. The clip's duration is read
// before the layers because it is the upper limit for their start.
std::unique_ptr<AudioClip> SynthesizeAudioClip(const json& j, std::string_view file, DataErrors* errors) {
    SynthReader r(file, errors);
    if (!j.is_object()) {
        r.Error("$", "a synthesised clip is a JSON object");
        return nullptr;
    }
    if (auto t = j.find("type"); t != j.end() && (!t->is_string() || t->get<std::string>() != "SynthClip")) {
        r.Error("$.type", "expected \"SynthClip\"");
        return nullptr;
    }
    r.Known(j, {"type", "name", "sampleRate", "duration", "volume", "pitch", "envelope", "layers"}, "$");
    float rate = 44100.0f, duration = 0.5f, volume = 1.0f, pitch = 1.0f;
    r.Number(j, "sampleRate", rate, 8000.0f, 96000.0f, "$");
    r.Number(j, "duration", duration, 0.001f, 30.0f, "$");  // longer than that is a music file, not a sound
    r.Number(j, "volume", volume, 0.0f, 1.0f, "$");
    r.Number(j, "pitch", pitch, 0.01f, 100.0f, "$");
    Envelope base;
    r.ReadEnvelope(j, base, "$");
    auto ls = j.find("layers");
    if (ls == j.end() || !ls->is_array() || ls->empty()) {
        r.Error("$.layers", "a synthesised clip needs a list of layers");
        return nullptr;
    }
    std::vector<Layer> layers;
    for (size_t i = 0; i < ls->size(); ++i) {
        const json& l = (*ls)[i];
        const std::string where = Str("$.layers[", i, "]");
        if (!l.is_object()) {
            r.Error(where, "a layer is an object");
            continue;
        }
        r.Known(l, {"wave", "note", "frequency", "frequencyEnd", "volume", "start", "duration", "lowpass", "envelope"}, where);
        Layer layer;
        layer.envelope = base;
        if (auto w = l.find("wave"); w != l.end()) {
            const std::string name = w->is_string() ? w->get<std::string>() : "";
            if (name == "sine") layer.wave = Wave::Sine;
            else if (name == "square") layer.wave = Wave::Square;
            else if (name == "triangle") layer.wave = Wave::Triangle;
            else if (name == "saw") layer.wave = Wave::Saw;
            else if (name == "noise") layer.wave = Wave::Noise;
            else {
                r.Error(where + ".wave", "expected sine, square, triangle, saw or noise");
                continue;
            }
        }
        if (auto n = l.find("note"); n != l.end()) {
            const float f = n->is_string() ? NoteFrequency(n->get<std::string>()) : 0.0f;
            if (f <= 0.0f) r.Error(where + ".note", "expected a note name such as A4, C#5 or Eb3");
            else layer.frequency = f;
        }
        // Read after "note" with the note's pitch as the default, so an explicit frequency wins
        // when both are given.
        r.Number(l, "frequency", layer.frequency, 1.0f, 20000.0f, where);
        r.Number(l, "frequencyEnd", layer.frequencyEnd, 1.0f, 20000.0f, where);
        r.Number(l, "volume", layer.volume, 0.0f, 1.0f, where);
        r.Number(l, "start", layer.start, 0.0f, duration, where);
        r.Number(l, "duration", layer.duration, 0.0f, 30.0f, where);
        r.Number(l, "lowpass", layer.lowpass, 0.0f, 20000.0f, where);
        r.ReadEnvelope(l, layer.envelope, where);
        layers.push_back(layer);
    }
    // Layers skipped with continue have already cleared ok, so a clip with some of its layers
    // missing is not returned.
    if (!r.ok || layers.empty()) return nullptr;

    const int frequency = static_cast<int>(rate);
    // The count promised to Deferred is also handed to RenderSynth, so both agree. The defaults of
    // 0.5 s at 44100 give 22050 samples.
    const size_t n = static_cast<size_t>(duration * rate);
    std::string name;
    if (auto nm = j.find("name"); nm != j.end() && nm->is_string()) name = nm->get<std::string>();
    // The samples are made when first read: a clip is loaded with every level that names it
    // but played only on a device, so headless runs and levels that never play it skip the work.
    return AudioClip::Deferred(n, frequency, std::move(name), [layers = std::move(layers), n, rate, duration, volume, pitch] {
        return RenderSynth(layers, n, rate, duration, volume, pitch);
    });
}

namespace {
// Adds the layers into a float buffer and converts to 16 bits at the end, so the sum may pass 1 in
// between without wrapping.
std::vector<int16_t> RenderSynth(const std::vector<Layer>& layers, size_t n, float rate, float duration, float volume,
                                 float pitch) {
    std::vector<float> mix(n, 0.0f);
    // A fixed start value makes renders repeatable. The state runs on from one layer to the next,
    // so two noise layers do not play the same sequence.
    uint32_t noise = 0x9E3779B9u;
    for (const Layer& l : layers) {
        // The layer is cut at the clip's end. The count below is limited again in whole samples,
        // so first + count never passes n even when rounding differs; a start at the very end
        // gives no samples.
        const float len = l.duration >= 0.0f ? std::min(l.duration, duration - l.start) : duration - l.start;
        const size_t first = static_cast<size_t>(l.start * rate);
        const size_t count = std::min(n - std::min(n, first), static_cast<size_t>(len * rate));
        const float f0 = l.frequency * pitch, f1 = (l.frequencyEnd > 0.0f ? l.frequencyEnd : l.frequency) * pitch;
        double phase = 0.0;
        float smooth = 0.0f;
        // Weight of a one-pole low-pass filter: each sample moves this fraction of the way to the
        // new value. A 2000 Hz cutoff at 44100 gives about 0.25, and 1 passes the wave unfiltered.
        const float alpha = l.lowpass > 0.0f ? 1.0f - std::exp(-2.0f * 3.14159265f * l.lowpass / rate) : 1.0f;
        for (size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / rate;
            // The frequency glides linearly over the layer: from 880 to 1320 over 0.3 s it is 1100
            // at 0.15 s. Adding up phase step by step keeps the wave continuous while the
            // frequency changes, and dropping whole cycles holds it in 0..1 for the shapes below.
            const float f = f0 + (f1 - f0) * (len > 0.0f ? t / len : 0.0f);
            phase += f / rate;
            phase -= std::floor(phase);
            const float p = static_cast<float>(phase);
            float v;
            switch (l.wave) {
                case Wave::Sine: v = std::sin(2.0f * 3.14159265f * p); break;
                case Wave::Square: v = p < 0.5f ? 1.0f : -1.0f; break;
                // Starts at -1, crosses 0 at a quarter cycle and peaks at 1 halfway.
                case Wave::Triangle: v = 1.0f - 4.0f * std::fabs(p - 0.5f); break;
                case Wave::Saw: v = 2.0f * p - 1.0f; break;
                case Wave::Noise:
                default:
                    // The unsigned multiplication wraps by design. The upper 24 bits are scaled to
                    // -1 up to just below 1.
                    noise = noise * 1664525u + 1013904223u;
                    v = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
                    break;
            }
            smooth += alpha * (v - smooth);
            mix[first + i] += smooth * l.volume * l.envelope.At(t, len);
        }
    }
    // Clamping comes after the clip volume, so a loud mix can be brought back into range by volume
    // before it is cut. A mix of 0.5 at volume 0.8 becomes 13107.
    std::vector<int16_t> samples(n);
    for (size_t i = 0; i < n; ++i)
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * volume, -1.0f, 1.0f) * 32767.0f));
    return samples;
}
}  // namespace

}  // namespace heft
