/*
 * Follows a size change from the on-screen slider to everything that depends on it. A touch
 * reaches PlayerSlider, which applies the cap, snaps the on-screen slider back if needed, tells
 * its listeners and then stores the value; the scaled body, colliders, masses, blend shape, label
 * and limited area hang on that notification. Tests make the slider sets before the player,
 * because MakePlayer hands the first set's slider to the probe, and run a step so that components
 * start and find each other. Zones are mostly driven by calling their trigger handlers, with one
 * test walking a real controller through.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/GameMessages.h"
#include "game/player/PlayerCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerMovement_Base.h"
#include "game/player/PlayerRigidBody.h"
#include "game/player/Player_ChangeMinSpeed.h"
#include "game/player/Player_LimitedArea.h"
#include "game/player/Player_SetSliderInput.h"
#include "game/player/Player_ShowSlider.h"
#include "game/player/Player_SizeLimit.h"
#include "game/player/Player_StartSize.h"
#include "game/player/SizeBlend.h"
#include "game/player/Slider_ChangeText.h"
#include "tests/game/player/BodySizeFixture.h"

namespace heft::test {
namespace {

// Suits values computed in one go; checks on smoothed or longer calculations pass a wider
// tolerance.
constexpr float kEps = 1e-5f;

void ExpectNear(Vector3 a, Vector3 b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The expected numbers are those of a quadratic Bezier curve: (1-t)² · min + 2t(1-t) · mid + t² ·
// max. For 1, 1, 3 at 0.5 that is 0.25 + 0.5 + 0.75 = 1.5. The curve meets min and max at its ends
// but in general does not pass through mid: 0, 10, 0 peaks at 5.
TEST(SizeBlendTest, MidIsAControlPointNotTheHalfwayValue) {
    struct Case {
        float min, mid, max, t, expected;
    };
    const Case cases[] = {
        {0, 10, 0, 0.5f, 5},   {0, 10, 0, 0.0f, 0},  {0, 10, 0, 1.0f, 0},
        {1, 2, 3, 0.25f, 1.5f}, {1, 2, 3, 0.5f, 2},  {1, 1, 3, 0.5f, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SizeBlend(c.min, c.mid, c.max, c.t), c.expected, kEps) << c.min << "/" << c.mid << "/" << c.max << " at " << c.t;
    // Vectors blend per component.
    ExpectNear(SizeBlend(Vector3{0, 1, 1}, Vector3{10, 2, 1}, Vector3{0, 3, 3}, 0.5f), {5, 2, 1.5f});
}

// --- the change path ---------------------------------------------------------------------

TEST_F(BodySizeWorld, FirstFrameTellsEarlyListenersHalfAndEmptiesTheCapBar) {
    MakeSliders();
    set()->limitSlider->SetValueWithoutNotify(0.7f);
    // Hooks the probe up before the slider starts, which is why it hears the opening 0.5.
    MakePlayer();
    Step();
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_FLOAT_EQ(probe->calls[0].value, 0.5f);
    EXPECT_FLOAT_EQ(size->GetValue(), 0.5f);
    // The bar was preset to 0.7, so zero shows that the start resets it and that this is not just
    // a default.
    EXPECT_FLOAT_EQ(set()->limitSlider->value(), 0.0f);
    EXPECT_TRUE(set()->gameObject()->activeSelf());  // the chosen set is shown
    EXPECT_TRUE(vibrations.empty());
}

TEST_F(BodySizeWorld, ListenersGetTheValueBeforeItIsStoredAndAfterTheSliderShowsIt) {
    MakeSliders();
    MakePlayer();
    Step();
    Touch(0.8f);
    ASSERT_EQ(probe->calls.size(), 2u);
    const SizeProbe::Call c = probe->calls[1];
    EXPECT_FLOAT_EQ(c.value, 0.8f);
    // While listeners run, the slider's stored value is still the old one, so a listener has to
    // use its argument and not read the size back.
    EXPECT_FLOAT_EQ(c.storedValue, 0.5f);  // not stored yet
    EXPECT_FLOAT_EQ(c.mainSlider, 0.8f);
    EXPECT_FLOAT_EQ(size->CurrentValue, 0.8f);
}

TEST_F(BodySizeWorld, CapZoneEnteredAboveItWaitsForTheNextTouchThenSnapsWithShakeAndBuzz) {
    MakeSliders();
    MakePlayer();
    auto* zone = Make("Zone")->AddComponent<Player_SizeLimit>();
    zone->Limit = 0.4f;
    Step();
    Touch(0.8f);
    // Counts the calls so far, so that the checks below can tell a cap that notifies nobody from a
    // touch that notifies once.
    const size_t before = probe->calls.size();

    // The tag sits on the collider's own object, which is where the zone looks for it.
    auto* playerCollider = Make("Capsule", player->transform())->AddComponent<CapsuleCollider>();
    playerCollider->gameObject()->SetTag("Player");
    zone->OnTriggerEnter(*playerCollider);
    EXPECT_FLOAT_EQ(size->CurrentLimit, 0.4f);
    EXPECT_FLOAT_EQ(size->GetValue(), 0.8f);  // not lowered by the cap itself
    EXPECT_EQ(probe->calls.size(), before);
    EXPECT_TRUE(set()->limitSlider->gameObject()->activeSelf());
    // The bar shows the blocked part of the range: 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(set()->limitSlider->value(), 0.6f);

    UIShake* shake = set()->sliderShake.Get();
    EXPECT_FALSE(shake->activated());
    Touch(0.9f);
    EXPECT_TRUE(shake->activated());
    // Exactly one more call: moving the slider back from 0.9 to 0.4 must not be reported as a
    // second change.
    ASSERT_EQ(probe->calls.size(), before + 1);
    EXPECT_FLOAT_EQ(probe->calls.back().value, 0.4f);     // listeners get the capped value
    EXPECT_FLOAT_EQ(probe->calls.back().mainSlider, 0.4f);  // the slider already snapped back
    EXPECT_FLOAT_EQ(mainSlider()->value(), 0.4f);
    EXPECT_FLOAT_EQ(size->GetValue(), 0.4f);
    EXPECT_EQ(vibrations, std::vector<int64_t>{30});

    Touch(0.2f);  // below the cap: no feedback
    EXPECT_FLOAT_EQ(size->GetValue(), 0.2f);
    EXPECT_EQ(vibrations.size(), 1u);

    zone->OnTriggerExit(*playerCollider);
    // Leaving the zone restores the full range, so the next touch at 0.95 goes through uncapped.
    EXPECT_FLOAT_EQ(size->CurrentLimit, 1.0f);
    EXPECT_FALSE(set()->limitSlider->gameObject()->activeSelf());
    Touch(0.95f);
    EXPECT_FLOAT_EQ(size->GetValue(), 0.95f);
}

TEST_F(BodySizeWorld, CapZoneIgnoresCollidersNotTaggedPlayer) {
    MakeSliders();
    MakePlayer();
    auto* zone = Make("Zone")->AddComponent<Player_SizeLimit>();
    zone->Limit = 0.2f;
    Step();
    // Being a child of the player is not enough: the crate's own object carries no Player tag, so
    // the cap stays at 1.
    auto* other = Make("Crate", player->transform())->AddComponent<BoxCollider>();
    zone->OnTriggerEnter(*other);
    EXPECT_FLOAT_EQ(size->CurrentLimit, 1.0f);
}

TEST_F(BodySizeWorld, CapZoneReactsToTheControllerWalkingIn) {
    MakeSliders();
    MakePlayer();
    auto* controller = player->AddComponent<CharacterController>();
    GameObject* zoneObject = Make("Zone");
    zoneObject->transform()->SetPosition({3, 1, 0});
    // Centred at x = 3 and 2 m wide, the zone covers x from 2 to 4.
    zoneObject->AddComponent<BoxCollider>()->SetSize({2, 4, 2});
    zoneObject->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zoneObject->AddComponent<Player_SizeLimit>()->Limit = 0.3f;
    player->transform()->SetPosition({0, 1, 0});
    // Trigger events come out of physics steps, so each position is followed by steps before the
    // cap is read.
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(size->CurrentLimit, 1.0f);
    controller->Move({3, 0, 0});
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(size->CurrentLimit, 0.3f);
    // Moves on from x = 3 to x = 9, well outside the zone, so the exit lifts the cap.
    controller->Move({6, 0, 0});
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(size->CurrentLimit, 1.0f);
}

TEST_F(BodySizeWorld, ForcedSizeUnderACapJumpsTheBodyInTheSameFrame) {
    MakeSliders();
    MakePlayer();
    Step();
    // The cap applies to forced sizes as well: 0.9 is cut to 0.6 before the slider, the listeners
    // and the body get it. The body's scale is then 0.08 + 0.48 + 0.72 = 1.28 on each axis.
    size->SetLimit(0.6f);
    size->ForceSlider(0.9f);
    EXPECT_FLOAT_EQ(size->GetValue(), 0.6f);
    EXPECT_FLOAT_EQ(mainSlider()->value(), 0.6f);
    EXPECT_FLOAT_EQ(probe->last(), 0.6f);
    ExpectNear(body->transform()->localScale(), ScaleAt(0.6f));  // before any frame ran
    EXPECT_TRUE(vibrations.empty());                             // capped silently
    // Further frames must not move the body, which would happen if smoothing still headed for
    // another size.
    Step(5);
    ExpectNear(body->transform()->localScale(), ScaleAt(0.6f));
}

TEST_F(BodySizeWorld, TouchedSizeSmoothsTheBodyTowardsTheBlend) {
    MakeSliders();
    MakePlayer();
    scaler->ScaleSpeed = 10;  // smoothing time 10 frames' worth
    Step();
    Touch(1.0f);
    Step();
    const Vector3 afterOne = body->transform()->localScale();
    // The target scale at size 1 is 2, so a value under 1.5 after one frame shows that a touch
    // eases the body along, unlike a forced size.
    EXPECT_GT(afterOne.x, 1.0f);
    EXPECT_LT(afterOne.x, 1.5f);
    Step(240);
    ExpectNear(body->transform()->localScale(), ScaleAt(1.0f), 1e-3f);
}

// --- the hint ---------------------------------------------------------------------------

TEST_F(BodySizeWorld, HintLoopsUntilTheFirstChangeThenDisappears) {
    MakeSliders();
    MakePlayer();
    // Short loops let the 60 frames below see the hint reach the top and start again.
    size->FTUELerp.SetDuration(0.5f);
    Step();
    size->ShowFTUE(1.0f);
    Slider* hint = set()->ftueSlider.Get();
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_TRUE(size->showingFTUE());

    // Two full loops: the hint keeps returning to the start and heading for 1.
    float highest = 0, lowestAfterTop = 1;
    // The minimum is tracked only after the top has been reached; the first rise begins low and
    // would otherwise satisfy the restart check by itself.
    bool topped = false;
    for (int i = 0; i < 60; ++i) {
        Step();
        const float v = hint->value();
        highest = std::max(highest, v);
        if (v > 0.95f) topped = true;
        if (topped) lowestAfterTop = std::min(lowestAfterTop, v);
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(lowestAfterTop, 0.6f);  // it started over
    EXPECT_TRUE(size->showingFTUE());
    EXPECT_FLOAT_EQ(size->GetValue(), 0.5f);  // the hint never moves the size

    // A real change ends the hint and hides its slider.
    Touch(0.7f);
    EXPECT_FALSE(size->showingFTUE());
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

// --- slider sets ------------------------------------------------------------------------

TEST_F(BodySizeWorld, SliderSetIndexIsClampedIntoTheList) {
    struct Case {
        int index, expected;
    };
    // With three sets the valid range is 0 to 2, so 5 becomes 2 and -3 becomes 0. GetSlider writes
    // the clamped value back to Index and shows the chosen set.
    for (const Case c : {Case{5, 2}, Case{2, 2}, Case{1, 1}, Case{-3, 0}}) {
        MakeSliders(3);
        manager->Index = c.index;
        EXPECT_EQ(manager->GetSlider(), sets[static_cast<size_t>(c.expected)]) << "Index " << c.index;
        EXPECT_EQ(manager->Index, c.expected);
        EXPECT_TRUE(sets[static_cast<size_t>(c.expected)]->gameObject()->activeSelf());
        // Clears the level for the next case. Destruction needs a frame to finish, and the list
        // must be emptied because MakeSliders appends to it: old pointers would shift the indices
        // and refer to destroyed sets.
        Object::Destroy(manager->gameObject());
        Step();
        sets.clear();
    }
}

TEST_F(BodySizeWorld, MissingSlidersAreReportedAndTheSizeStillWorks) {
    // Makes a manager with an empty list, which also leaves the probe without a main slider.
    MakeSliders(0);
    MakePlayer();
    Step();
    EXPECT_EQ(manager->GetSlider(), nullptr);
    EXPECT_TRUE(LogContains("sliders is empty"));
    EXPECT_TRUE(LogContains("PlayerSlider: no SliderManager"));
    // Each of these calls would normally reach a slider set. They must get by without one while
    // the size logic goes on working, so the cap of 0.3 still cuts the forced 0.9.
    size->SetLimit(0.3f);
    size->ShowFTUE(0.1f);
    size->OpenSlider();
    size->ShowSlider(false);
    size->SetSliderInput(false);
    Step(3);
    size->ForceSlider(0.9f);
    EXPECT_FLOAT_EQ(size->GetValue(), 0.3f);
    ExpectNear(body->transform()->localScale(), ScaleAt(0.3f));
}

TEST_F(BodySizeWorld, RunEndHidesTheSliderSet) {
    MakeSliders();
    MakePlayer();
    Step();
    ASSERT_TRUE(set()->gameObject()->activeSelf());
    // The message is queued and not delivered on the spot, so frames have to run before the set is
    // checked.
    Msg::QueueMsg(std::make_shared<Game_GameEnded>(1, true, ""));
    Step(2);
    EXPECT_FALSE(set()->gameObject()->activeSelf());
}

TEST_F(BodySizeWorld, SliderSwitchesReachTheMainSlider) {
    MakeSliders();
    MakePlayer();
    Step();
    size->SetSliderInput(false);
    EXPECT_FALSE(mainSlider()->interactable());
    size->SetSliderInput(true);
    EXPECT_TRUE(mainSlider()->interactable());
    // Hides the main slider's own object, whereas the end of a run hides the whole set.
    size->ShowSlider(false);
    EXPECT_FALSE(mainSlider()->gameObject()->activeSelf());
}

TEST_F(BodySizeWorld, MainSliderBuzzesOnPressAndRelease) {
    MakeSliders();
    MakePlayer();
    Step();
    PointerEventData e;
    mainSlider()->OnPointerDown(e);
    mainSlider()->OnPointerUp(e);
    // One 20 ms buzz for the press and one for the release, distinct from the 30 ms of a touch
    // above the cap.
    EXPECT_EQ(vibrations, (std::vector<int64_t>{20, 20}));
}

// --- followers --------------------------------------------------------------------------

TEST_F(BodySizeWorld, ColliderFollowsTheSizeWithTheControllerSlimmer) {
    MakeSliders();
    MakePlayer();
    GameObject* mover = Make("Mover");
    // The controller sits on a different object from the component, so the link between them is
    // the assigned reference and not a lookup on the same object.
    auto* coll = player->AddComponent<PlayerCollider>();
    coll->controller = mover->AddComponent<CharacterController>();
    auto* a = Make("CapA", player->transform())->AddComponent<CapsuleCollider>();
    auto* b = Make("CapB", player->transform())->AddComponent<CapsuleCollider>();
    coll->myColliders = {a, b};
    coll->MinCenter = {0, 0.5f, 0}, coll->MidCenter = {0, 1, 0}, coll->MaxCenter = {0, 1.5f, 0};
    coll->MinHeight = 1, coll->MidHeight = 2, coll->MaxHeight = 3;
    coll->MinRadius = 0.2f, coll->MidRadius = 0.4f, coll->MaxRadius = 1.0f;
    coll->MinStepOffset = 0.1f, coll->MidStepOffset = 0.3f, coll->MaxStepOffset = 0.5f;
    Step();
    Touch(0.75f);
    // At 0.75 the weights are 0.0625, 0.375 and 0.5625, which gives a radius of 0.725. The
    // capsules take it as it is, while the controller gets 0.02 less, 0.705. The height comes to
    // 2.5 and the step offset to 0.4 in the same way.
    const float r = SizeBlend(0.2f, 0.4f, 1.0f, 0.75f);
    CharacterController* c = coll->controller.Get();
    EXPECT_NEAR(c->radius(), r - 0.02f, kEps);
    EXPECT_NEAR(c->height(), SizeBlend(1.0f, 2.0f, 3.0f, 0.75f), kEps);
    EXPECT_NEAR(c->stepOffset(), SizeBlend(0.1f, 0.3f, 0.5f, 0.75f), kEps);
    ExpectNear(c->center(), {0, SizeBlend(0.5f, 1.0f, 1.5f, 0.75f), 0});
    for (CapsuleCollider* cap : {a, b}) {
        EXPECT_NEAR(cap->radius(), r, kEps);
        EXPECT_NEAR(cap->height(), c->height(), kEps);
        ExpectNear(cap->center(), c->center());
    }

    auto* ball = Make("Ball")->AddComponent<BoxCollider>();
    // Collision is ignored per pair of colliders, so the controller and both capsules each need
    // their own entry.
    coll->IgnoreCollider(ball);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ball, c));
    EXPECT_TRUE(Physics::GetIgnoreCollision(ball, a));
    EXPECT_TRUE(Physics::GetIgnoreCollision(ball, b));
    coll->IgnoreCollider(nullptr);  // no ball: nothing to do

    // Disable and Enable switch the controller and the capsules together.
    coll->Disable();
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(a->enabled());
    coll->Enable();
    EXPECT_TRUE(c->enabled());
    EXPECT_TRUE(b->enabled());
}

TEST_F(BodySizeWorld, MassesStartAtHalfAndFollowTheSize) {
    MakeSliders();
    MakePlayer();
    auto* rb = player->AddComponent<PlayerRigidBody>();
    rb->MinMass = 1, rb->MidMass = 4, rb->MaxMass = 10;
    auto* hips = Make("Hips", player->transform())->AddComponent<Rigidbody>();
    rb->body = {hips, nullptr};  // a lost body is skipped
    Step();
    // 0.25 · 1 + 0.5 · 4 + 0.25 · 10 = 4.75, set from the starting size of 0.5 before any touch.
    EXPECT_NEAR(hips->mass(), SizeBlend(1.0f, 4.0f, 10.0f, 0.5f), kEps);
    Touch(1.0f);
    EXPECT_NEAR(hips->mass(), 10.0f, kEps);
}

TEST_F(BodySizeWorld, BodyShapeWeightFollowsTheSizeOnlyWhenKeyed) {
    // Declared outside the loop because the renderers are given a pointer to it and must not
    // outlive it.
    Mesh mesh;
    mesh.vertices = {{1, 0, 0}};
    mesh.SetTriangles({0, 0, 0});
    mesh.AddBlendShapeFrame("Other", 100, {{0, 1, 0}});
    mesh.AddBlendShapeFrame("Fat", 100, {{1, 0, 0}});
    for (const bool keyed : {true, false}) {
        MakeSliders();
        MakePlayer();
        auto* model = player->AddComponent<PlayerModel>();
        model->mesh = body->AddComponent<SkinnedMeshRenderer>();
        model->mesh->SetSharedMesh(&mesh);
        // Picks the second shape, so a weight written to a fixed index 0 would be caught by the
        // check on the other shape.
        model->shapeKeyIndex = 1;
        model->useKey = keyed;
        model->MinValue = 0, model->MidValue = 20, model->MaxValue = 100;
        Step();
        Touch(0.75f);
        // At 0.75 the weight is 0.375 · 20 + 0.5625 · 100 = 63.75. Without useKey it keeps the
        // renderer's 0.
        EXPECT_NEAR(model->mesh->GetBlendShapeWeight(1), keyed ? SizeBlend(0.0f, 20.0f, 100.0f, 0.75f) : 0.0f, 1e-4f)
            << "useKey " << keyed;
        EXPECT_EQ(model->mesh->GetBlendShapeWeight(0), 0.0f);  // other shapes untouched
        // Both runs share one world, so the first player and its sliders must be gone before the
        // next are made.
        Object::Destroy(player);
        Object::Destroy(manager->gameObject());
        Step();
        sets.clear();
    }
}

TEST_F(BodySizeWorld, SizeLabelNamesItsBand) {
    MakeSliders();
    MakePlayer();
    auto* label = player->AddComponent<Slider_ChangeText>();
    label->text = Make("Label")->AddComponent<Text>();
    Step();
    struct Case {
        float t;
        const char* text;
    };
    // The lower edge belongs to the band above it: 0.3 is already Medium and 0.7 already BIG. The
    // comparison is exact, including the mixed capitals.
    for (const Case c : {Case{0.0f, "small"}, Case{0.29f, "small"}, Case{0.3f, "Medium"}, Case{0.69f, "Medium"},
                         Case{0.7f, "BIG"}, Case{1.0f, "BIG"}}) {
        Touch(c.t);
        EXPECT_EQ(label->text->text(), c.text) << "at " << c.t;
    }
}

// --- zones and switches of the level ----------------------------------------------------

TEST_F(BodySizeWorld, LimitedAreaTurnsPassableAtOrBelowItsSizeOnChangesOnly) {
    MakeSliders();
    MakePlayer();
    auto* wall = Make("Wall")->AddComponent<BoxCollider>();
    auto* area = Make("Area")->AddComponent<Player_LimitedArea>();
    area->myCollider = wall;
    area->MaxSlider = 0.4f;
    wall->SetIsTrigger(true);  // the designer's state
    Step();                    // the slider's first 0.5 came before the area listened
    EXPECT_TRUE(wall->isTrigger());
    struct Case {
        float t;
        bool passable;
    };
    // The limit itself counts as passable: 0.4 opens the wall and 0.41 makes it solid again. The
    // order alternates, so that each case has to change the state left by the one before.
    for (const Case c : {Case{0.9f, false}, Case{0.4f, true}, Case{0.41f, false}, Case{0.1f, true}}) {
        Touch(c.t);
        EXPECT_EQ(wall->isTrigger(), c.passable) << "at " << c.t;
    }
    // The last case left the wall passable, so if 0.9 still reached the area the wall would turn
    // solid.
    Object::Destroy(area->gameObject());
    Step();
    Touch(0.9f);  // a removed area is no longer told
    EXPECT_TRUE(wall->isTrigger());
}

// A movement state that notes the speed calls it gets.
class SpeedProbeState final : public PlayerMovement_Base {
public:
    // Keeps only a pointer to the log, which must outlive the state. Sharing one log between
    // several states records their calls in order, with the name telling them apart.
    explicit SpeedProbeState(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // The speed is cut to a whole number to keep the logged text simple to compare.
    void UseFixSpeed(float speed) override { log_->push_back(name_ + ".UseFixSpeed(" + std::to_string(static_cast<int>(speed)) + ")"); }
    void ResetSpeed() override { log_->push_back(name_ + ".ResetSpeed"); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST_F(BodySizeWorld, SpeedZoneTalksToTheRunningStateAndResetsTheOneRunningAtExit) {
    MakeSliders();
    MakePlayer();
    auto* movement = player->AddComponent<PlayerMovement>();
    movement->player = root;
    root->movement = movement;
    auto* zone = Make("Zone")->AddComponent<Player_ChangeMinSpeed>();
    zone->Speed = 7;
    Step();
    std::vector<std::string> log;
    SpeedProbeState running(&log, "running"), cart(&log, "cart");
    movement->SetState(&running);

    auto* mover = Make("Mover")->AddComponent<CapsuleCollider>();  // detached from the character
    mover->gameObject()->SetTag("Player");
    auto* crate = Make("Crate")->AddComponent<BoxCollider>();
    // The untagged crate must leave no entry in the log.
    zone->OnTriggerEnter(*crate);
    zone->OnTriggerEnter(*mover);
    // The state changes while the player is inside the zone. The reset has to go to the state
    // running at exit, so the zone must ask the movement again and not remember whom it spoke to
    // on entry.
    movement->SetState(&cart);
    zone->OnTriggerExit(*mover);
    EXPECT_EQ(log, (std::vector<std::string>{"running.UseFixSpeed(7)", "cart.ResetSpeed"}));
    // The probe states are locals, while the movement component lives until the fixture is torn
    // down; it must not keep a pointer to one of them.
    movement->SetState(nullptr);
}

TEST_F(BodySizeWorld, StartSizeForcesTheSizeOneFrameLate) {
    MakeSliders();
    MakePlayer();
    Make("Start")->AddComponent<Player_StartSize>()->size = 0.9f;
    Step();
    // The slider's own start sets 0.5 in the first frame. The start size comes one frame later, so
    // that opening value cannot overwrite it.
    EXPECT_FLOAT_EQ(size->GetValue(), 0.5f);
    Step();
    EXPECT_FLOAT_EQ(size->GetValue(), 0.9f);
    EXPECT_FLOAT_EQ(mainSlider()->value(), 0.9f);
    // Forced like any other set size, the body is already at 0.005 + 0.18 + 1.62 = 1.805 with no
    // smoothing to wait for.
    ExpectNear(body->transform()->localScale(), ScaleAt(0.9f), 1e-4f);
}

TEST_F(BodySizeWorld, SliderSwitchesActAtStartOnlyWhenAsked) {
    MakeSliders();
    MakePlayer();
    Step();
    struct Case {
        bool atStart;
        bool value;
        bool interactableAfterStart;
        bool shownAfterStart;
    };
    // Both cases ask for off; only the start flag differs, so the first must leave the slider on
    // and the second must turn it off.
    for (const Case c : {Case{false, false, true, true}, Case{true, false, false, false}}) {
        // Undoes what the previous case left behind, as it ends with the slider hidden and not
        // interactable.
        mainSlider()->SetInteractable(true);
        mainSlider()->gameObject()->SetActive(true);
        auto* input = Make("Input")->AddComponent<Player_SetSliderInput>();
        input->SliderInputValue = c.value;
        input->SetOnStart = c.atStart;
        auto* show = Make("Show")->AddComponent<Player_ShowSlider>();
        show->Active = c.value;
        show->DoOnStart = c.atStart;
        Step();
        EXPECT_EQ(mainSlider()->interactable(), c.interactableAfterStart) << "at start " << c.atStart;
        EXPECT_EQ(mainSlider()->gameObject()->activeSelf(), c.shownAfterStart) << "at start " << c.atStart;
        // The explicit calls act whatever the start flag says.
        input->OnSetInput();
        show->OnShowAction();
        EXPECT_FALSE(mainSlider()->interactable());
        EXPECT_FALSE(mainSlider()->gameObject()->activeSelf());
    }
}

// There are no expectations here: the test passes if starting these components and calling their
// handlers without a player does not crash. The start flags are set so that their start code
// really runs.
TEST_F(BodySizeWorld, SwitchesAndZonesWithoutAPlayerDoNothing) {
    MakeSliders();
    Make("Start")->AddComponent<Player_StartSize>()->size = 0.9f;
    Make("Input")->AddComponent<Player_SetSliderInput>()->SetOnStart = true;
    Make("Show")->AddComponent<Player_ShowSlider>()->DoOnStart = true;
    auto* area = Make("Area")->AddComponent<Player_LimitedArea>();
    auto* zone = Make("Zone")->AddComponent<Player_ChangeMinSpeed>();
    Step(3);
    auto* mover = Make("Mover")->AddComponent<CapsuleCollider>();
    mover->gameObject()->SetTag("Player");
    zone->OnTriggerEnter(*mover);
    zone->OnTriggerExit(*mover);
    area->OnSliderChange(0.2f);  // no collider set: nothing to switch
}

}  // namespace
}  // namespace heft::test
