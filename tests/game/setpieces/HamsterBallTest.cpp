// The hamster ball: who may climb in, rides that start and end one delayed-call pass
// after the zone asks, the ball growing with the player, game ends, and one ride per level.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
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

}  // namespace
}  // namespace heft::test
