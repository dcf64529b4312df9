// The hamster ball: who may climb in, rides that start and end one delayed-call pass
// after the zone asks, the ball growing with the player, game ends, one ride per level, and
// the puff's kept copies.
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "game/player/PlayerMovement.h"
#include "game/setpieces/HamsterBall.h"
#include "game/setpieces/PlayerUtility_HamsterBall.h"
#include "tests/game/setpieces/SetPieceFixture.h"

namespace heft::test {
namespace {

class HamsterBallTest : public SetPieceWorld {
protected:
    void SetUp() override {
        SetPieceWorld::SetUp();
        utility = PlayerWith<PlayerUtility_HamsterBall>();
        first = MakeBall("Ball", {0, 1, 3});
        second = MakeBall("Ball2", {0, 1, 30});
        Step(1, 0.02f);
        StartGame();
    }
    HamsterBall* MakeBall(const std::string& name, Vector3 at) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(at);
        auto* b = g->AddComponent<HamsterBall>();
        b->ball = g->AddComponent<Rigidbody>();
        b->ball->SetIsKinematic(true);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->SetRadius(1.0f);
        sphere->SetIsTrigger(true);
        b->col = sphere;
        b->playerPos = Point(name + "Seat", at + Vector3(0, -0.4f, 0), g->transform());
        b->enterCollider = Make(name + "Enter", g->transform());
        b->exitCollider = Make(name + "Exit");
        b->minScale = {1, 1, 1};
        b->maxScale = {2, 2, 2};
        b->minSize = 0.2f;
        b->maxSize = 0.8f;
        return b;
    }
    void Touch(HamsterBall* b, float size) {
        slider->CurrentValue = size;
        b->TriggerEnterEvent(PlayerCollider());
    }
    // The ball reaching its exit zone.
    void Arrive(HamsterBall* b) { b->TriggerEnterEvent(b->col.Get()); }

    PlayerUtility_HamsterBall* utility = nullptr;
    HamsterBall* first = nullptr;
    HamsterBall* second = nullptr;
};

struct SizeCase {
    float size;
    bool rides;
};
class HamsterBallSizeTest : public HamsterBallTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HamsterBallSizeTest, OnlyAPlayerInsideTheSizeRangeClimbsIn) {
    Touch(first, GetParam().size);
    Step(1, 0.02f);
    EXPECT_EQ(state() == &movement->playerMovement_Ball, GetParam().rides);
    EXPECT_EQ(first->exitCollider->activeSelf(), GetParam().rides);
    EXPECT_EQ(first->enterCollider->activeSelf(), !GetParam().rides);
}

// Both ends of [minSize, maxSize] = [0.2, 0.8] are inside.
INSTANTIATE_TEST_SUITE_P(Range, HamsterBallSizeTest,
                         ::testing::Values(SizeCase{0.19f, false}, SizeCase{0.2f, true}, SizeCase{0.8f, true},
                                           SizeCase{0.81f, false}));

TEST_F(HamsterBallTest, NothingHappensBeforeTheRunStarts) {
    GameObject* g = Make("Late");
    auto* late = g->AddComponent<HamsterBall>();
    late->enterCollider = Make("LateEnter", g->transform());
    late->exitCollider = Make("LateExit");
    // Its first frame comes after the start message: it never heard it.
    Step(1, 0.02f);
    Touch(late, 0.5f);
    Step(2, 0.02f);
    EXPECT_FALSE(late->gameStarted());
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
}

TEST_F(HamsterBallTest, TheRideStartsAndEndsInTheNextPassOfDelayedCalls) {
    Touch(first, 0.5f);
    // Inside the trigger call nothing has changed yet.
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_TRUE(first->ball->isKinematic());
    Step(1, 0.02f);
    EXPECT_EQ(state(), &movement->playerMovement_Ball);
    EXPECT_TRUE(utility->started());
    EXPECT_FALSE(first->ball->isKinematic());
    EXPECT_FALSE(first->col->isTrigger());
    EXPECT_EQ(movement->playerMovement_Ball.ball.Get(), first->ball.Get());
    EXPECT_EQ(movement->playerMovement_Ball.yOffset.Get(), first->playerPos.Get());
    EXPECT_TRUE(movement->playerMovement_Ball.initialized);

    // The ball grows and shrinks with the player from now on.
    slider->OnValueChanged(1.0f);
    EXPECT_NEAR(first->transform()->localScale().x, 2.0f, 1e-5f);
    slider->OnValueChanged(0.25f);
    EXPECT_NEAR(first->transform()->localScale().x, 1.25f, 1e-5f);

    Arrive(first);
    EXPECT_TRUE(first->done());
    EXPECT_EQ(state(), &movement->playerMovement_Ball);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    Step(1, 0.02f);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->exitCollider->activeSelf());
    // No longer listening to the size.
    slider->OnValueChanged(1.0f);
    EXPECT_NEAR(first->transform()->localScale().x, 1.25f, 1e-5f);
}

TEST_F(HamsterBallTest, AGameEndDuringARideEndsItAndOtherwiseOnlyClosesTheBalls) {
    Touch(first, 0.5f);
    Step(1, 0.02f);
    ASSERT_EQ(state(), &movement->playerMovement_Ball);
    Msg::Queue<Game_GameEnded>(1, true, std::string());
    Step(2, 0.02f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->done());
    EXPECT_TRUE(second->done());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_TRUE(second->enterCollider->activeSelf());
}

TEST_F(HamsterBallTest, ASecondBallGivesNoRideOnlyTheEndOfTheFirst) {
    Touch(first, 0.5f);
    Step(1, 0.02f);
    Arrive(first);
    Step(1, 0.02f);
    ASSERT_EQ(state(), &movement->normalImprovedMovement);

    Touch(second, 0.5f);
    Step(2, 0.02f);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_TRUE(second->ball->isKinematic());
    EXPECT_TRUE(second->col->isTrigger());
    EXPECT_EQ(utility->hamsterBall(), first);
}

// The puff: copied when the ball starts, shown from a kept copy, copied again only while
// the kept ones still play.
class HamsterBallPuffTest : public HamsterBallTest {
protected:
    void SetUp() override {
        HamsterBallTest::SetUp();
        engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Null);  // particles simulate there
        RegisterRenderTypes(TypeRegistry::Instance());                     // the copies go through reflection
        puff = Make("Puff");
        auto* ps = puff->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.2f;
        ps->startLifetime = MinMaxFloat{0.1f, 0.3f};
        ps->startSpeed = MinMaxFloat{1.0f, 3.0f};
        ps->rateOverTime = 0;
        ps->bursts = {{0.0f, 6, 1, 0.1f}};
        ps->shape = ParticleShape::Sphere;
        ps->simulationSpace = ParticleSimulationSpace::World;
        ps->maxParticles = 20;
        ps->randomSeed = 7;
        puff->SetActive(false);  // a template waiting in the level, as shipped
        ball = MakeBall("PuffBall", {0, 1, 60});
        ball->puffEffect = puff;
        Step(1, 0.02f);  // its Start
    }
    GameObject* Kept(size_t i) const { return ball->puffCopies()[i].Get(); }
    static ParticleSystem* Sys(GameObject* g) { return g->GetComponent<ParticleSystem>(); }

    GameObject* puff = nullptr;
    HamsterBall* ball = nullptr;
};

TEST_F(HamsterBallPuffTest, TheFirstCopyIsMadeAtStartAndWaitsSwitchedOff) {
    ASSERT_NE(Kept(0), nullptr);
    EXPECT_NE(Kept(0), puff);
    EXPECT_FALSE(Kept(0)->activeSelf());
    EXPECT_EQ(Kept(1), nullptr);
    ASSERT_NE(Sys(Kept(0)), nullptr);
    EXPECT_EQ(Sys(Kept(0))->particleCount(), 0);
}

// A finished copy shown again must look like a copy made then: same place, same burst, same
// random sequence, nothing left of its last show.
TEST_F(HamsterBallPuffTest, AFinishedCopyPlaysAgainLikeANewCopy) {
    ball->PlayEnterEffect({1, 0, 5});
    GameObject* kept = Kept(0);
    Step(3, 0.02f);
    EXPECT_EQ(Sys(kept)->particleCount(), 6);
    Step(40, 0.02f);  // 0.8 s: the burst is over and every particle gone
    ASSERT_FALSE(Sys(kept)->IsAlive());

    const Vector3 at{-2, 0, 9};
    ball->PlayEnterEffect(at);
    GameObject* fresh = Instantiate(puff, at, Quaternion::identity());
    fresh->SetActive(true);
    EXPECT_EQ(Kept(0), kept);  // shown again, not copied
    EXPECT_EQ(Kept(1), nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        Step(1, 0.02f);
        SCOPED_TRACE(frame);
        const auto& a = Sys(kept)->particles();
        const auto& b = Sys(fresh)->particles();
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(a.size(), 6u);
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR((a[i].position - b[i].position).magnitude(), 0.0f, 1e-5f);
            EXPECT_NEAR(a[i].remaining, b[i].remaining, 1e-6f);
        }
    }
}

TEST_F(HamsterBallPuffTest, ACopyStillPlayingIsLeftWhereItIsAndAnotherShows) {
    const Vector3 first{1, 0, 5}, second{3, 0, 7}, third{5, 0, 9};
    ball->PlayEnterEffect(first);
    Step(1, 0.02f);
    ball->PlayEnterEffect(second);  // the first still bursts
    Step(1, 0.02f);
    ASSERT_NE(Kept(1), nullptr);
    EXPECT_NE(Kept(1), Kept(0));
    EXPECT_EQ(Kept(0)->transform()->position(), first);
    EXPECT_EQ(Kept(1)->transform()->position(), second);
    EXPECT_TRUE(Sys(Kept(0))->IsAlive());
    EXPECT_TRUE(Sys(Kept(1))->IsAlive());

    // Both kept ones busy: a copy of its own, and neither kept one moves.
    const size_t before = ParticleSystem::All().size();
    ball->PlayEnterEffect(third);
    Step(1, 0.02f);
    EXPECT_EQ(ParticleSystem::All().size(), before + 1);
    EXPECT_EQ(Kept(0)->transform()->position(), first);
    EXPECT_EQ(Kept(1)->transform()->position(), second);
    size_t atThird = 0;
    for (ParticleSystem* ps : ParticleSystem::All())
        if (ps->transform()->position() == third && ps->particleCount() == 6) ++atThird;
    EXPECT_EQ(atThird, 1u);
}

TEST_F(HamsterBallPuffTest, AKeptCopyDestroyedElsewhereIsCopiedAgain) {
    Object::Destroy(Kept(0));
    Step(1, 0.02f);
    ASSERT_EQ(Kept(0), nullptr);
    ball->PlayEnterEffect({1, 0, 5});
    Step(1, 0.02f);
    ASSERT_NE(Kept(0), nullptr);
    EXPECT_TRUE(Kept(0)->activeSelf());
    EXPECT_EQ(Sys(Kept(0))->particleCount(), 6);
}

}  // namespace
}  // namespace heft::test
