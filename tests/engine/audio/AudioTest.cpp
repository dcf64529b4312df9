/*
 * Checks the audio code from note names up to playing voices. The first tests turn JSON
 * descriptions into clips and measure the samples, with no AudioSystem present. The SilentAudio
 * tests then play such clips through a system in Silent mode, where stepping the world moves
 * playback on and playingVoices() shows what is sounding. The last test opens Device mode under an
 * unusable driver name to reach the dummy driver. Clips belong to the test through a unique_ptr,
 * and sources are handed only the raw pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

using nlohmann::json;

// Makes a one-layer clip at 8000 samples a second, so Tone(0.1f) holds 800 samples. The layer
// names no wave and leaves that to the synthesiser's default.
std::unique_ptr<AudioClip> Tone(float seconds, float hz = 440.0f) {
    return SynthesizeAudioClip({{"duration", seconds}, {"sampleRate", 8000}, {"layers", {{{"frequency", hz}}}}}, "tone.json");
}

// Counts sign changes between neighbouring samples. Zero counts as positive, so -1, 0 is a
// crossing and 0, 5 is not. A sine crosses twice per cycle, so callers halve the count. Fewer than
// two samples give 0.
int ZeroCrossings(const std::vector<int16_t>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// Notes are semitone steps from A4 at 440 Hz: C4 lies nine below, 440 * 2^(-9/12) = 261.63. Lower
// case letters, sharps, flats and octave -1 are accepted. A bad letter, a missing octave, octave
// 10 or an empty name gives 0 instead of an error.
TEST(NoteFrequency, NamesMapToEqualTemperament) {
    const struct {
        const char* note;
        float hz;
    } cases[] = {{"A4", 440.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Eb3", 155.56f}, {"a5", 880.0f},
                 {"C-1", 8.18f}, {"H4", 0}, {"A", 0}, {"A10", 0}, {"A#", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_NEAR(NoteFrequency(c.note), c.hz, 0.01f) << c.note;
}

TEST(SynthClip, ToneHasItsLengthPitchAndEnvelope) {
    const struct {
        // Pitch in the description scales the frequency and leaves the length at 0.5 s, unlike the
        // pitch of an AudioSource, which also changes how long a clip plays.
        float pitch, hz;
    } cases[] = {{1.0f, 440.0f}, {2.0f, 880.0f}, {0.5f, 220.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto clip = SynthesizeAudioClip({{"duration", 0.5},
                                         {"sampleRate", 16000},
                                         {"pitch", c.pitch},
                                         {"envelope", {{"attack", 0.05}, {"release", 0.1}}},
                                         {"layers", {{{"wave", "sine"}, {"note", "A4"}}}}},
                                        "a.json");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleCount(), 8000u);
        EXPECT_FLOAT_EQ(clip->length(), 0.5f);
        // Over 0.5 s a 440 Hz sine makes 220 cycles and 440 crossings; 440 / 0.5 / 2 gives 440 Hz
        // back. The 2% margin allows for crossings lost or gained at the ends.
        EXPECT_NEAR(ZeroCrossings(clip->samples()) / 0.5f / 2.0f, c.hz, c.hz * 0.02f);
        const auto& s = clip->samples();
        // Sample 8 is 0.5 ms into a 50 ms attack, 1% of the way up, so it must still be quiet.
        EXPECT_LT(std::abs(s[8]), 2000) << "the attack starts from silence";
        EXPECT_LT(std::abs(s.back()), 200) << "the release ends in silence";
        int peak = 0;
        // Samples 2000 to 3999 cover 0.125 s to 0.25 s: after the attack ends at sample 800 and
        // before the release, which takes the last 1600 samples.
        for (size_t i = 2000; i < 4000; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        EXPECT_GT(peak, 30000) << "full level between attack and release";
    }
}

TEST(SynthClip, LayersStartLateAndNoiseIsTheSameEveryRun) {
    const json doc = {{"duration", 0.2},
                      {"sampleRate", 8000},
                      {"layers", {{{"wave", "noise"}, {"start", 0.1}, {"lowpass", 1000}}}}};
    auto a = SynthesizeAudioClip(doc, "n.json"), b = SynthesizeAudioClip(doc, "n.json");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->samples(), b->samples());
    // A start of 0.1 s at 8000 samples a second is sample 800, so indices 0 to 799 must be exactly
    // zero, not merely quiet.
    for (size_t i = 0; i < 800; ++i) ASSERT_EQ(a->samples()[i], 0) << "sound before the layer's start at " << i;
    int loud = 0;
    // Adds 1 for a sample louder than 1000. More than 200 of the 800 must pass, so a few stray
    // peaks are not enough to count as noise.
    for (size_t i = 800; i < 1600; ++i) loud += std::abs(a->samples()[i]) > 1000;
    EXPECT_GT(loud, 200);
}

// Adds no AudioSystem, which leaves the device test free to create its own in the mode it needs.
class AudioWorld : public test::TestWorld {};

TEST_F(AudioWorld, BadSynthDescriptionsNameTheField) {
    // An error reads as file name, JSON path to the field, then the reason. The misspelled
    // "freqency" has to stay that way, because it is the unknown field under test. The expected
    // texts all differ, so a line logged for one case cannot satisfy another.
    const struct {
        json doc;
        const char* error;
    } cases[] = {
        {{{"layers", {{{"wave", "sawtooth"}}}}}, "s.json: $.layers[0].wave: expected sine, square, triangle, saw or noise"},
        {{{"duration", 100}, {"layers", {{{"wave", "sine"}}}}}, "s.json: $.duration: must be a number from 0.001 to 30"},
        {{{"layers", {{{"note", "Z9"}}}}}, "s.json: $.layers[0].note: expected a note name"},
        {{{"layers", {{{"frequency", -5}}}}}, "s.json: $.layers[0].frequency: must be a number from 1 to 20000"},
        {{{"layers", {{{"envelope", {{"sustain", 2}}}}}}}, "s.json: $.layers[0].envelope.sustain: must be a number from 0 to 1"},
        {{{"layers", json::array()}}, "s.json: $.layers: a synthesised clip needs a list of layers"},
        {{{"type", "AudioMixer"}, {"layers", {{{"wave", "sine"}}}}}, "s.json: $.type: expected \"SynthClip\""},
        {{{"layers", {{{"wave", "sine"}, {"freqency", 300}}}}}, "s.json: $.layers[0].freqency: unknown field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(SynthesizeAudioClip(c.doc, "s.json"), nullptr);
        EXPECT_TRUE(LogContains(c.error));
    }
}

TEST_F(AudioWorld, EveryShippedSoundSynthesises) {
    const std::filesystem::path dir = std::filesystem::path(test::SourceDir()) / "content/assets/sounds";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int sounds = 0;
    // The iterator does not go into subfolders, so only .json files directly in this folder are
    // checked.
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        std::ifstream in(e.path());
        // The false turns exceptions off: malformed JSON comes back as a discarded value, which
        // the next line turns into a test failure naming the file.
        const json doc = json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        auto clip = SynthesizeAudioClip(doc, e.path().string());
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.01f);
        // The count and length are told before the samples are made, and must stay true.
        const size_t count = clip->sampleCount();
        const float length = clip->length();
        EXPECT_EQ(clip->samples().size(), count);
        EXPECT_EQ(clip->sampleCount(), count);
        EXPECT_EQ(clip->length(), length);
        // A clip rebuilt from the same samples and rate must encode to the same bytes, so a
        // synthesised clip and a plain one are interchangeable once written as WAV.
        EXPECT_EQ(clip->EncodeWav(), AudioClip::FromSamples(clip->samples(), clip->frequency(), "")->EncodeWav());
        int peak = 0;
        for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "inaudible";
        ++sounds;
    }
    // Without this check a folder holding no .json files would pass, since the loop would test
    // nothing.
    EXPECT_GT(sounds, 0);
    EXPECT_FALSE(LogContains("error:"));
}

TEST_F(AudioWorld, WavRoundTripAndBrokenFiles) {
    auto tone = Tone(0.1f);
    const std::vector<uint8_t> wav = tone->EncodeWav();
    auto back = AudioClip::LoadWavFromMemory(wav.data(), wav.size(), "tone.wav");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->frequency(), 8000);
    // The samples are 16-bit integers on both sides, so the round trip can be held to exact
    // equality.
    EXPECT_EQ(back->samples(), tone->samples());

    // Twenty bytes end inside the header, which takes 44 bytes in a plain PCM WAV, so the loader
    // meets a file that starts well and then stops.
    const std::vector<uint8_t> junk(wav.begin(), wav.begin() + 20);
    EXPECT_EQ(AudioClip::LoadWavFromMemory(junk.data(), junk.size(), "sounds/broken.wav"), nullptr);
    EXPECT_TRUE(LogContains("sounds/broken.wav: cannot read the WAV file"));
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/missing.wav"), nullptr);
    EXPECT_TRUE(LogContains("/nonexistent/missing.wav: cannot read the WAV file"));
}

class SilentAudio : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The base SetUp has to come first, as the engine is needed here. AddSystem returns a
        // reference, and the fixture keeps only a pointer to the system, not ownership.
        audio = &engine->AddSystem<AudioSystem>(0, AudioSystem::Mode::Silent);
        clip = Tone(0.5f);
        go = Make("Speaker");
        source = go->AddComponent<AudioSource>();
    }
    AudioSystem* audio = nullptr;
    std::unique_ptr<AudioClip> clip;
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SilentAudio, PlaysForTheClipLengthScaledByPitch) {
    const struct {
        // Playing time is the 0.5 s clip length divided by pitch: 0.5 / 2 = 0.25 s, and 0.5 / 0.5
        // = 1 s.
        float pitch, seconds;
    } cases[] = {{1.0f, 0.5f}, {2.0f, 0.25f}, {0.5f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source->clip = clip.get();
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // Looks 0.05 s before and 0.05 s after the expected end. At pitch 2 that means still
        // playing at 0.20 s and finished by 0.30 s.
        StepSeconds(c.seconds - 0.05f, 0.01f);
        EXPECT_TRUE(source->isPlaying());
        StepSeconds(0.1f, 0.01f);
        EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_EQ(audio->mode(), AudioSystem::Mode::Silent);
    EXPECT_FALSE(LogContains("error:"));
}

TEST_F(SilentAudio, StopDisableLoopAndOneShots) {
    source->clip = clip.get();
    source->loop = true;
    source->Play();
    // Two seconds is four times the clip's length, so without the loop flag the source would have
    // stopped long before.
    StepSeconds(2.0f);
    EXPECT_TRUE(source->isPlaying()) << "a loop plays on";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    auto shortClip = Tone(0.1f);
    source->PlayOneShot(shortClip.get(), 0.5f);
    source->PlayOneShot(shortClip.get(), 0.5f);
    EXPECT_EQ(audio->playingVoices(), 2) << "one-shots layer";
    source->Play();
    EXPECT_EQ(audio->playingVoices(), 3) << "Play leaves one-shots alone";
    // Three voices are sounding here, two one-shots and the looping clip, and deactivation must
    // end them all, not just the one Play started.
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating the object stops its sounds";
    EXPECT_EQ(audio->playingVoices(), 0);
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "an inactive source does not start";

    // Play on awake starts the clip when the object comes back.
    source->loop = false;
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Object::Destroy(go);
    // Destroy only queues the object, so the voice count is read after a step has carried it out.
    Step();
    EXPECT_EQ(audio->playingVoices(), 0) << "a destroyed source leaves no voice behind";
}

TEST_F(SilentAudio, FullPoolTakesTheOneShotNearestItsEnd) {
    auto longClip = Tone(5.0f), shortClip = Tone(0.2f);
    // Fills the pool with 5 s clips except for a 0.2 s one at index 7, so kVoices has to be above
    // 7 for the test to mean anything.
    for (int i = 0; i < AudioSystem::kVoices; ++i) source->PlayOneShot(i == 7 ? shortClip.get() : longClip.get());
    EXPECT_EQ(audio->playingVoices(), AudioSystem::kVoices);
    auto* other = Make("Other")->AddComponent<AudioSource>();
    other->clip = clip.get();
    other->Play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_EQ(audio->playingVoices(), AudioSystem::kVoices);
    // At 0.3 s the 0.2 s one-shot would be over, while the 0.5 s clip on the other source still
    // plays. Had a long voice been taken instead, the count would now be one lower.
    StepSeconds(0.3f);
    EXPECT_EQ(audio->playingVoices(), AudioSystem::kVoices) << "the stolen voice was the short one";
}

TEST_F(SilentAudio, ClipAtPointPlaysFromAnObjectThatGoesAway) {
    AudioSource::PlayClipAtPoint(clip.get(), {1, 2, 3}, 0.5f);
    GameObject* temp = GameObject::Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(temp->GetComponent<AudioSource>()->isPlaying());
    // The step runs past the 0.5 s clip, after which the temporary object must be gone along with
    // its voice.
    StepSeconds(0.6f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(audio->playingVoices(), 0);
    AudioSource::PlayClipAtPoint(nullptr, {}, 1.0f);  // nothing to play: nothing happens
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

// The mixer on SDL's dummy driver: the path CI and containers take when they have no
// sound card. The environment names a driver that does not exist, so the fallback runs.
TEST_F(AudioWorld, DeviceModeFallsBackToTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto& audio = engine->AddSystem<AudioSystem>(0, AudioSystem::Mode::Device);
    // Unset before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // variable would stay set for later tests in this process.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(audio.mode(), AudioSystem::Mode::Device);
    EXPECT_EQ(audio.driver(), "dummy");
    EXPECT_TRUE(LogContains("playing through the dummy driver"));
    auto clip = Tone(2.0f);
    auto* source = Make("Speaker")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->pitch = 1.5f;
    AudioListener::SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(clip.get());
    EXPECT_TRUE(source->isPlaying());
    Step(3);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The listener volume is set through a static call, not on an object of this test, so it is
    // put back to full for whatever runs next.
    AudioListener::SetVolume(1.0f);
    EXPECT_FALSE(LogContains("error:"));
    audio.Shutdown();
    EXPECT_EQ(audio.mode(), AudioSystem::Mode::Silent);
}

}  // namespace
}  // namespace heft
