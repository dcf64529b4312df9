#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameMessages.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"
#include "game/player/Player_FtueReq.h"
#include "game/player/Player_RequestFTUE.h"
#include "game/player/SlideToPlayFTUE.h"
#include "game/player/SwipeDetector.h"
#include "game/player/SwipeEvent.h"
#include "game/player/TouchInput.h"
#include "game/player/TouchJoystick.h"
#include "game/setpieces/FtueType.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// --- the generic joystick's direction -----------------------------------------------------

TEST(FloatingJoystickTest, DirectionFollowsRangeDeadZoneAndAxisOptions) {
    struct Case {
        const char* name;
        float range, deadZone;
        AxisOptions axes;
        bool snapX, snapY;
        Vector2 pointer;  // from the centre of a 100-pixel-radius ring
        Vector2 expected;
    };
    // The offset is divided by radius times range and then cut to length 1: (300, 400) gives (3,
    // 4), of length 5, so (0.6, 0.8), and 50 / (100 * 0.5) gives 1. The dead zone only cuts off
    // and does not rescale, so 0.3 stays 0.3. Dropping an axis comes before the dead zone: (0.1,
    // 0.9) loses its 0.9, and the remaining 0.1 is below 0.2. Snapping turns what is left of an
    // axis into a full 1 or 0.
    const Case cases[] = {
        {"inside", 1, 0, AxisOptions::Both, false, false, {60, -30}, {0.6f, -0.3f}},
        {"beyond the ring is clamped to 1", 1, 0, AxisOptions::Both, false, false, {300, 400}, {0.6f, 0.8f}},
        {"half range reaches 1 at half the radius", 0.5f, 0, AxisOptions::Both, false, false, {50, 0}, {1, 0}},
        {"inside the dead zone is zero", 1, 0.2f, AxisOptions::Both, false, false, {15, 10}, {0, 0}},
        {"past the dead zone keeps its length", 1, 0.2f, AxisOptions::Both, false, false, {30, 0}, {0.3f, 0}},
        {"horizontal only", 1, 0, AxisOptions::Horizontal, false, false, {40, 90}, {0.4f, 0}},
        {"vertical only", 1, 0, AxisOptions::Vertical, false, false, {40, 90}, {0, 0.9f}},
        {"dead zone after dropping an axis", 1, 0.2f, AxisOptions::Horizontal, false, false, {10, 90}, {0, 0}},
        {"snapped near the x axis", 1, 0, AxisOptions::Both, true, true, {50, 10}, {1, 0}},
        {"snapped on the diagonal", 1, 0, AxisOptions::Both, true, true, {40, 40}, {1, 1}},
        {"zero radius gives nothing", 0, 0, AxisOptions::Both, false, false, {40, 40}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A fresh joystick for each row, so no setting carries over; DirectionFor needs no scene
        // around it.
        FloatingJoystick j;
        j.HandleRange = c.range;
        j.DeadZone = c.deadZone;
        j.axisOptions = c.axes;
        j.snapX = c.snapX;
        j.snapY = c.snapY;
        // The ring is centred on (500, 500), so the pointer must be taken relative to it. The row
        // with range 0 also passes a radius of 0, which must give zero and not a division by zero.
        const Vector2 d = j.DirectionFor(Vector2{500, 500} + c.pointer, {500, 500}, c.range == 0 ? 0.0f : 100.0f);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f) << c.name;
        // The bound is the square root of 2 and not 1, because snapping both axes gives (1, 1).
        EXPECT_LE(d.magnitude(), std::sqrt(2.0f) + 1e-5f) << c.name;
    }
}

// --- the level's joystick -------------------------------------------------------------------

// A 540 x 960 screen whose canvas scales from 1080 x 1920 (half size), with the joystick's
// touch area over the lower half and its 300-unit ring (75 pixels of radius on screen).
class JoystickWorld : public BusWorld {
protected:
    static constexpr float Radius = 75.0f;  // pixels
    // The touch area spans 540 x 480 pixels from the lower left corner, so its centre, where the
    // ring rests, is (270, 240).
    const Vector2 restPos{270, 240};

    void SetUp() override {
        BusWorld::SetUp();
        events = Make("EventSystem")->AddComponent<EventSystem>();
        GameObject* c = Make("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>();
        c->AddComponent<CanvasScaler>();
        GameObject* area = Make("Joystick", c->transform());
        // Anchors from (0, 0) to (1, 0.5) with no offsets stretch the area over the lower half of
        // the canvas.
        area->AddComponent<RectTransform>()->Set({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {});
        area->AddComponent<Image>();
        joystick = area->AddComponent<TouchJoystick>();
        GameObject* bg = Make("Background", area->transform());
        background = bg->AddComponent<RectTransform>();
        background->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        // Ring and handle take no touches, so a press on top of them still goes to the area's
        // image, where the joystick sits.
        bg->AddComponent<Image>()->raycastTarget = false;
        GameObject* h = Make("Handle", bg->transform());
        handle = h->AddComponent<RectTransform>();
        handle->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 120});
        h->AddComponent<Image>()->raycastTarget = false;
        joystick->background = background;
        joystick->handle = handle;
        // The layout is worked out before the first frame, so the rectangles are final when the
        // joystick starts and notes its rest position.
        Canvas::ForceUpdateCanvases();
        Step();
    }

    // The previous call may have moved the ring, so the layout is refreshed before the event
    // system looks for what lies under the pointer. Calls build on each other: true after false is
    // a press, true again a drag, and false a release.
    void Pointer(Vector2 screen, bool pressed) {
        Canvas::ForceUpdateCanvases();
        events->ProcessPointer({0, screen, pressed});
    }
    void StartRun() {
        Msg::Queue<Game_GameStarted>(1);
        Step();
    }
    // The joystick moves the ring by changing its RectTransform, so the layout is refreshed before
    // the world rectangle is read.
    Vector2 RingCentre() const {
        Canvas::ForceUpdateCanvases();
        return background->worldRect().center();
    }
    bool RingShown() const { return background->gameObject()->activeSelf(); }

    EventSystem* events = nullptr;
    TouchJoystick* joystick = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
};

void ExpectNear(Vector2 a, Vector2 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

// Before the run a press and a 60 pixel drag must neither steer nor show the ring, although the
// joystick is already the shared instance.
TEST_F(JoystickWorld, IsTheInstanceAndRestsHiddenUntilTheRun) {
    EXPECT_EQ(TouchJoystick::instance.Get(), joystick);
    EXPECT_FALSE(RingShown());
    ExpectNear(joystick->initialposition(), restPos, 0.01f, "rest");
    Pointer({100, 200}, true);
    Pointer({160, 200}, true);
    EXPECT_EQ(joystick->Direction(), Vector2());
    EXPECT_FALSE(RingShown());
}

TEST_F(JoystickWorld, TheTapThatStartsTheRunSteersAtOnce) {
    Pointer({100, 200}, true);  // the tap that starts the run; the finger stays down
    // No new pointer event follows the start; the joystick itself has to bring back the press it
    // saw earlier and centre the ring on it.
    StartRun();
    EXPECT_TRUE(RingShown());
    ExpectNear(RingCentre(), {100, 200}, 0.01f, "ring under the tap");
    // The ring's centre lies right under the finger, so there is nothing to steer by until the
    // finger moves.
    EXPECT_EQ(joystick->Direction(), Vector2());
    // A move of 45 pixels over a 75 pixel radius gives 0.6. The next one, 200 pixels up, would
    // give 2.67 and is cut to 1; the handle then stands 150 canvas units up, which is 75 pixels at
    // half scale.
    Pointer({145, 200}, true);
    ExpectNear(joystick->Direction(), {45 / Radius, 0}, 1e-4f, "steers right");
    Pointer({100, 400}, true);
    ExpectNear(joystick->Direction(), {0, 1}, 1e-4f, "forward, clamped");
    ExpectNear(handle->anchoredPosition(), {0, 150}, 0.01f, "handle at the ring's edge");
}

// The first press was released before the start, so the second, still held, decides where the ring
// goes. Moving 30 pixels down from there gives -30 / 75 = -0.4.
TEST_F(JoystickWorld, OnlyTheLastPressBeforeTheStartIsReplayed) {
    Pointer({100, 200}, true);
    Pointer({100, 200}, false);
    Pointer({400, 300}, true);
    StartRun();
    ExpectNear(RingCentre(), {400, 300}, 0.01f, "ring under the last press");
    Pointer({400, 270}, true);
    ExpectNear(joystick->Direction(), {0, -30 / Radius}, 1e-4f, "steers from the last press");
}

// Before the release the drag gives 40 / 75, about 0.53, so the zero afterwards comes from letting
// go. Unlike before the run, the ring stays visible and returns to its rest position.
TEST_F(JoystickWorld, ReleaseCentresTheHandleAndParksTheRingVisibleAtRest) {
    StartRun();
    Pointer({380, 150}, true);
    Pointer({420, 150}, true);
    ASSERT_GT(joystick->Direction().x, 0.0f);
    Pointer({420, 150}, false);
    EXPECT_EQ(joystick->Direction(), Vector2());
    EXPECT_EQ(handle->anchoredPosition(), Vector2());
    EXPECT_TRUE(RingShown());
    ExpectNear(RingCentre(), restPos, 0.01f, "back at rest");
}

// --- swipes ---------------------------------------------------------------------------------

TEST(SwipeEventTest, DirectionOfTheNormalisedDrag) {
    struct Case {
        Vector2 drag;
        SwipeDirection expected;
    };
    // The axis with the larger share wins, so (3, 1) is Right and (-3, 2) is Left. On an exact
    // diagonal the vertical one wins: (7, 7) is Up and (7, -7) is Down. A zero or tiny drag has no
    // direction.
    const Case cases[] = {
        {{5, 0}, SwipeDirection::Right},  {{-5, 0}, SwipeDirection::Left}, {{0, 5}, SwipeDirection::Up},
        {{0, -5}, SwipeDirection::Down},  {{3, 1}, SwipeDirection::Right}, {{-3, 2}, SwipeDirection::Left},
        {{1, 3}, SwipeDirection::Up},     {{7, 7}, SwipeDirection::Up},    {{-7, 7}, SwipeDirection::Up},
        {{7, -7}, SwipeDirection::Down},  {{-7, -7}, SwipeDirection::Down}, {{0, 0}, SwipeDirection::None},
        {{1e-6f, 0}, SwipeDirection::None},  // too short to have a direction
    };
    for (const Case& c : cases) {
        SwipeEvent e;
        e.Set(c.drag);
        EXPECT_EQ(e.direction, c.expected) << c.drag.x << "," << c.drag.y;
        // x and y repeat the components of the normalised swipe, not those of the raw drag.
        EXPECT_EQ(e.x, e.swipe.x);
        EXPECT_EQ(e.y, e.swipe.y);
        if (c.expected != SwipeDirection::None) {
            EXPECT_NEAR(e.swipe.magnitude(), 1.0f, 1e-5f);
        }
    }
}

// Collects the direction of each swipe from the bus. It subscribes in Start, so the fixture steps
// a frame before the first drag.
class SwipeLog final : public Behaviour {
public:
    std::vector<SwipeDirection> swipes;
    void Start() override { Msg::AddListener<SwipeEvent>(this, &SwipeLog::OnSwipe); }
    void OnSwipe(SwipeEvent& e) { swipes.push_back(e.direction); }
};

class SwipeWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        detector = Make("Swipes")->AddComponent<SwipeDetector>();
        detector->swipeThreshold = 100;
        swipes = Make("Log")->AddComponent<SwipeLog>();
        Step();
    }
    // A press at `from`, held through every point, one frame each, then released.
    void Drag(Vector2 from, std::initializer_list<Vector2> path) {
        // Each injected point gets a frame of its own; several within one frame could hide the
        // moment at which the threshold is passed.
        input->InjectPointerDown(from.x, from.y);
        Step();
        for (Vector2 p : path) {
            input->InjectPointerMove(p.x, p.y);
            Step();
        }
        input->InjectPointerUp(0);
        // Two frames leave time for the release to be noticed and for a queued swipe to reach the
        // log before a test checks it.
        Step(2);
    }
    SwipeDetector* detector = nullptr;
    SwipeLog* swipes = nullptr;
};

TEST_F(SwipeWorld, OneSwipePerPressWhenTheThresholdIsFirstPassed) {
    EXPECT_EQ(SwipeDetector::instance.Get(), detector);
    Drag({100, 100}, {{140, 100}, {180, 110}, {190, 100}});  // slow and short: never past 100 px
    EXPECT_TRUE(swipes->swipes.empty());

    // From (100, 100) the points are 50 and then 120 pixels away, so the swipe fires at (100, 220)
    // as Up. The longer moves that follow under the same press add nothing, and difference keeps
    // the 120 of that moment.
    Drag({100, 100}, {{150, 100}, {100, 220}, {100, 500}, {500, 500}});
    EXPECT_EQ(swipes->swipes, std::vector<SwipeDirection>{SwipeDirection::Up});
    EXPECT_NEAR(detector->difference.y, 120.0f, 1e-3f);

    // The first point is exactly 100 pixels to the left and the second is about 158 away; both
    // mainly point left, so one Left is added.
    Drag({300, 300}, {{200, 300}, {150, 250}});  // a new press swipes again
    EXPECT_EQ(swipes->swipes, (std::vector<SwipeDirection>{SwipeDirection::Up, SwipeDirection::Left}));
}

// The 300 pixel drag made while the detector is off is lost and not kept for later: after
// Activate, only the new downward drag is reported.
TEST_F(SwipeWorld, DeactivatedDetectorReportsNothingUntilActivated) {
    detector->Deactivate();
    Drag({100, 100}, {{400, 100}});
    EXPECT_TRUE(swipes->swipes.empty());
    detector->Activate();
    Drag({100, 100}, {{100, -200}});
    EXPECT_EQ(swipes->swipes, std::vector<SwipeDirection>{SwipeDirection::Down});
}

// --- the drag arrow -------------------------------------------------------------------------

class ArrowWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        // The arrow is drawn through the scene's main camera, so a camera with that tag must exist
        // before the first frame.
        GameObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        GameObject* a = Make("Arrow");
        line = a->AddComponent<LineRenderer>();
        arrow = a->AddComponent<TouchInput>();
        arrow->lineRenderer = line;
        arrow->maxScale = 100;
        Step();
    }
    // Projects a point of the line back to the screen, so tests can compare it in pixels with the
    // injected positions.
    Vector2 OnScreen(int i) const {
        const Vector3 s = camera->WorldToScreenPoint(line->GetPosition(i));
        return {s.x, s.y};
    }
    // The line always keeps two points; both at the world origin means that nothing is drawn.
    bool NoArrow() const {
        return line->positionCount() == 2 && line->GetPosition(0) == Vector3() && line->GetPosition(1) == Vector3();
    }
    Camera* camera = nullptr;
    LineRenderer* line = nullptr;
    TouchInput* arrow = nullptr;
};

TEST_F(ArrowWorld, ArrowIsCappedAtMaxScaleAlongTheDrag) {
    struct Case {
        Vector2 from, to, expectedEnd;
    };
    // In the second row 300 pixels down is cut to 100, so the arrow ends at y = 400. In the third
    // the drag (30, 40) is 50 pixels long, under the cap, and is kept whole.
    const Case cases[] = {
        {{100, 200}, {400, 200}, {200, 200}},  // 300 px drag, 100 px arrow
        {{300, 500}, {300, 200}, {300, 400}},
        {{100, 100}, {130, 140}, {130, 140}},  // shorter than the cap: the whole drag
        {{200, 200}, {200, 200}, {200, 200}},  // no drag yet: a point
    };
    for (const Case& c : cases) {
        // Press and move get separate frames, so the arrow's start is fixed before the pointer
        // moves away from it.
        input->InjectPointerDown(c.from.x, c.from.y);
        Step();
        input->InjectPointerMove(c.to.x, c.to.y);
        Step();
        ExpectNear(OnScreen(0), c.from, 0.05f, "start");
        ExpectNear(OnScreen(1), c.expectedEnd, 0.05f, "end");
        // On the plane 1 m in front of the camera (it sits at the origin, looking along +z).
        EXPECT_NEAR(line->GetPosition(0).z, TouchInput::LineDepth, 1e-4f);
        EXPECT_NEAR(line->GetPosition(1).z, TouchInput::LineDepth, 1e-4f);
        input->InjectPointerUp(0);
        Step();
        EXPECT_TRUE(NoArrow()) << "released";
    }
}

// A start at exactly (0, 0) is treated as no press, so even a drag of about 424 pixels leaves the
// line empty.
TEST_F(ArrowWorld, APressAtTheScreenOriginDrawsNothing) {
    input->InjectPointerDown(0, 0);
    Step();
    input->InjectPointerMove(300, 300);
    Step();
    EXPECT_TRUE(NoArrow());
}

// --- tutorials ------------------------------------------------------------------------------

TEST_F(BusWorld, SlideToPlayPictureSwingsBetweenItsEndsWithoutJumps) {
    struct Case {
        bool randomize;
        float startFrom, low, high;
    };
    // Without Randomize the picture swings between startFrom and its mirror, so 0.3 runs up to 1 -
    // 0.3 = 0.7 and 0 up to 1. With it, the swing covers the full range from 0 to 1 and only
    // begins at startFrom.
    const Case cases[] = {{false, 0.3f, 0.3f, 0.7f}, {false, 0.0f, 0.0f, 1.0f}, {true, 0.5f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        GameObject* g = Make("Picture");
        auto* picture = g->AddComponent<Slider>();
        auto* ftue = g->AddComponent<SlideToPlayFTUE>();
        ftue->slider = picture;
        ftue->Randomize = c.randomize;
        ftue->startFrom = c.startFrom;
        Step();
        float last = picture->value();
        EXPECT_NEAR(last, c.startFrom, 0.02f);
        float lo = last, hi = last;
        // 300 frames are enough to reach both ends. The limit of 0.05 per frame catches a picture
        // that jumps back to its start instead of turning round, which would be a step of at least
        // 0.4 here.
        for (int i = 0; i < 300; ++i) {
            Step();
            const float v = picture->value();
            EXPECT_LT(std::fabs(v - last), 0.05f) << "frame " << i;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            last = v;
        }
        EXPECT_NEAR(lo, c.low, 1e-4f);
        EXPECT_NEAR(hi, c.high, 1e-4f);
        // Removed and stepped once, so the old picture is gone before the next row makes its own.
        Object::Destroy(g);
        Step();
    }
}

// Stands in for the guided control: it notes what was asked and stays active until a test calls
// Finish, which lets the time between request and end be checked.
class FakeFtueControl final : public PlayerUtility {
public:
    std::vector<FtueType> requests;
    void OnActivate(Utility_Data& data) override {
        // The data arrives as its base class; a different kind gives null, and the assertion then
        // leaves before it is used.
        auto* d = dynamic_cast<UtilityData_FtueControl*>(&data);
        ASSERT_NE(d, nullptr);
        requests.push_back(d->ftueType);
    }
    void Finish() { Done(); }
};

class FtueWorld : public BusWorld {
protected:
    // The player here has only its slider and a capsule. There is no movement host, as the
    // tutorial requests do not need one.
    void SetUp() override {
        BusWorld::SetUp();
        engine->AddSystem<PhysicsWorld>(100);
        GameObject* root = Make("Player");
        root->SetTag("Player");
        player = root->AddComponent<Player>();
        slider = root->AddComponent<PlayerSlider>();
        player->slider = slider;
        body = root->AddComponent<CapsuleCollider>();
    }
    FakeFtueControl* AddControl() {
        auto* c = player->gameObject()->AddComponent<FakeFtueControl>();
        c->player = player;
        // Entered by hand under the name the request looks up, because utilities register under
        // their own class name, which for this fake is a different one.
        player->Utilities.Set(Player_FtueReq::UtilityName, Ref<PlayerUtility>(c));
        return c;
    }
    // The fields are set before any frame is stepped, so RequestOnStart is in place when the
    // component starts. The callback adds to the fixture's done counter, which all requests in a
    // test share.
    Player_FtueReq* MakeRequest(bool onStart, FtueType type) {
        auto* r = Make("Request")->AddComponent<Player_FtueReq>();
        r->RequestOnStart = onStart;
        r->ftueType = type;
        r->OnDone.AddListener([this] { ++done; });
        return r;
    }
    Player* player = nullptr;
    PlayerSlider* slider = nullptr;
    CapsuleCollider* body = nullptr;
    int done = 0;
};

TEST_F(FtueWorld, RequestOnStartAsksTheGuidedControlOneFrameLaterAndRelaysItsEnd) {
    FakeFtueControl* control = AddControl();
    MakeRequest(true, FtueType::GoMid);
    // This request does not ask on start, so GoSmall must not turn up in the list.
    MakeRequest(false, FtueType::GoSmall);
    Step();
    // The first frame starts the request but does not yet reach the control; the frames after it
    // bring exactly one.
    EXPECT_TRUE(control->requests.empty());
    Step(2);
    EXPECT_EQ(control->requests, std::vector<FtueType>{FtueType::GoMid});
    EXPECT_EQ(done, 0);
    // The end is passed on within the call, so done rises without another frame.
    control->Finish();
    EXPECT_EQ(done, 1);
}

// Covers both things that can be absent: first the control on a living player, then the player
// itself. Each only leaves its own log line, and done stays at 0.
TEST_F(FtueWorld, WithoutTheGuidedControlARequestOnlyLogs) {
    Player_FtueReq* r = MakeRequest(true, FtueType::GoBig);
    Step(3);
    EXPECT_TRUE(LogContains("PlayerUtility_FtueControl"));
    Object::Destroy(player->gameObject());
    Step();
    ASSERT_FALSE(Player::instance);
    // The text must not be in the log yet, so that finding it after the call proves the call wrote
    // it.
    EXPECT_FALSE(LogContains("no player"));
    r->OnRequestFTUE();
    EXPECT_TRUE(LogContains("no player"));
    EXPECT_EQ(done, 0);
}

TEST_F(FtueWorld, SliderHintZoneFiresOnTheFirstPlayerEntryOnly) {
    GameObject* rockObj = Make("Rock");
    auto* rock = rockObj->AddComponent<CapsuleCollider>();
    auto* zone = Make("Hint")->AddComponent<Player_RequestFTUE>();
    zone->FTUEValue = 0.8f;
    Step();
    // -1 is a marker: if the rock's entry wrote to the slider, the value would change.
    slider->FTUEValue = -1;
    // The handler is called directly, so physics plays no part. An entry by something other than
    // the player must not use up the zone.
    zone->OnTriggerEnter(*rock);
    EXPECT_FALSE(zone->done());
    EXPECT_FLOAT_EQ(slider->FTUEValue, -1.0f);
    zone->OnTriggerEnter(*body);
    EXPECT_TRUE(zone->done());
    EXPECT_FLOAT_EQ(slider->FTUEValue, 0.8f);
    // The zone's value changes before the second entry, so a slider still at 0.8 shows that
    // nothing was written again.
    zone->FTUEValue = 0.2f;
    zone->OnTriggerEnter(*body);
    EXPECT_FLOAT_EQ(slider->FTUEValue, 0.8f);
}

}  // namespace
}  // namespace heft::test
