// The guided size step: released exactly at the edges of its band and not just outside
// them, reached from the tutorial request and from a platform (once), the arcade hint
// through the cart state's calls, and the pointers blooming in turn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/ftue/FtueArcadeManager.h"
#include "game/ftue/PlatformFtue.h"
#include "game/ftue/PlayerUtility_FtueControl.h"
#include "game/ftue/Pointer.h"
#include "game/ftue/PointerList.h"
#include "game/player/Player_FtueReq.h"
#include "engine/ui/UITypes.h"
#include "game/ui/AlphaFadeUIAnimation.h"
#include "game/ui/UIAnimationTypes.h"
#include "tests/game/setpieces/SetPieceFixture.h"

namespace heft::test {
namespace {

// One frame at 60 per second; the timed checks below count in these.
constexpr float kFrame = 1.0f / 60.0f;

class FtueControlTest : public SetPieceWorld {
protected:
    // The joystick is attached to the movement before the game starts, so the tests can watch it
    // being hidden and shown again with the guided step.
    void SetUp() override {
        SetPieceWorld::SetUp();
        utility = PlayerWith<PlayerUtility_FtueControl>();
        joystickObj = Make("Joystick");
        movement->joyStick = joystickObj->AddComponent<TouchJoystick>();
        Steps(1);
        StartGame();
    }
    // Starts a step with the slider already at the given size. CurrentValue is written directly
    // and not through OnValueChanged, so the starting size does not count as a move by the player.
    // Every release adds one to released.
    void Begin(FtueType type, float size) {
        slider->CurrentValue = size;
        UtilityData_FtueControl data;
        data.ftueType = type;
        utility->Activate(data, [this] { ++released; });
    }

    PlayerUtility_FtueControl* utility = nullptr;
    GameObject* joystickObj = nullptr;
    int released = 0;

    // A screen canvas, a switched-off hint template and the manager that copies it (the copy
    // is made through reflection).
    struct ArcadeHint {
        GameObject* canvas;
        ImageAlphaUIAnimation* anim;
        FtueArcadeManager* manager;
    };
    // The types are registered first because the manager's copy goes through reflection. The anim
    // in the result is the switched-off template, not the copy, so tests can tell the two apart.
    ArcadeHint MakeArcadeHint() {
        RegisterUITypes(TypeRegistry::Instance());
        RegisterUIAnimationTypes(TypeRegistry::Instance());
        GameObject* canvas = Make("Canvas");
        canvas->AddComponent<RectTransform>();
        GameObject* tpl = Make("HintTemplate");
        tpl->SetActive(false);
        auto* anim = tpl->AddComponent<ImageAlphaUIAnimation>();
        FtueArcadeManager* m = Make("ArcadeHint")->AddComponent<FtueArcadeManager>();
        m->parent = canvas->GetComponent<RectTransform>();
        m->arcadeFtuePrefab = anim;
        return {canvas, anim, m};
    }
};

// The bands are 0.8 to 1.0 for GoBig, 0.4 to 0.6 for GoMid and 0 to 0.2 for GoSmall, with both
// ends included. A value 0.0001 outside an edge must keep the player held, which rules out a
// tolerance of that size in the comparison.
TEST_F(FtueControlTest, TheStepIsReleasedOnlyByASliderValueInsideItsInclusiveBand) {
    const float above = 1e-4f;
    struct Case {
        FtueType type;
        float value;
        bool releases;
    } cases[] = {
        {FtueType::GoBig, 0.8f, true},          {FtueType::GoBig, 0.8f - above, false},
        {FtueType::GoBig, 1.0f, true},          {FtueType::GoSmall, 0.2f, true},
        {FtueType::GoSmall, 0.2f + above, false}, {FtueType::GoSmall, 0.0f, true},
        {FtueType::GoMid, 0.4f, true},          {FtueType::GoMid, 0.6f, true},
        {FtueType::GoMid, 0.4f - above, false}, {FtueType::GoMid, 0.6f + above, false},
        {FtueType::GoMid, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.value);
        released = 0;
        // Every case starts at 0.5, which already lies inside the GoMid band. The checks below
        // still expect the player to be held, so starting inside the band releases nothing; a
        // slider move is needed.
        Begin(c.type, 0.5f);
        // While the step waits, the player has no movement, the joystick is hidden and the slider
        // shows its hint at the band's target.
        EXPECT_EQ(state(), &movement->noneMovement);
        EXPECT_FALSE(joystickObj->activeSelf());
        EXPECT_TRUE(slider->showingFTUE());
        EXPECT_EQ(slider->FTUEValue, PlayerUtility_FtueControl::GetValue(c.type));
        slider->OnValueChanged(c.value);
        Steps(1);
        EXPECT_EQ(released, c.releases ? 1 : 0);
        EXPECT_EQ(utility->waiting(), !c.releases);
        EXPECT_EQ(state() == &movement->normalImprovedMovement, c.releases);
        EXPECT_EQ(joystickObj->activeSelf(), c.releases);
        if (!c.releases) {
            // It never ends by itself; the band's target releases it.
            Step(120, kFrame);
            EXPECT_TRUE(utility->waiting());
            // No frame runs between this call and the check, so the release happens inside
            // OnValueChanged itself.
            slider->OnValueChanged(PlayerUtility_FtueControl::GetValue(c.type));
            EXPECT_EQ(released, 1);
        }
        // Released once: later moves call nothing.
        slider->OnValueChanged(PlayerUtility_FtueControl::GetValue(c.type));
        EXPECT_EQ(released, 1);
    }
}

// Each target lies inside its own band: the far ends for GoBig and GoSmall, the middle for GoMid.
// A target outside the band would leave a player who follows the hint held for good.
TEST_F(FtueControlTest, TheHintPointsAtTheBandsTarget) {
    struct Case {
        FtueType type;
        float target;
    } cases[] = {{FtueType::GoBig, 1.0f}, {FtueType::GoMid, 0.5f}, {FtueType::GoSmall, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(PlayerUtility_FtueControl::GetValue(c.type), c.target);
}

TEST_F(FtueControlTest, ATutorialRequestOnStartHoldsThePlayerUntilTheBandAndThenRunsOnDone) {
    Player_FtueReq* req = Make("Request")->AddComponent<Player_FtueReq>();
    req->RequestOnStart = true;
    req->ftueType = FtueType::GoSmall;
    int done = 0;
    req->OnDone.AddListener([&done] { ++done; });
    // The request is made on start, so frames have to run before the step is waiting.
    Step(3, kFrame);
    EXPECT_TRUE(utility->waiting());
    EXPECT_EQ(state(), &movement->noneMovement);
    // 0.21 is just above the GoSmall band and 0.2 is its upper edge, so only the second move runs
    // OnDone and gives the movement back.
    slider->OnValueChanged(0.21f);
    EXPECT_EQ(done, 0);
    slider->OnValueChanged(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
}

TEST_F(FtueControlTest, APlatformStartsItsStepOnceAndDisappears) {
    GameObject* g = Make("Platform");
    PlatformFtue* platform = g->AddComponent<PlatformFtue>();
    platform->ftueType = FtueType::GoBig;
    int activated = 0, finished = 0;
    platform->OnActivated.AddListener([&activated] { ++activated; });
    platform->OnFinish.AddListener([&finished] { ++finished; });
    // The trigger is called directly with the player's collider, so no physics step is needed.
    platform->OnTriggerEnter(*PlayerCollider());
    // The platform is already switched off while the step still waits. Its OnFinish must therefore
    // be raised from the player's release and cannot rely on the platform being updated.
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(utility->ftueType(), FtueType::GoBig);
    EXPECT_EQ(finished, 0);
    slider->OnValueChanged(0.8f);
    EXPECT_EQ(finished, 1);
}

TEST_F(FtueControlTest, TheArcadeHintIsMadeOnceOpenedByTheCartStateAndClosedAtItsFirstPress) {
    auto [canvas, anim, m] = MakeArcadeHint();
    // The manager registers itself as the current tutorial as soon as it is added, which is how
    // the cart state finds it.
    ASSERT_EQ(IArcadeTutorial::current, static_cast<IArcadeTutorial*>(m));

    Transform* seat = Make("Seat")->transform();
    // The seat is given before the state is entered, so the ride has its data from the start. No
    // frame has run since the manager was made, so here the ride itself causes the copy.
    movement->playerMovement_Cart.SetCartData(seat, -1, 1);
    movement->SetState(&movement->playerMovement_Cart);
    UIAnimation* copy = m->ftueInstance();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, anim);
    EXPECT_EQ(copy->transform()->parent(), canvas->transform());
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(copy->isOpen);

    input->InjectPointerDown(500, 800);
    Steps(2);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    // The finger is lifted before the second ride, so the old press cannot close the hint that the
    // ride reopens.
    input->InjectPointerUp(500, 800);
    Steps(1);
    // A second ride reopens the same copy.
    movement->SetState(&movement->normalImprovedMovement);
    movement->SetState(&movement->playerMovement_Cart);
    EXPECT_EQ(m->ftueInstance(), copy);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    // Destruction takes effect during the next step, so the current tutorial is checked for null
    // only after it.
    Object::Destroy(m->gameObject());
    Step(1, kFrame);
    EXPECT_EQ(IArcadeTutorial::current, nullptr);
}

// Copied while the level loads (its Start), so the ride opens a copy that already exists;
// a manager without a template says so only when a ride asks, not at every load.
TEST_F(FtueControlTest, TheArcadeHintIsCopiedAtStartAndWaitsSwitchedOffForTheRide) {
    auto [canvas, anim, m] = MakeArcadeHint();
    // This step runs the manager's Start, which makes the copy and leaves it switched off.
    Steps(1);
    UIAnimation* copy = m->ftueInstance();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, anim);
    EXPECT_EQ(copy->transform()->parent(), canvas->transform());
    EXPECT_FALSE(copy->gameObject()->activeSelf());

    Transform* seat = Make("Seat")->transform();
    movement->playerMovement_Cart.SetCartData(seat, -1, 1);
    movement->SetState(&movement->playerMovement_Cart);
    EXPECT_EQ(m->ftueInstance(), copy);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(copy->isOpen);
    // The cart state is left here so that entering it again below counts as a new ride and asks
    // the second manager for its hint.
    movement->SetState(&movement->normalImprovedMovement);
    Object::Destroy(m->gameObject());
    Steps(1);

    FtueArcadeManager* bare = Make("BareHint")->AddComponent<FtueArcadeManager>();
    Steps(1);
    EXPECT_EQ(bare->ftueInstance(), nullptr);
    // Start has passed without a template and stays silent. The message may appear only after the
    // ride asks.
    EXPECT_FALSE(LogContains("arcadeFtuePrefab is not set"));
    movement->SetState(&movement->playerMovement_Cart);
    EXPECT_TRUE(LogContains("arcadeFtuePrefab is not set"));
}

TEST_F(FtueControlTest, PointersBloomOneAfterAnotherDelayApartRoundAndRound) {
    PointerList* list = Make("Pointers")->AddComponent<PointerList>();
    list->Delay = 0.5f;
    for (int i = 0; i < 3; ++i) {
        GameObject* g = Make("Pointer" + std::to_string(i));
        Pointer* p = g->AddComponent<Pointer>();
        p->sRenderer = g->AddComponent<SpriteRenderer>();
        // A bloom of 0.3 s in a turn of 0.5 s leaves 0.2 s in which no pointer is active.
        p->lerper.Timer.duration = 0.3f;
        p->lerper.SetValues(Color(1, 1, 1, 0), Color(1, 0.5f, 0, 1));
        list->pointers.emplace_back(p);
    }
    // Which pointer is blooming, sampled every 0.25 s from 0.15 s on: each for 0.3 s of its 0.5 s turn.
    std::vector<int> blooming;
    // Nine frames are 0.15 s, the middle of the first bloom. Sampling in the middle keeps the
    // result clear of rounding at the edges of a bloom.
    Step(9, kFrame);
    for (int tick = 0; tick < 8; ++tick) {
        // -1 stands for no pointer blooming.
        int which = -1;
        for (int i = 0; i < 3; ++i)
            if (list->pointers[static_cast<size_t>(i)]->activated()) which = i;
        blooming.push_back(which);
        Step(15, kFrame);
    }
    // Samples fall at 0.15, 0.40, 0.65, 0.90, 1.15, 1.40, 1.65 and 1.90 s. Pointer 0 blooms from 0
    // to 0.3 s, pointer 1 from 0.5 to 0.8 s and pointer 2 from 1.0 to 1.3 s; pointer 0 starts
    // again at 1.5 s.
    EXPECT_EQ(blooming, (std::vector<int>{0, -1, 1, -1, 2, -1, 0, -1}));
    // Pointer 2 finished at about 1.3 s and its next turn starts at 2.5 s, so at 2.15 s it rests
    // on its end colour.
    const Color end = list->pointers[2]->sRenderer->color;
    EXPECT_NEAR(end.a, 1.0f, 1e-4f);  // a bloom ends on the lerp's last colour
}

}  // namespace
}  // namespace heft::test
