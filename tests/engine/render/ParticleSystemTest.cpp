/*
 * Steps a particle system through simulated frames and compares its live count and its playing and
 * emitting flags with hand-worked numbers. The fixture starts from 10 particles a second, each
 * living 1 s, and tests change those settings before stepping. Rate-driven counts allow one
 * particle either way, since a birth or death may fall on either side of a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

class ParticleSystemTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Null);
        ps = Make("Sparks")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 10;
        ps->startLifetime = 1.0f;
        // The longest run here is 300 frames, or 5 s, so emission never reaches this end unless a
        // test shortens it.
        ps->duration = 100;
    }
    ParticleSystem* ps = nullptr;
};

// 10 per second living 1 s: the count climbs for a second, then holds at 10.
TEST_F(ParticleSystemTest, CountFollowsRateAndLifetime) {
    struct Case {
        int frames;  // cumulative, at 60 per second
        int count;
    };
    const Case cases[] = {{6, 1}, {30, 5}, {60, 10}, {120, 10}, {300, 10}};
    int done = 0;
    for (const Case& c : cases) {
        Step(c.frames - done);
        done = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(ps->particleCount(), c.count, 1);
    }
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsCapAndSimulationSpeed) {
    ps->rateOverTime = 0;
    ps->maxParticles = 25;
    // Asks for 40 at 0.5 s, above the cap of 25. Frame 40 is 0.67 s, just after it; frame 100 is
    // 1.67 s, past the 1.5 s at which those particles die.
    ps->bursts = {{0.5f, 40, 1, 0.1f}};
    Step(20);  // 1/3 s: before the burst
    EXPECT_EQ(ps->particleCount(), 0);
    Step(20);
    EXPECT_EQ(ps->particleCount(), 25);  // capped
    Step(60);
    EXPECT_EQ(ps->particleCount(), 0);  // lifetime over, one cycle only
    ps->Stop(true);
    ps->bursts.clear();
    ps->rateOverTime = 10;
    ps->simulationSpeed = 2;
    ps->Play();
    Step(30);  // half a second at double speed
    EXPECT_NEAR(ps->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsLiveParticles) {
    Step(60);
    ASSERT_GT(ps->particleCount(), 5);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    int before = ps->particleCount();
    Step(1);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), before);
    // Makes 62 frames since Stop, just over the 1 s lifetime, so even the youngest particle has
    // gone.
    Step(61);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    Step(30);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAfterItsDuration) {
    ps->loop = false;
    ps->duration = 0.5f;
    // Half a second of emission gives about 5 particles, which die between 1 and 1.5 s: still
    // alive here, gone by the second check at 2 s.
    Step(60);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    Step(60);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace heft
