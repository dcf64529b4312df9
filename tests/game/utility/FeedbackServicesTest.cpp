/*
 * Steps a test world frame by frame and checks how vibration, camera shake and impulse, and pooled
 * sound players behave over time. Requests go through static calls or directly to a component, and
 * the effects are read from the device's vibration count, the camera's local position and the
 * audio manager's pool. The vibration tests share a list of frame numbers at namespace scope,
 * which the fixture empties before each test. Durations are turned into frame counts, with a
 * margin of one frame where float sums decide the exact frame.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/math/Random.h"
#include "game/utility/AudioManager.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Frames in which the device vibrated.
std::vector<int> g_buzz;

class FeedbackServicesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The list outlives a single test, so frames left from an earlier one would be counted
        // here.
        g_buzz.clear();
    }
    // Steps frame by frame, noting the frames in which the device vibrated.
    void StepWatching(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            const int before = Device::vibrationCount();
            // Read before the step, so a vibration is booked under the number the counter had when
            // its frame began.
            const int frame = Time::frameCount();
            Step(1, dt);
            // Adds the frame once per vibration, so two in one step would leave the same number
            // twice and show up as a gap of 0.
            for (int k = before; k < Device::vibrationCount(); ++k) g_buzz.push_back(frame);
        }
    }
};

TEST_F(FeedbackServicesTest, RepeatedVibrationKeepsItsPausesThenSwitchesOff) {
    Vibrator::Vibrate(30, 3, 0.2f);
    EXPECT_EQ(Device::vibrationCount(), 1);  // the first one at once
    GameObject* go = GameObject::Find("DelayedVibration");
    ASSERT_NE(go, nullptr);
    // The first vibration came before any watched step, so it is booked one frame before the first
    // that StepWatching records. A pause that ends in the tenth step then gives a gap of 10.
    g_buzz.push_back(Time::frameCount() - 1);
    StepWatching(60, 0.02f);
    ASSERT_EQ(g_buzz.size(), 3u);
    // 0.2 s apart at 0.02 s frames: 10 frames, give or take one for float rounding.
    EXPECT_NEAR(g_buzz[1] - g_buzz[0], 10, 1);
    EXPECT_NEAR(g_buzz[2] - g_buzz[1], 10, 1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(FeedbackServicesTest, SkipVibrationBuzzesEveryKthFrameAndAPooledOneRunsItsFullTimeAgain) {
    // Each round watches 1.5 s of a 1 s vibration, so the first has run out before the second asks
    // for one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        g_buzz.clear();
        Vibrator::Vibrate(40, 1.0f, 3);
        // StepWatching reads the same number for its first step, so the check on the front entry
        // demands a buzz in the very first frame.
        const int first = Time::frameCount();
        StepWatching(90);  // 1.5 s at 60 frames per second
        ASSERT_FALSE(g_buzz.empty());
        EXPECT_EQ(g_buzz.front(), first);
        for (size_t i = 1; i < g_buzz.size(); ++i) EXPECT_EQ(g_buzz[i] - g_buzz[i - 1], 3);
        // 1 s is 60 frames (one either way for float sums): frames 1, 4, ..., 58 or 61.
        EXPECT_NEAR(static_cast<int>(g_buzz.size()), 20, 1);
        EXPECT_EQ(SkipVibration::vibrations.size(), 1u);
    }
    std::vector<SkipVibration*> all;
    for (const auto& o : engine->activeScene()->objects())
        if (auto* s = o->GetComponent<SkipVibration>()) all.push_back(s);
    EXPECT_EQ(all.size(), 1u);  // the second round reused the first one
}

TEST_F(FeedbackServicesTest, VibratorCanBeSwitchedToAnotherKind) {
    // Ownership of the new kind moves into Vibrator. With the empty one in place a request leaves
    // the device's count at 0.
    Vibrator::SetVibrate(std::make_unique<EmptyVibrator>());
    Vibrator::Vibrate(60);
    EXPECT_EQ(Device::vibrationCount(), 0);
    Vibrator::SetVibrate(std::make_unique<IOSVibrate>());
    Vibrator::Vibrate(60);
    EXPECT_EQ(Device::vibrationCount(), 1);  // the heavy impact haptic
    // Null does not silence vibration: the next request still raises the count, from 1 to 2.
    Vibrator::SetVibrate(nullptr);
    Vibrator::Vibrate(60);
    EXPECT_EQ(Device::vibrationCount(), 2);
}

TEST_F(FeedbackServicesTest, ANewShakeReplacesTheRunningOne) {
    GameObject* cam = Make("Camera");
    auto* shaker = Make("Shaker")->AddComponent<CameraShaker>();
    shaker->CameraTransform = cam->transform();
    CameraShaker::NormalShake();
    Step(6);  // 0.1 s of 0.25
    EXPECT_TRUE(shaker->shake);
    EXPECT_LE(cam->transform()->localPosition().magnitude(), shaker->shakeMagnitude + 1e-5f);
    // Asked for while the first shake still has 0.15 s to go. Had the old 0.25 s stayed in force,
    // the check 25 frames later would find it over.
    CameraShaker::CustomShake(0.5f);
    EXPECT_FLOAT_EQ(shaker->shakeDuration, 0.5f);
    Step(25);  // 0.42 s: still shaking with the new duration
    EXPECT_TRUE(shaker->shake);
    // Now 35 frames, about 0.58 s, after the second request and so past its 0.5 s. The camera has
    // to be back at its local origin.
    Step(10);
    EXPECT_FALSE(shaker->shake);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3::zero());
}

TEST_F(FeedbackServicesTest, ImpulseNeverKicksTowardsPositiveXOrY) {
    auto* imp = Make("Impulse")->AddComponent<CameraImpulse>();
    imp->ImpulseRadius = Vector3(1, 2, 3);
    // A fixed seed gives the same 200 draws on each run, so a failure can be repeated.
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        imp->Impulse(1.5f);
        Vector3 v = imp->impulseVector();
        ASSERT_LE(v.x, 0.0f);
        ASSERT_LE(v.y, 0.0f);
        // The kick in z lies between half and all of radius times strength: for 3 and 1.5 that is
        // 2.25 to 4.5.
        ASSERT_GE(v.z, 0.5f * 3 * 1.5f - 1e-5f);
        ASSERT_LE(v.z, 3 * 1.5f + 1e-5f);
        // Taking turns with the forward kick shows that the sign of z depends on the latest call,
        // not on the one before.
        imp->ImpulseBackward(1.0f);
        ASSERT_LT(imp->impulseVector().z, 0.0f);
    }
}

TEST_F(FeedbackServicesTest, ImpulseKicksTheCameraAndSettlesBack) {
    GameObject* cam = Make("Camera");
    auto* imp = Make("Impulse")->AddComponent<CameraImpulse>();
    imp->ImpulseTransform = cam->transform();
    // With no radius in x and y the kick goes along z alone, the one axis checked below.
    imp->ImpulseRadius = Vector3(0, 0, 1);
    imp->ImpulseSpeed = 5;
    imp->VelocitySpeed = 10;
    imp->Impulse(1.0f);
    Step(5);
    EXPECT_GT(cam->transform()->localPosition().z, 0.0f);
    // Ten seconds at 60 frames per second, ample time for the swing to die down.
    Step(600);
    EXPECT_NEAR(cam->transform()->localPosition().z, 0.0f, 1e-3f);
}

TEST_F(FeedbackServicesTest, SoundsSharePooledPlayersOnceTheirClipEnds) {
    auto* audio = Make("Audio")->AddComponent<AudioManager>();
    auto clip = AudioClip::FromSamples(std::vector<int16_t>(4410), 44100, "tick");  // 0.1 s
    AudioManager::PlayAudio(clip.get(), 0.5f);
    AudioManager::PlayAudio(clip.get(), 1.0f);
    // Without the `true` argument switched-off players are left out, so this counts the ones now
    // playing.
    auto players = audio->gameObject()->GetComponentsInChildren<AudioPrefab>();
    ASSERT_EQ(players.size(), 2u);  // two at once: two players
    EXPECT_FLOAT_EQ(players[0]->source->volume, 0.5f);
    EXPECT_EQ(audio->pooledCount(), 0u);
    Step(12);  // 0.2 s: both clips are over
    EXPECT_EQ(audio->pooledCount(), 2u);
    EXPECT_FALSE(players[0]->gameObject()->activeSelf());
    AudioManager::PlayAudio(clip.get(), 1.0f);
    EXPECT_EQ(audio->pooledCount(), 1u);
    EXPECT_EQ(audio->gameObject()->GetComponentsInChildren<AudioPrefab>(true).size(), 2u);  // reused, none new
}

TEST_F(FeedbackServicesTest, PrefilledPlayersServeSoundsAndMoreAtOnceMakeNewOnes) {
    auto* audio = Make("Audio")->AddComponent<AudioManager>();
    // Set before the first step, because that step is when the players are made.
    audio->prefilled = 2;
    Step();  // made at load, waiting switched off
    ASSERT_EQ(audio->pooledCount(), 2u);
    auto all = [&] { return audio->gameObject()->GetComponentsInChildren<AudioPrefab>(true).size(); };
    EXPECT_EQ(all(), 2u);
    EXPECT_EQ(audio->gameObject()->GetComponentsInChildren<AudioPrefab>().size(), 0u);
    auto clip = AudioClip::FromSamples(std::vector<int16_t>(4410), 44100, "tick");  // 0.1 s
    for (int i = 0; i < 3; ++i) AudioManager::PlayAudio(clip.get(), 0.25f * static_cast<float>(i + 1));
    EXPECT_EQ(audio->pooledCount(), 0u);
    EXPECT_EQ(all(), 3u) << "the third sound at once made a player";
    // Players taken from the pool and the one made on demand must both have a source that holds
    // this clip.
    for (AudioPrefab* p : audio->gameObject()->GetComponentsInChildren<AudioPrefab>()) {
        ASSERT_NE(p->source.Get(), nullptr);
        EXPECT_EQ(p->source->clip, clip.get());
    }
    // The extra player is kept as well: the pool grows from the 2 made at load to 3.
    Step(12);
    EXPECT_EQ(audio->pooledCount(), 3u);
    EXPECT_EQ(all(), 3u);
}

}  // namespace
}  // namespace heft::test
