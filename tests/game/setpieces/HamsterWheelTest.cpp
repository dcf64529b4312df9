// The hamster wheel: who may enter, how taps charge it, the door it opens and the
// hand-back to normal running at its exit.
#include <gtest/gtest.h>

#include "game/manipulators/Manipulator.h"
#include "game/setpieces/FTUE_OnOff.h"
#include "game/player/PlayerMovement.h"
#include "game/setpieces/HamsterWheel.h"
#include "game/setpieces/HamsterWheel_Filler.h"
#include "game/setpieces/PlayerUtility_HamsterWheel.h"
#include "tests/game/setpieces/SetPieceFixture.h"

namespace heft::test {
namespace {

class HamsterWheelTest : public SetPieceWorld {
protected:
    void SetUp() override {
        SetPieceWorld::SetUp();
        utility = PlayerWith<PlayerUtility_HamsterWheel>();
        GameObject* w = Make("Wheel");
        w->transform()->SetPosition({3, 0, 5});
        wheel = w->AddComponent<HamsterWheel>();
        wheel->wheel = Point("Drum", {3, 1.5f, 5}, w->transform());
        wheel->CameraPoint = Point("Camera", {3, 4, 0}, w->transform());
        wheel->midPos = Point("Mid", {2, 3, 5}, w->transform());
        wheel->playerPos = Point("Seat", {3, 0.5f, 5}, w->transform());
        wheel->exitPos = Point("Exit", {0, 0, 9}, w->transform());
        wheel->maxSize = 0.6f;
        wheel->timeInWheel = 1.7f;
        GameObject* bar = Make("Bar", w->transform());
        filler = bar->AddComponent<HamsterWheel_Filler>();
        wheel->filler = filler;
        for (int i = 0; i < 4; ++i)
            filler->fillers.push_back(Make("Segment", bar->transform())->AddComponent<MeshRenderer>());
        filler->fillMaterial = &fill;
        filler->emptyMaterial = &empty;
        filler->activeMaterial = &active;
        door = Make("Door")->AddComponent<Manipulator>();
        wheel->doorOpen = door;
        hint = Make("Hint", w->transform());
        wheel->effectInteract = hint;
        electric = Make("Electric", w->transform());
        electric->SetActive(false);
        wheel->electricEffect = electric;
        GameObject* hintRoot = Make("TapHint");
        tapHint = hintRoot->AddComponent<FTUE_OnOff>();
        tapHint->FTUEObject = Make("Blink", hintRoot->transform());
        tapHint->FTUEObject->SetActive(false);
        tapHint->Tap = Make("Tap", tapHint->FTUEObject->transform());
        tapHint->Tap2 = Make("Tap2", tapHint->FTUEObject->transform());
        tapHint->SkipFrames = 10;
        Step(1, 1.0f / 60.0f);
        StartGame();
    }
    void Enter(float size) {
        slider->CurrentValue = size;
        wheel->TriggerRelayEnter(PlayerCollider());
    }
    // Frames of 1/60 s until the player runs the wheel (the jump in is over).
    void UntilSpinning() {
        for (int i = 0; i < 120 && !utility->isSpinning(); ++i) Step(1, 1.0f / 60.0f);
        ASSERT_TRUE(utility->isSpinning());
    }
    // Seconds of running, at 60 fps, until the charge is full, tapping every `tapFrames`
    // frames from the first (0: never); `limit` seconds at most.
    float SpinSeconds(int tapFrames, float limit) {
        int frames = 0;
        while (utility->isSpinning() && frames < static_cast<int>(limit * 60)) {
            const bool tap = tapFrames > 0 && frames % tapFrames == 0;
            if (tap) input->InjectPointerDown(540, 400);
            Step(1, 1.0f / 60.0f);
            if (tap) input->InjectPointerUp(0);
            maxTarget = std::max(maxTarget, utility->targetSpeed());
            ++frames;
        }
        return frames / 60.0f;
    }

    PlayerUtility_HamsterWheel* utility = nullptr;
    HamsterWheel* wheel = nullptr;
    HamsterWheel_Filler* filler = nullptr;
    Manipulator* door = nullptr;
    GameObject* hint = nullptr;
    GameObject* electric = nullptr;
    FTUE_OnOff* tapHint = nullptr;
    Material fill, empty, active;
    float maxTarget = 0.0f;
};

TEST_F(HamsterWheelTest, APlayerUpToMaxSizeClimbsInABiggerOneRunsPast) {
    Enter(0.61f);
    Step(1, 1.0f / 60.0f);
    EXPECT_FALSE(wheel->isDone());
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(checkpoints.empty());

    Enter(0.6f);  // exactly maxSize
    Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(wheel->isDone());
    EXPECT_EQ(state(), &movement->noneMovement);
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(checkpoints, std::vector<std::string>{"Wheel_Started"});
    // Taken once: a second touch starts nothing.
    Enter(0.2f);
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(checkpoints.size(), 1u);
}

TEST_F(HamsterWheelTest, TheJumpInEndsOnTheSeatWithTheElectricEffectOn) {
    Enter(0.3f);
    Step(6, 1.0f / 60.0f);  // still waiting out enterAnimationDelay
    EXPECT_FALSE(utility->activated());
    UntilSpinning();
    EXPECT_NEAR(Vector3::Distance(root->transform()->position(), {3, 0.5f, 5}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(feet(), {3, 0.5f, 5}), 0.0f, 1e-3f);
    EXPECT_TRUE(electric->activeSelf());
    EXPECT_TRUE(tapHint->active());
    EXPECT_TRUE(tapHint->FTUEObject->activeSelf());
    // The bar starts empty.
    for (const auto& s : filler->fillers) EXPECT_EQ(s->sharedMaterial(), &empty);
}

struct TapCase {
    int tapFrames;  // at 60 fps
    float seconds;  // of running until the charge is full
    float highestTarget;  // sampled after each frame's decay of 1/60
};
class HamsterWheelTapTest : public HamsterWheelTest, public ::testing::WithParamInterface<TapCase> {};

// Each tap raises the target by 0.3 up to 0.6; it decays by 1/s, the smoothed speed
// follows in 0.1 s and charges 0.5 per second while it is 0.1 or more.
TEST_P(HamsterWheelTapTest, TapsChargeTheWheelAtTheRateTheyKeepTheSpeedUp) {
    Enter(0.3f);
    UntilSpinning();
    EXPECT_NEAR(SpinSeconds(GetParam().tapFrames, 10.0f), GetParam().seconds, 0.035f);
    EXPECT_FALSE(utility->isSpinning());
    EXPECT_NEAR(maxTarget, GetParam().highestTarget, 1e-5f);
}

// Every 0.3 s the speed never drops below 0.1; every 0.5 s it does between taps; tapping
// every third frame holds the target at the cap and no higher.
INSTANTIATE_TEST_SUITE_P(Rates, HamsterWheelTapTest,
                         ::testing::Values(TapCase{18, 2.07f, 0.3f - 1 / 60.0f}, TapCase{30, 4.07f, 0.3f - 1 / 60.0f},
                                           TapCase{3, 2.07f, 0.6f - 1 / 60.0f}));

TEST_F(HamsterWheelTest, TheTapHintSwapsItsMarksEveryElevenFramesWithSkipFramesTen) {
    FTUE_OnOff::TurnOn();
    ASSERT_TRUE(tapHint->onImage());
    EXPECT_TRUE(tapHint->Tap->activeSelf());
    EXPECT_FALSE(tapHint->Tap2->activeSelf());
    std::vector<int> swaps;
    bool last = tapHint->onImage();
    for (int f = 1; f <= 33; ++f) {
        Step(1, 1.0f / 60.0f);
        if (tapHint->onImage() != last) swaps.push_back(f);
        last = tapHint->onImage();
    }
    EXPECT_EQ(swaps, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(tapHint->Tap->activeSelf(), tapHint->onImage());
    EXPECT_NE(tapHint->Tap2->activeSelf(), tapHint->onImage());
}

TEST_F(HamsterWheelTest, WithoutTapsTheWheelNeverCharges) {
    Enter(0.3f);
    UntilSpinning();
    SpinSeconds(0, 6.0f);
    EXPECT_TRUE(utility->isSpinning());
    EXPECT_EQ(utility->charge(), 0.0f);
    EXPECT_FALSE(door->IsPlaying());
}

TEST_F(HamsterWheelTest, TheFullChargeOpensTheDoorOnceAndHandsThePlayerBackAtTheExit) {
    Enter(0.3f);
    UntilSpinning();
    SpinSeconds(10, 1.2f);  // the bar half full
    EXPECT_EQ(filler->fillers[0]->sharedMaterial(), &fill);
    EXPECT_EQ(filler->fillers[3]->sharedMaterial(), &empty);
    EXPECT_FALSE(door->IsPlaying());
    SpinSeconds(10, 5.0f);
    ASSERT_FALSE(utility->isSpinning());
    EXPECT_TRUE(door->IsPlaying());
    EXPECT_FLOAT_EQ(door->LifeTime, 1.7f);
    EXPECT_FALSE(electric->activeSelf());
    EXPECT_FALSE(tapHint->active());
    EXPECT_FALSE(tapHint->FTUEObject->activeSelf());
    for (const auto& s : filler->fillers) EXPECT_EQ(s->sharedMaterial(), &active);
    EXPECT_EQ(state(), &movement->noneMovement);
    StepSeconds(1.5f);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_TRUE(controller->enabled());
    EXPECT_NEAR(Vector3::Distance(feet(), {0, 0, 9}), 0.0f, 0.05f);
    EXPECT_EQ(checkpoints, (std::vector<std::string>{"Wheel_Started", "Wheel_OpenDoor", "Wheel_Done"}));
}

TEST_F(HamsterWheelTest, AWheelWithoutADoorReportsNoDoorCheckpoint) {
    wheel->doorOpen = nullptr;
    Enter(0.3f);
    UntilSpinning();
    SpinSeconds(10, 5.0f);
    StepSeconds(1.5f);
    EXPECT_EQ(checkpoints, (std::vector<std::string>{"Wheel_Started", "Wheel_Done"}));
}

}  // namespace
}  // namespace heft::test
