// The movement states driven through the real host, controller and physics: walking,
// falling, sliding, the push, the ball, the cart, the cat and the shove of pushables.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "game/obstacles/Obstacles_Pushable.h"
#include "game/player/Player_ObstaclePush.h"
#include "game/player/SizeBlend.h"
#include "tests/game/player/PlayerFixture.h"

namespace heft::test {
namespace {

// The bonus is a flat amount in m/s added to the speed the size gives: at size 0.5, 2.0 plus a
// bonus of 0.5 is expected to run at 2.5.
struct FixedBonus final : ISpeedUpgrade {
    float bonus = 0.0f;
    float PlayerExtraSpeed() const override { return bonus; }
};

// Tests that need a plain run on flat ground call Running. Those that need another start (in the
// air, on a slope, a speed zone set first) build the scene themselves, in the same order.
class MovementStates : public PlayerWorld {
protected:
    // A running player on flat ground, feet at the origin, size t.
    void Running(float t, Vector2 stick = {0, 1}) {
        Ground();
        MakePlayer();
        Steps(1);
        // Size and stick are set before StartGame, so the first running step already uses them.
        slider->ForceSlider(t);
        movement->SetDirectionOverride(stick);
        StartGame();
    }
    // Returns the state object held by the movement component, not the active state, so it can
    // still be read after another state has taken over or movement has stopped.
    PlayerMovement_NormalImproved& normal() { return movement->normalImprovedMovement; }
};

// ---- normal improved: walk speeds ------------------------------------------------------

struct WalkCase {
    // Becomes part of the gtest name, so it must be unique within the suite and contain no spaces
    // or punctuation.
    const char* name;
    float size;
    float bonus;
    float fixedSpeed;  // < 0: no speed zone
    float expected;    // m/s at full deflection
};

class WalkSpeed : public MovementStates, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkSpeed, CoversTheExpectedGroundInOneSecond) {
    const WalkCase& c = GetParam();
    FixedBonus upgrade;
    upgrade.bonus = c.bonus;
    ISpeedUpgrade::current = &upgrade;
    Ground();
    MakePlayer();
    Steps(1);
    slider->ForceSlider(c.size);
    // The zone is set before the run starts, so this case also checks that starting keeps it.
    if (c.fixedSpeed >= 0.0f) normal().UseFixSpeed(c.fixedSpeed);
    movement->SetDirectionOverride({0, 1});
    StartGame();
    // A short lead-in keeps the start of the run out of the measurement. The next 50 steps of 0.02
    // s make exactly one second, so the metres covered can be compared directly with a speed in
    // m/s.
    Steps(5);
    const Vector3 from = feet();
    Steps(50);
    const Vector3 moved = feet() - from;
    EXPECT_NEAR(moved.z, c.expected, 0.03f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(root->transform()->position().z, feet().z, 1e-4f) << "the visible root follows the controller";
}

// The zone case has the same size and bonus as halfWithUpgrade, so a leftover influence of either
// would show up against the expected 4.0.
INSTANTIATE_TEST_SUITE_P(
    NormalImproved, WalkSpeed,
    ::testing::Values(WalkCase{"thin", 0.0f, 0.0f, -1.0f, 1.0f}, WalkCase{"half", 0.5f, 0.0f, -1.0f, 2.0f},
                      WalkCase{"fat", 1.0f, 0.0f, -1.0f, 3.0f}, WalkCase{"halfWithUpgrade", 0.5f, 0.5f, -1.0f, 2.5f},
                      // A speed zone replaces both the size speed and the upgrade bonus.
                      WalkCase{"speedZone", 0.5f, 0.5f, 4.0f, 4.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementStates, SpeedZoneResetGivesTheSizeSpeedBackAndOtherStatesIgnoreZones) {
    Running(0.5f);
    movement->ChangeMinSpeed(6.0f);
    EXPECT_TRUE(normal().UseFixedSpeed);
    // The reset goes through the movement component, as the change did, and the flag is read with
    // no step in between: both take effect at once.
    movement->ResetMinSpeed();
    EXPECT_FALSE(normal().UseFixedSpeed);

    // A zone met while riding the ball does not reach the normal state.
    movement->SetState(&movement->playerMovement_Ball);
    movement->ChangeMinSpeed(6.0f);
    // The flag is read only after the normal state is active again, so a zone remembered by the
    // component and handed over at the switch would fail here too.
    movement->SetState(&movement->normalImprovedMovement);
    EXPECT_FALSE(normal().UseFixedSpeed);
}

TEST_F(MovementStates, SizeChangeWhileRunningChangesSpeedAtOnceAndStopsAfterTheStateEnds) {
    Running(0.0f);
    EXPECT_FLOAT_EQ(normal().walkSpeed(), 1.0f);
    // No step runs between the size change and the checks, so the speeds must be recomputed by the
    // change itself and not on the next frame.
    slider->ForceSlider(1.0f);
    EXPECT_FLOAT_EQ(normal().walkSpeed(), 3.0f);
    // The slide speed has its own size values and is no fixed multiple of the walk speed: 6
    // against 3 at size 1, but 5 against 2 at size 0.5.
    EXPECT_FLOAT_EQ(normal().slideSpeed(), 6.0f);
    movement->StopMovement();
    // A state that still listened would drop to 1.0 here, so the unchanged 3.0 shows that stopping
    // ended the subscription.
    slider->ForceSlider(0.0f);
    EXPECT_FLOAT_EQ(normal().walkSpeed(), 3.0f) << "an ended state no longer listens to the size";
}

TEST_F(MovementStates, CannotMoveFreezesTheRun) {
    Running(0.5f);
    Steps(5);
    // The stick stays pushed forward. Without the freeze, 20 steps at 2 m/s would carry the player
    // 0.8 m.
    normal().SetCanMove(false);
    const Vector3 at = feet();
    Steps(20);
    EXPECT_NEAR(Vector3::Distance(at, feet()), 0.0f, 1e-4f);
}

// ---- normal improved: gravity ------------------------------------------------------------

struct FallCase {
    float size;
    float acceleration;  // m/s^2
};

class Falling : public MovementStates, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Falling, VerticalSpeedGrowsWithTheSizeGravity) {
    MakePlayer({0, 100, 0});  // no ground below
    Steps(1);
    slider->ForceSlider(GetParam().size);
    StartGame();
    Steps(3);
    // Only the gain in speed is compared, so whatever the first steps built up cancels out.
    const float before = normal().moveDirection().y;
    Steps(10);
    // Ten steps are 0.2 s, so the speed must change by -6 m/s at an acceleration of 30 and by -16
    // m/s at 80.
    EXPECT_NEAR(normal().moveDirection().y - before, -GetParam().acceleration * 0.2f, 1e-3f);
}

// Gravity is a switch, not a blend: 0.3 still falls with 30, and 0.31 already falls with the full
// 80.
INSTANTIATE_TEST_SUITE_P(NormalImproved, Falling, ::testing::Values(FallCase{0.0f, 30.0f}, FallCase{0.3f, 30.0f}, FallCase{0.31f, 80.0f}, FallCase{1.0f, 80.0f}));

TEST_F(MovementStates, DampedVerticalSpeedHoldsItsTargetButABigBodyStillSinks) {
    MakePlayer({0, 100, 0});
    Steps(1);
    slider->ForceSlider(0.2f);
    // Damping and its target are in place before the start, and there is no ground, so only the
    // damping can hold the speed at 0. Undamped, ten steps at 30 m/s² would reach about -6.
    normal().EnableMoveDirectionDamp(true);
    normal().SetY(0.0f);
    StartGame();
    Steps(10);
    EXPECT_NEAR(normal().moveDirection().y, 0.0f, 1e-5f);
    // Damping and target stay as they were. Only the size changes, so the sinking that follows
    // comes from the size alone.
    slider->ForceSlider(0.5f);
    Steps(10);
    EXPECT_LT(normal().moveDirection().y, -0.1f);
}

TEST_F(MovementStates, LandingStopsTheFall) {
    Ground();
    MakePlayer({0, 1, 0});
    Steps(1);
    StartGame();
    // 60 steps are 1.2 s. A fall of one metre takes about 0.26 s at 30 m/s² and less at 80, so
    // most of this time is spent standing on the ground.
    Steps(60);
    EXPECT_TRUE(movement->IsGrounded);
    EXPECT_NEAR(feet().y, 0.0f, 0.12f);
    // The bound is the speed one step adds at 30 m/s², -0.6, plus a small margin. Gravity that
    // kept adding up while grounded would pass it within a few steps.
    EXPECT_GT(normal().moveDirection().y, -30.0f * 0.02f - 1e-3f) << "the vertical speed resets on the ground";
}

// ---- normal improved: sliding ------------------------------------------------------------

struct SlopeCase {
    float degrees;
    bool slides;
};

class Sliding : public MovementStates, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Sliding, SteeperThanTheLimitAddsTheSlideSpeedAlongTheGroundNormal) {
    // A slope rising towards +z, 200 m long, its surface through the origin.
    GameObject* slope = Box("Slope", {0, 0, 0}, {20, 1, 200}, {-GetParam().degrees, 0, 0});
    // Read after the tilt. Since the slope rises towards +z, the normal leans towards -z: at 35
    // degrees it is about (0, 0.82, -0.57).
    const Vector3 n = slope->transform()->up();
    // The box is 1 thick, so moving its centre half a unit against the normal brings the upper
    // face to the origin, whatever the angle.
    slope->transform()->SetPosition(n * -0.5f);
    MakePlayer({0, 0.3f, 0});
    // The limit of 20 lies between the two tested angles, 10 and 35 degrees.
    controller->SetSlopeLimit(20.0f);
    Steps(1);
    // With the stick centred, any horizontal speed can come only from sliding.
    movement->SetDirectionOverride({0, 0});
    StartGame();
    Steps(15);
    ASSERT_TRUE(normal().sliding() == GetParam().slides);
    if (GetParam().slides) {
        // At size 0.5 the slide speed is 5; x and z are rebuilt from the input every frame.
        EXPECT_NEAR(normal().moveDirection().x, 5.0f * n.x, 0.01f);
        // At 35 degrees this is 5 x -0.57, about -2.9 m/s, which points downhill.
        EXPECT_NEAR(normal().moveDirection().z, 5.0f * n.z, 0.01f);
        EXPECT_LT(feet().z, -0.2f) << "slides downhill";
    } else {
        EXPECT_NEAR(normal().moveDirection().z, 0.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(NormalImproved, Sliding, ::testing::Values(SlopeCase{10.0f, false}, SlopeCase{35.0f, true}));

// ---- push --------------------------------------------------------------------------------

TEST_F(MovementStates, PushDrivesBackwardsForItsTimeThenRunsNormallyWithoutInput) {
    Running(0.5f, {0, 1});
    GameObject* effect = Make("HitEffect");
    movement->hitEffect = effect;
    auto& push = movement->playerMovement_push;
    push.timeBeingPushed = 0.3f;
    push.pushAmount = 5.0f;
    Steps(10);  // facing +z now
    // The stick is released before the hit, so the distances below contain only the push and no
    // walking once it has ended.
    movement->SetDirectionOverride({0, 0});
    const Vector3 at = feet();
    // Taken before the push, because the head moves away with the body while the effect stays
    // where it appeared.
    const Vector3 headAtHit = head->position();
    // The state is compared right after this call, without a step, so the switch must happen
    // inside the call.
    player->PushPlayer();
    EXPECT_EQ(state(), &push);
    ASSERT_EQ(Player::instance.Get(), player);

    Steps(10);
    EXPECT_EQ(state(), &push);
    // Ten steps are 0.2 s, within the 0.3 s of the push: one metre backwards.
    EXPECT_NEAR(feet().z - at.z, -5.0f * 0.2f, 0.03f);
    Steps(10);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    // 0.4 s have passed, but the push ends at 0.3 s, so 1.5 m and not 2. The tolerance is wide
    // enough for one step more or less, 5 x 0.02 = 0.1 m.
    EXPECT_NEAR(feet().z - at.z, -5.0f * 0.3f, 0.11f);

    // The hit effect appeared at the head, unrotated.
    GameObject* copy = nullptr;
    // Instantiated copies carry the "(Clone)" suffix, which tells the copy from the original that
    // is also in the scene.
    for (GameObject* g : SceneManager::GetActiveScene()->GetRootGameObjects())
        if (g->name() == "HitEffect(Clone)") copy = g;
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(Vector3::Distance(copy->transform()->position(), headAtHit), 0.0f, 1e-4f);
    EXPECT_TRUE(copy->transform()->rotation() == Quaternion::identity());

    movement->SetDirectionOverride({0, 1});
    const Vector3 back = feet();
    Steps(25);
    // 25 steps at 2 m/s make one metre. The limit of 0.9 leaves a little room for the start.
    EXPECT_GT(feet().z - back.z, 0.9f) << "runs forward again";
}

// ---- ball --------------------------------------------------------------------------------

class BallState : public MovementStates {
protected:
    void SetUpBall() {
        // The player starts 30 m above the ball, so a later jump to the seat cannot be mistaken
        // for staying in place.
        MakePlayer({0, 50, 0});
        Steps(1);
        GameObject* b = Make("Ball");
        b->SetLayer(PlayerLayer);  // the player sits inside: they must not collide
        b->transform()->SetPosition({0, 20, 0});
        b->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ballBody = b->AddComponent<Rigidbody>();
        // Gravity and drag are off and the spin limit is raised, so the torque of the state alone
        // changes the angular velocity. TorqueOfOneStep depends on this.
        ballBody->SetUseGravity(false);
        ballBody->SetAngularDrag(0.0f);
        ballBody->SetMaxAngularVelocity(1000.0f);
        GameObject* inner = Make("Inner", b->transform());
        // The stretched height makes the seat's world offset differ from its local one: -0.2
        // becomes -0.4.
        inner->transform()->SetLocalScale({1, 2, 1});
        seat = Make("Seat", inner->transform())->transform();
        seat->SetLocalPosition({0, -0.2f, 0});
        Steps(1);  // the ball enters the world
    }
    // Torque of one step, from the angular velocity it gave the ball (I = 0.4 m r^2).
    Vector3 TorqueOfOneStep() {
        const Vector3 w0 = ballBody->angularVelocity();
        Steps(1);
        // Torque is inertia times the change in spin over time. The mass is left at 1 and the
        // radius is 0.5, so the inertia is 0.1 and the factor 0.1 / 0.02 = 5: a gain of 1.4 rad/s
        // means a torque of 7. A change to the ball's mass or radius must be repeated here.
        return (ballBody->angularVelocity() - w0) * (0.4f * 1.0f * 0.25f / 0.02f);
    }
    // Both pointers are null until SetUpBall has run, and the objects belong to the scene.
    Rigidbody* ballBody = nullptr;
    Transform* seat = nullptr;
};

struct BallTorqueCase {
    float size;
    Vector2 stick;
    Vector3 torque;
};

class BallTorque : public BallState, public ::testing::WithParamInterface<BallTorqueCase> {};

TEST_P(BallTorque, FollowsTheStickLinearlyInSize) {
    SetUpBall();
    slider->ForceSlider(GetParam().size);
    // The state applies torque only once SetData has given it the ball and seat, so this comes
    // before the measured step.
    movement->playerMovement_Ball.SetData(ballBody, seat);
    movement->SetState(&movement->playerMovement_Ball);
    movement->SetDirectionOverride(GetParam().stick);
    const Vector3 torque = TorqueOfOneStep();
    EXPECT_NEAR(torque.x, GetParam().torque.x, 0.05f);
    EXPECT_NEAR(torque.y, 0.0f, 0.05f);
    EXPECT_NEAR(torque.z, GetParam().torque.z, 0.05f);
}

// The torque is 7 + 8 x size and stops growing at size 1: size 2 expects 15, not 23. Stick forward
// turns the ball around +x and stick right around -z, the axes that roll it that way.
INSTANTIATE_TEST_SUITE_P(Ball, BallTorque,
                         ::testing::Values(BallTorqueCase{0.0f, {0, 1}, {7, 0, 0}}, BallTorqueCase{1.0f, {0, 1}, {15, 0, 0}},
                                           // Linear: the middle is 11, not a three-point blend.
                                           BallTorqueCase{0.5f, {0, 1}, {11, 0, 0}}, BallTorqueCase{1.0f, {1, 0}, {0, 0, -15}},
                                           BallTorqueCase{2.0f, {0, 1}, {15, 0, 0}}));

TEST_F(BallState, SeatFollowsTheBallAndNothingHappensBeforeTheBallIsGiven) {
    SetUpBall();
    movement->SetDirectionOverride({0, 1});
    movement->playerMovement_Ball.ball = ballBody;  // data without the initialized flag
    movement->SetState(&movement->playerMovement_Ball);
    // This call also runs the step after which the feet are checked: an uninitialized ball state
    // neither turns the ball, nor seats the player, nor lets the player fall.
    EXPECT_NEAR(TorqueOfOneStep().magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(feet().y, 50.0f, 1e-3f);

    movement->playerMovement_Ball.SetData(ballBody, seat);
    Steps(1);
    // The seat's local height times its parent's height scale: 20 - 0.2 * 2.
    EXPECT_NEAR(feet().y, ballBody->transform()->position().y - 0.4f, 0.02f);
    EXPECT_NEAR(root->transform()->position().y, feet().y, 1e-4f);
    EXPECT_GT(rotation->forward().z, 0.99f) << "faces the stick direction";
}

// ---- cart --------------------------------------------------------------------------------

struct RecordingTutorial final : IArcadeTutorial {
    // Keeps the calls in order, so comparing the whole list checks the sequence and also that no
    // call came twice.
    std::vector<std::string> calls;
    void OpenFtue() override { calls.push_back("Open"); }
    void CloseFtue() override { calls.push_back("Close"); }
};

struct CartCase {
    const char* name;
    float startX;
    float dragPixels;
    float sensitivity;
    float minX, maxX;
    float expectedTarget;
};

class CartState : public MovementStates {
protected:
    void SetUpCart(float startX, float sensitivity, float minX, float maxX) {
        // Set before the state is entered, because entering it is what opens the tutorial.
        IArcadeTutorial::current = &tutorial;
        Ground();
        MakePlayer();
        Steps(1);
        vehicle = Make("Vehicle")->transform();
        vehicle->SetPosition({0, 3, 10});
        seatT = Make("Seat", vehicle)->transform();
        // The seat moves in the vehicle's local space, so startX and both limits are relative to
        // the vehicle and not to the world.
        seatT->SetLocalPosition({startX, 0, 0});
        auto& cart = movement->playerMovement_Cart;
        cart.sensitivity = sensitivity;
        // Seat, limits and sensitivity are all set before SetState, so the ride starts with
        // complete data.
        cart.SetCartData(seatT, minX, maxX);
        movement->SetState(&cart);
    }
    RecordingTutorial tutorial;
    Transform* vehicle = nullptr;
    Transform* seatT = nullptr;
};

class CartDrag : public CartState, public ::testing::WithParamInterface<CartCase> {};

TEST_P(CartDrag, OneStepOfDragMovesTheSeatTargetWithinItsLimits) {
    const CartCase& c = GetParam();
    SetUpCart(c.startX, c.sensitivity, c.minX, c.maxX);
    input->InjectPointerDown(500, 800);
    // The press gets a step of its own, so the state has a starting point before the pointer
    // moves. The move is then the only drag the next step sees.
    Steps(1);
    input->InjectPointerMove(500 + c.dragPixels, 800);
    Steps(1);
    // The target is checked, not the seat itself, because the seat needs several steps to reach
    // it.
    EXPECT_NEAR(movement->playerMovement_Cart.nextPos().x, c.expectedTarget, 1e-4f);
}

// 100 pixels at sensitivity 1 shift the target by 0.02, and at 3 by 0.06. The last two cases are
// cut off by the limit: 0.99 + 0.02 ends at 1.0, and 0.02 ends at 0.01.
INSTANTIATE_TEST_SUITE_P(Cart, CartDrag,
                         ::testing::Values(CartCase{"right", 0.0f, 100.0f, 1.0f, -1.0f, 1.0f, 0.02f},
                                           CartCase{"left", 0.0f, -100.0f, 1.0f, -1.0f, 1.0f, -0.02f},
                                           CartCase{"sensitive", 0.0f, 100.0f, 3.0f, -1.0f, 1.0f, 0.06f},
                                           CartCase{"atRightLimit", 0.99f, 100.0f, 1.0f, -1.0f, 1.0f, 1.0f},
                                           CartCase{"narrowLimit", 0.0f, 100.0f, 1.0f, -1.0f, 0.01f, 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartState, RideSwitchesTheControllerOffAndTheTutorialClosesAtTheFirstPressOnly) {
    SetUpCart(0.0f, 1.0f, -1.0f, 1.0f);
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"Open"}));
    // The second round is there for the tutorial: another press must not close it again.
    for (int press = 0; press < 2; ++press) {
        input->InjectPointerDown(500, 800);
        Steps(1);
        input->InjectPointerMove(700, 800);
        Steps(5);
        input->InjectPointerUp(700, 800);
        Steps(1);
        EXPECT_FALSE(movement->playerMovement_Cart.isHold());
        EXPECT_FLOAT_EQ(movement->playerMovement_Cart.xDirection(), 0.0f) << "no lean after the release";
    }
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"Open", "Close"}));
    // Checked after the release, so letting go does not send the seat back to the middle.
    EXPECT_GT(seatT->localPosition().x, 0.01f);

    // The vehicle carried the player away; leaving puts the controller where the body is.
    root->transform()->SetPosition({3, 2, 40});
    // The root was moved while the controller was off. If leaving only switched the controller
    // back on, feet() would still report the old place.
    movement->SetState(&movement->normalImprovedMovement);
    EXPECT_TRUE(controller->enabled());
    EXPECT_NEAR(Vector3::Distance(feet(), {3, 2, 40}), 0.0f, 1e-4f);
}

// On a phone the drag is a finger, and frames (60 a second) do not each have a physics step
// (50 a second): a press in a frame without one still starts the drag.
TEST_F(CartState, AFingerOrTheMouseDragsTheSeatWhateverFrameThePressFallsIn) {
    struct Case {
        const char* name;
        bool finger;
        int framesBeforeDown;  // shifts the press against the physics steps
    } cases[] = {{"finger", true, 0}, {"finger, other phase", true, 1}, {"finger, third phase", true, 2},
                 {"mouse", false, 0}, {"mouse, other phase", false, 1}};
    SetUpCart(0.0f, 1.0f, -1.0f, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the middle, otherwise the shift left by the case before could
        // satisfy the check on the seat.
        seatT->SetLocalPosition({0, 0, 0});
        // Six frames of 1/60 s last as long as five steps of 0.02 s, so one frame in six has no
        // step. Waiting 0, 1 or 2 frames moves the press within that cycle.
        Step(c.framesBeforeDown, 1.0f / 60.0f);
        if (c.finger) input->InjectTouchDown(7, 500, 800);
        else input->InjectPointerDown(500, 800);
        Step(1, 1.0f / 60.0f);
        for (int i = 1; i <= 10; ++i) {
            if (c.finger) input->InjectTouchMove(7, 500 + 30.0f * i, 800);
            else input->InjectPointerMove(500 + 30.0f * i, 800);
            Step(1, 1.0f / 60.0f);
        }
        EXPECT_TRUE(movement->playerMovement_Cart.isHold());
        // The pointer rests but stays down, which gives the seat time to catch up with its target.
        Step(20, 1.0f / 60.0f);
        EXPECT_GT(seatT->localPosition().x, 0.005f);  // the seat moved right with the drag
        if (c.finger) input->InjectTouchUp(7, 800, 800);
        else input->InjectPointerUp(800, 800);
        // Three frames are 50 ms, long enough for at least two physics steps to notice the
        // release.
        Step(3, 1.0f / 60.0f);
        EXPECT_FALSE(movement->playerMovement_Cart.isHold());
        EXPECT_FLOAT_EQ(movement->playerMovement_Cart.xDirection(), 0.0f);
    }
    // The ride is entered once for all five cases, so only the first press closes the tutorial.
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"Open", "Close"}));
}

// A finger lifted and put down again elsewhere, both between two physics steps (frames at
// 60 a second, steps at 50), starts a new drag: the seat is not thrown by the distance
// between where it left and where it came down.
TEST_F(CartState, ALiftAndAFreshPressBetweenTwoStepsAreNotReadAsOneDrag) {
    // The high sensitivity makes a mistake plain: by the rate of the CartDrag cases, reading 600
    // to 200 as one drag would shift the target by 400 x 0.002 = 0.8.
    SetUpCart(0.0f, 10.0f, -1.0f, 1.0f);
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        Step(phase, 1.0f / 60.0f);
        input->InjectTouchDown(7, 500, 800);
        Step(1, 1.0f / 60.0f);
        // Each round drags another 100 pixels to the right from where the last one ended, so the
        // seat may reach the right limit. A false drag would pull it left, away from that limit,
        // and would still be seen.
        for (int i = 1; i <= 5; ++i) {
            input->InjectTouchMove(7, 500 + 20.0f * i, 800);
            Step(1, 1.0f / 60.0f);
        }
        Step(30, 1.0f / 60.0f);  // the seat settles on its target
        const float settled = seatT->localPosition().x;
        input->InjectTouchUp(7, 600, 800);
        // One frame separates the lift from the new press, so when that frame has no physics step,
        // both fall between the same two steps.
        Step(1, 1.0f / 60.0f);
        input->InjectTouchDown(7, 200, 800);
        Step(30, 1.0f / 60.0f);
        EXPECT_TRUE(movement->playerMovement_Cart.isHold());
        // The finger does not move after the new press, so the target must stay where it was too,
        // not just the seat.
        EXPECT_NEAR(movement->playerMovement_Cart.nextPos().x, settled, 1e-3f);
        EXPECT_NEAR(seatT->localPosition().x, settled, 1e-3f);
        input->InjectTouchUp(7, 200, 800);
        Step(3, 1.0f / 60.0f);
    }
}

// ---- cat ---------------------------------------------------------------------------------

TEST_F(MovementStates, CatWalksWithItsOwnControllerAndCarriesThePlayerOnItsSaddle) {
    Ground();
    // The player starts 10 m from the cat, so being found on the saddle shows that the state moved
    // it there.
    MakePlayer({0, 0, 10});
    Steps(1);
    GameObject* cat = Make("Cat");
    cat->SetLayer(PlayerLayer);  // the rider sits on it: they must not collide
    Transform* catMove = Make("CatMove", cat->transform())->transform();
    catMove->gameObject()->SetLayer(PlayerLayer);
    auto* catController = catMove->gameObject()->AddComponent<CharacterController>();
    catController->SetCenter({0, 1, 0});
    Transform* catRot = Make("CatRot", cat->transform())->transform();
    Transform* catGravity = Make("CatGravity", cat->transform())->transform();
    Transform* saddle = Make("Saddle", catRot)->transform();
    saddle->SetLocalPosition({0, 1.5f, 0});
    PetData pet;
    pet.cat = cat->transform();
    pet.catMovementTransform = catMove;
    pet.catController = catController;
    pet.catRotatingTransform = catRot;
    pet.catGravityTransform = catGravity;
    pet.walkSpeed = 4.0f;
    auto& ride = movement->playerMovement_cat;
    // Must come before SetState, because the state takes the cat's parts and the saddle from here.
    ride.InitiliazeData(pet, saddle);
    pet.walkSpeed = 99.0f;  // the state keeps its own copy
    movement->SetDirectionOverride({1, 0});
    movement->SetState(&ride);
    EXPECT_TRUE(ride.CanMove());
    // Both are detached while riding, so moving the cat does not drag them along as children.
    // Stopping puts them back under the cat.
    EXPECT_EQ(catMove->parent(), nullptr);
    EXPECT_EQ(catGravity->parent(), nullptr);

    Steps(10);
    const float x0 = cat->transform()->position().x;
    Steps(50);
    // 50 steps are one second, so the distance equals the walk speed. It is 4 and not 99, which
    // confirms the copied data.
    EXPECT_NEAR(cat->transform()->position().x - x0, 4.0f, 0.05f);
    EXPECT_GT(catRot->forward().x, 0.99f) << "the cat faces its way";
    // The visible root and the controller are checked separately, since both have to be brought to
    // the saddle.
    EXPECT_NEAR(Vector3::Distance(root->transform()->position(), saddle->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(feet(), saddle->position()), 0.0f, 1e-4f);
    EXPECT_TRUE(rotation->rotation() == saddle->rotation());

    movement->StopMovement();
    EXPECT_FALSE(ride.CanMove());
    EXPECT_EQ(catMove->parent(), cat->transform());
    EXPECT_EQ(catGravity->parent(), cat->transform());
}

// ---- shoving pushables -------------------------------------------------------------------

struct ShoveCase {
    const char* name;
    float size;
    bool push, rollable;
    // Moved means a peak speed above 0.5 m/s, spun a peak spin above 0.1 rad/s. Spin is compared
    // only for rollable bodies, which are expected to turn without reaching the shove speed.
    bool moved, spun;
};

class Shove : public MovementStates, public ::testing::WithParamInterface<ShoveCase> {};

TEST_P(Shove, OnlyABodyAtLeastTheMinimumSizeShovesAPushable) {
    const ShoveCase& c = GetParam();
    Ground();
    MakePlayer();
    // The body's own capsule would also touch the crate. With it off, contact comes only through
    // the controller.
    root->transform()->Find("Body")->gameObject()->GetComponent<CapsuleCollider>()->SetEnabled(false);
    auto* shove = controller->gameObject()->AddComponent<Player_ObstaclePush>();
    shove->player = player;
    GameObject* crate = Make("Crate");
    crate->transform()->SetPosition({0, 0.5f, 1.5f});
    if (c.rollable) crate->AddComponent<SphereCollider>()->SetRadius(0.5f);
    else crate->AddComponent<BoxCollider>();
    auto* crateBody = crate->AddComponent<Rigidbody>();
    auto* marker = crate->AddComponent<Obstacles_Pushable>();
    marker->MinSize = 0.6f;
    marker->Push = c.push;
    marker->rollable = c.rollable;
    marker->OnStay = false;
    Steps(1);
    // The blend of 1, 2 and 3 is 1 + 2 x size, so 0.59, 0.6 and 0.8 give 2.18, 2.2 and 2.6, and
    // all round down to 2. The force is therefore equal in every case, and the minimum size alone
    // decides the outcome.
    slider->ForceSlider(c.size);
    // floor(1 x 0.16 + 2 x 0.48 + 3 x 0.36) = 2 at 0.6
    EXPECT_FLOAT_EQ(shove->currentForce(), std::floor(SizeBlend(1.0f, 2.0f, 3.0f, c.size)));
    movement->SetDirectionOverride({0, 1});
    StartGame();
    // Peaks are kept because the crate can slow down again before the last step.
    float most = 0.0f, spin = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        most = std::max(most, crateBody->velocity().magnitude());
        spin = std::max(spin, crateBody->angularVelocity().magnitude());
    }
    EXPECT_EQ(most > 0.5f, c.moved) << most;
    if (c.rollable) {
        EXPECT_EQ(spin > 0.1f, c.spun) << spin;
    }
}

// 0.59 and 0.6 lie on either side of the minimum of 0.6, which itself is enough to shove.
INSTANTIATE_TEST_SUITE_P(Pushable, Shove,
                         ::testing::Values(ShoveCase{"justTooSmall", 0.59f, true, false, false, false},
                                           ShoveCase{"bigEnough", 0.6f, true, false, true, false},
                                           ShoveCase{"rollsWhenBigEnough", 0.8f, false, true, false, true},
                                           ShoveCase{"rollsNotWhenSmall", 0.59f, false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace heft::test
