/*
 * Builds a player with a size slider and a camera host, plus a scene camera with its controller,
 * and steps them to check where the follow point goes and which camera state is current. The
 * fixture's builders wire the objects, and a step or more then lets the components start and find
 * each other. From there a test changes the size, switches a state or calls a zone's trigger
 * methods, and steps again. The follow point is compared in local space while it hangs under its
 * parent and in world space while a fixed point has it detached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/GameMessages.h"
#include "game/player/CameraController.h"
#include "game/player/Camera_ChangeCamera.h"
#include "game/player/Camera_ChangeCameraToFixed.h"
#include "game/player/Camera_ChangeCameraToFixedCar.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

constexpr float kStep = 0.02f;  // one fixed step per frame

struct Pose {
    Vector3 position;
    Vector3 euler;
};

// A player with a size slider and a camera host, and a scene camera with its controller.
// The follow point starts at the middle point's pose, where a size of 0.5 rests.
class CameraWorld : public BusWorld {
protected:
    // The base SetUp goes first because engine comes from the base fixture and the physics system
    // is added to it.
    void SetUp() override {
        BusWorld::SetUp();
        engine->AddSystem<PhysicsWorld>(100);
    }

    // camera and controller stay null until this has run, so a test that reads either must call it
    // first. It may run before or after MakePlayer.
    void MakeSceneCamera(Vector3 at = {}) {
        GameObject* g = Make("Main Camera");
        g->SetTag("MainCamera");
        g->transform()->SetPosition(at);
        camera = g->AddComponent<Camera>();
        controller = g->AddComponent<CameraController>();
    }

    // The follow point and the three control points become children of the same parent, so their
    // local poses can be compared directly. The host is hooked up by hand here; callers still need
    // a step before it acts.
    void MakePlayer(Pose lo, Pose mid, Pose hi) {
        root = Make("Player");
        root->SetTag("Player");
        player = root->AddComponent<Player>();
        slider = root->AddComponent<PlayerSlider>();
        player->slider = slider;
        body = root->AddComponent<CapsuleCollider>();
        parent = Make("FollowParent", root->transform())->transform();
        follow = Make("FollowPoint", parent)->transform();
        follow->SetLocalPosition(mid.position);
        follow->SetLocalEulerAngles(mid.euler);
        host = root->AddComponent<PlayerCamera>();
        host->player = player;
        host->CameraFollowPoint = follow;
        host->CameraFollowPointParent = parent;
        player->camController = host;
        host->normalState.CameraMinPoint = Point("Min", lo);
        host->normalState.CameraMiddlePoint = Point("Mid", mid);
        host->normalState.CameraMaxPoint = Point("Max", hi);
        host->normalState.MinFOV = 50;
        host->normalState.MidFOV = 60;
        host->normalState.MaxFOV = 80;
        // Both close-up states share the normal state's three points but keep their own default
        // fields of view, so a switch between these states changes no target pose through the
        // points.
        for (PlayerCamera_Normal* s : {&host->minCloseUp, &host->topCloseUp}) {
            s->CameraMinPoint = host->normalState.CameraMinPoint;
            s->CameraMiddlePoint = host->normalState.CameraMiddlePoint;
            s->CameraMaxPoint = host->normalState.CameraMaxPoint;
        }
    }
    Transform* Point(const std::string& name, Pose p) {
        Transform* t = Make(name, parent)->transform();
        t->SetLocalPosition(p.position);
        t->SetLocalEulerAngles(p.euler);
        return t;
    }
    // Fifty steps make one second at kStep, so the Steps(150) calls below wait three seconds and
    // Steps(200) four.
    void Steps(int n) { Step(n, kStep); }

    Camera* camera = nullptr;
    CameraController* controller = nullptr;
    GameObject* root = nullptr;
    Player* player = nullptr;
    PlayerSlider* slider = nullptr;
    CapsuleCollider* body = nullptr;
    Transform* parent = nullptr;
    Transform* follow = nullptr;
    PlayerCamera* host = nullptr;
};

// Used for all three points at once. A blend of equal poses is that same pose, so movement seen
// with it can't come from the size.
const Pose kSame{{1, 2, -3}, {10, 20, 0}};
const Pose kThin{{0, 2, -4}, {20, 0, 0}};
const Pose kMid{{0, 3, -6}, {25, 0, 0}};
const Pose kFat{{0, 5, -10}, {35, 0, 0}};
// Where the follow point rests at the starting size (the middle point is a control point).
const Vector3 kHalfway = SizeBlend(kThin.position, kMid.position, kFat.position, 0.5f);

TEST_F(CameraWorld, HostStartsNormalAndHandsTheControllerItsFollowPoint) {
    MakeSceneCamera();
    MakePlayer(kThin, kMid, kFat);
    Steps(1);
    EXPECT_EQ(host->currentState(), &host->normalState);
    EXPECT_EQ(controller->FollowPoint.Get(), follow);
}

// Here the player has already run a step when the controller appears, the reverse of the test
// above. The hand-over must not depend on which of the two exists first.
TEST_F(CameraWorld, ControllerMadeAfterThePlayerTakesItsFollowPoint) {
    MakePlayer(kThin, kMid, kFat);
    Steps(1);
    MakeSceneCamera();
    Steps(1);
    EXPECT_EQ(controller->FollowPoint.Get(), follow);
}

TEST_F(CameraWorld, EqualCameraPointsKeepTheFollowPointStillAtEverySize) {
    MakeSceneCamera();
    MakePlayer(kSame, kSame, kSame);
    Steps(2);
    for (float size : {0.0f, 0.3f, 1.0f, 0.5f}) {
        slider->ForceSlider(size);
        // Checked after each of the 25 frames, not just at the end, so a short excursion that
        // eases back would fail too.
        for (int i = 0; i < 25; ++i) {
            Steps(1);
            EXPECT_NEAR(Vector3::Distance(follow->localPosition(), kSame.position), 0.0f, 1e-5f) << "size " << size;
            EXPECT_NEAR(Quaternion::Angle(follow->localRotation(), Quaternion::Euler(kSame.euler)), 0.0f, 0.01f);
        }
    }
}

TEST_F(CameraWorld, SizeChangeEasesTheFollowPointAndFieldOfViewWithoutJumping) {
    MakeSceneCamera();
    camera->fieldOfView = 60;
    MakePlayer(kThin, kMid, kFat);
    // The follow point starts at the middle point's pose but rests at kHalfway, so it gets three
    // seconds to settle. Without that, the distances measured below would include leftover
    // movement.
    Steps(150);
    ASSERT_NEAR(Vector3::Distance(follow->localPosition(), kHalfway), 0.0f, 1e-4f);

    slider->ForceSlider(1.0f);
    // Measured after the size change but before a step, so these are the full distances still to
    // cover: to the fat pose and to the MaxFOV of 80.
    float gap = Vector3::Distance(follow->localPosition(), kFat.position);
    float fovGap = 80.0f - camera->fieldOfView;
    const float firstGap = gap;
    for (int i = 0; i < 10; ++i) {
        Steps(1);
        const float g = Vector3::Distance(follow->localPosition(), kFat.position);
        const float f = 80.0f - camera->fieldOfView;
        // The position must come strictly closer in each frame, while the field of view may stand
        // still for a frame but never turn back.
        EXPECT_LT(g, gap) << "frame " << i;
        EXPECT_GT(g, 0.0f) << "frame " << i;  // still on its way: no snap
        EXPECT_LE(f, fovGap) << "frame " << i;
        EXPECT_GT(f, 0.0f) << "frame " << i;
        // One frame may cover less than half of the way. This tells real easing from a jump that
        // merely stops short of the goal.
        if (i == 0) {
            EXPECT_GT(g, 0.5f * firstGap);
        }
        gap = g;
        fovGap = f;
    }
    Steps(150);
    EXPECT_NEAR(Vector3::Distance(follow->localPosition(), kFat.position), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(follow->localRotation(), Quaternion::Euler(kFat.euler)), 0.0f, 0.1f);
    EXPECT_NEAR(camera->fieldOfView, 80.0f, 0.01f);
}

TEST_F(CameraWorld, FixedPointDetachesKeepingThePoseAndNormalReattaches) {
    MakeSceneCamera();
    MakePlayer(kThin, kMid, kFat);
    Steps(2);
    GameObject* spot = Make("Spot");
    spot->transform()->SetPosition({10, 4, 0});
    spot->transform()->SetEulerAngles({0, 90, 0});
    // Taken in world space, because detaching changes the parent and with it the local pose, while
    // the visible position must stay the same.
    const Vector3 before = follow->position();

    host->TransitionToFixedPoint(spot->transform());
    EXPECT_EQ(host->currentState(), &host->fixedState);
    EXPECT_EQ(follow->parent(), nullptr);
    EXPECT_NEAR(Vector3::Distance(follow->position(), before), 0.0f, 1e-5f);

    // Were the follow point still a child, this move would carry it 50 along z. Detached, it has
    // to end at the spot, whose z is 0.
    root->transform()->SetPosition({0, 0, 50});  // the character runs on, the camera does not follow it
    Steps(200);
    EXPECT_NEAR(Vector3::Distance(follow->position(), spot->transform()->position()), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(follow->rotation(), spot->transform()->rotation()), 0.0f, 0.1f);

    host->ResetToNormal();
    EXPECT_EQ(follow->parent(), parent);
    // Reattaching keeps the world pose as well. With the root now at z 50, the local position
    // starts near (10, 4, -50) and then eases back to the resting pose, so the camera doesn't jump
    // on return.
    EXPECT_NEAR(Vector3::Distance(follow->position(), spot->transform()->position()), 0.0f, 1e-3f);
    Steps(200);
    EXPECT_NEAR(Vector3::Distance(follow->localPosition(), kHalfway), 0.0f, 1e-3f);
}

// A high factor means slow movement. Both factors begin at StartFactor and fall to MoveSpeed and
// RotationSpeed, 5 and 8 here, so the camera drifts off gently and then tightens its hold on the
// seat.
TEST_F(CameraWorld, CarCamStartsSluggishAndItsFactorsEaseToTheirValues) {
    MakeSceneCamera();
    MakePlayer(kThin, kMid, kFat);
    Steps(2);
    GameObject* seat = Make("Seat");
    seat->transform()->SetPosition({0, 3, 30});
    host->carCam.cameraPoint = seat->transform();
    host->carCam.MoveSpeed = 5;
    host->carCam.RotationSpeed = 8;

    for (int round = 0; round < 2; ++round) {  // every switch onto the car starts over
        host->SetState(&host->carCam);
        EXPECT_FLOAT_EQ(host->carCam.targetMoveSpeed(), PlayerCamera_CarCam::StartFactor);
        EXPECT_FLOAT_EQ(host->carCam.targetRotationSpeed(), PlayerCamera_CarCam::StartFactor);
        const Vector3 start = follow->position();
        Step(1, 1.0f / 60);
        EXPECT_GT(host->carCam.targetMoveSpeed(), 150.0f);
        // At factor ~200 the point creeps: a few centimetres of a 30 m gap.
        EXPECT_LT(Vector3::Distance(follow->position(), start), 0.5f);
        float last = host->carCam.targetMoveSpeed();
        // Ninety frames are 1.5 seconds. The move factor may never rise again, and neither factor
        // may drop below its final value on the way.
        for (int i = 0; i < 90; ++i) {
            Step(1, 1.0f / 60);
            EXPECT_LE(host->carCam.targetMoveSpeed(), last);
            EXPECT_GE(host->carCam.targetMoveSpeed(), 5.0f);
            EXPECT_GE(host->carCam.targetRotationSpeed(), 8.0f);
            last = host->carCam.targetMoveSpeed();
            if (i == 17) {
                EXPECT_LT(last, 40.0f);  // 0.3 s in: most of the way there
            }
        }
        EXPECT_NEAR(host->carCam.targetMoveSpeed(), 5.0f, 0.05f);
        EXPECT_NEAR(host->carCam.targetRotationSpeed(), 8.0f, 0.05f);
        // Leaving the car state makes the next SetState a real switch. The second round then
        // starts with factors near 5 and 8 and proves that they are set back to StartFactor.
        host->ResetToNormal();
    }
}

TEST_F(CameraWorld, ControllerFollowsUntilTheRunEndsThenStaysPut) {
    MakeSceneCamera({0, 0, 0});
    GameObject* target = Make("Target");
    target->transform()->SetPosition({0, 0, 10});
    // No player exists in this test, so the follow point is assigned by hand.
    controller->FollowPoint = target->transform();
    Steps(60);
    EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), {0, 0, 10}), 0.0f, 0.01f);

    // The message is queued, not delivered on the spot, so the controller learns of the end of the
    // run during the next step.
    Msg::Queue<Game_GameEnded>(1, false, std::string("Fell"));
    Steps(1);
    EXPECT_FALSE(controller->activated());
    const Vector3 frozen = camera->transform()->position();
    // The target moves on by a metre along x and z per step, so a controller still following would
    // show it. The comparison below is exact because even slight easing would be wrong.
    for (int i = 0; i < 30; ++i) {
        target->transform()->SetPosition({float(i), 0, 10.0f + i});
        Steps(1);
    }
    EXPECT_EQ(camera->transform()->position(), frozen);
}

TEST_F(CameraWorld, DestroyedHostIsNoLongerToldOfSizeChanges) {
    MakeSceneCamera();
    MakePlayer(kThin, kMid, kFat);
    Steps(2);
    Object::Destroy(host);
    // The step lets the destruction go through before the size changes.
    Steps(1);
    // 33 lies outside the 50 to 80 range set up for the host, so a field of view written by the
    // size blend would be noticed.
    camera->fieldOfView = 33;
    slider->ForceSlider(1.0f);  // would reach into the destroyed state (caught under ASan)
    Steps(5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 33.0f);
}

// --- zones --------------------------------------------------------------------------------

enum class Expect { Normal, MinCloseUp, TopCloseUp, Fixed, Car };

// Starts each zone test with a complete scene that has run two steps, so the host is already in
// its normal state when a zone is entered.
class CameraZoneWorld : public CameraWorld {
protected:
    void SetUp() override {
        CameraWorld::SetUp();
        MakeSceneCamera();
        MakePlayer(kThin, kMid, kFat);
        Steps(2);
    }
    // Lets the case tables name a state without holding a pointer into the host. The switch has no
    // default, so a compiler can warn when a new value is left out; the null return is for values
    // outside the enum.
    PlayerCamera_Base* StateOf(Expect e) {
        switch (e) {
            case Expect::Normal: return &host->normalState;
            case Expect::MinCloseUp: return &host->minCloseUp;
            case Expect::TopCloseUp: return &host->topCloseUp;
            case Expect::Fixed: return &host->fixedState;
            case Expect::Car: return &host->carCam;
        }
        return nullptr;
    }
    template <class Z>
    Z* Zone(const std::string& name) {
        // The zone sits 20 m from the player at the origin. Tests call OnTriggerEnter and
        // OnTriggerExit themselves instead of moving the player into it.
        GameObject* g = Make(name);
        g->transform()->SetPosition({20, 0, 0});
        return g->AddComponent<Z>();
    }
    // Returns the base pointer so that one member function pointer type fits each zone class in
    // the case table.
    template <class Z>
    Camera_ChangeCamera* MakeZone(const std::string& name) {
        return Zone<Z>(name);
    }
};

TEST_F(CameraZoneWorld, EachZoneSwitchesOnEnterAndOnLeave) {
    struct Case {
        const char* name;
        Camera_ChangeCamera* (CameraZoneWorld::*make)(const std::string&);
        Expect onEnter, onLeave;
    };
    using W = CameraZoneWorld;
    const Case cases[] = {
        {"ToFixed", &W::MakeZone<Camera_ChangeCameraToFixed>, Expect::Fixed, Expect::Normal},
        {"ToFixedCar", &W::MakeZone<Camera_ChangeCameraToFixedCar>, Expect::Fixed, Expect::Car},
        {"CloseUpToThird", &W::MakeZone<Camera_ChangeCloseUpToThird>, Expect::MinCloseUp, Expect::Normal},
        {"TopCloseUpToThird", &W::MakeZone<Camera_ChangeTopCloseUpToThird>, Expect::TopCloseUp, Expect::Normal},
        {"ToThird", &W::MakeZone<Camera_ChangeToThird>, Expect::Normal, Expect::Normal},
    };
    for (const Case& c : cases) {
        // The host starts in a state the zone is not expected to pick; otherwise an enter that
        // does nothing would pass. The top close-up zone therefore starts from the fixed state.
        host->SetState(&host->topCloseUp);
        if (c.onEnter == Expect::TopCloseUp) host->SetState(&host->fixedState);
        Camera_ChangeCamera* zone = (this->*c.make)(c.name);
        zone->OnTriggerEnter(*body);
        EXPECT_EQ(host->currentState(), StateOf(c.onEnter)) << c.name << " enter";
        // No row expects the fixed state on leaving, so a leave without effect would be caught.
        host->SetState(&host->fixedState);  // whatever runs meanwhile, leaving decides
        zone->OnTriggerExit(*body);
        EXPECT_EQ(host->currentState(), StateOf(c.onLeave)) << c.name << " leave";
        host->ResetToNormal();
    }
}

TEST_F(CameraZoneWorld, ZonesIgnoreCollidersNotTaggedPlayer) {
    GameObject* rock = Make("Rock");
    auto* rockCollider = rock->AddComponent<CapsuleCollider>();
    auto* zone = Zone<Camera_ChangeCloseUpToThird>("CloseUp");
    zone->OnTriggerEnter(*rockCollider);
    EXPECT_EQ(host->currentState(), &host->normalState);
    // Leaving this zone would switch to normal, so the second half starts from another state to
    // make a wrong switch visible.
    host->SetState(&host->topCloseUp);
    zone->OnTriggerExit(*rockCollider);
    EXPECT_EQ(host->currentState(), &host->topCloseUp);
}

TEST_F(CameraZoneWorld, LeavingACloseUpInsideAnotherZoneGoesBackToNormal) {
    auto* closeUp = Zone<Camera_ChangeCloseUpToThird>("CloseUp");
    auto* fixed = Zone<Camera_ChangeCameraToFixed>("Fixed");
    fixed->CamPoint = Make("CamPoint")->transform();
    closeUp->OnTriggerEnter(*body);
    fixed->OnTriggerEnter(*body);
    ASSERT_EQ(host->currentState(), &host->fixedState);
    // The player is still inside the fixed zone, but the last trigger call decides: there is no
    // stack of zones to fall back on.
    closeUp->OnTriggerExit(*body);
    EXPECT_EQ(host->currentState(), &host->normalState);
}

TEST_F(CameraZoneWorld, FixedZonesDragTheirBasePointAfterThePlayerAtTwoMetresPerSecond) {
    // The player stands at the origin. The diagonal base is 50 m away along (0, 0.6, 0.8), so 2 m
    // of travel takes off (0, 1.2, 1.6) and leaves (0, 28.8, 38.4). The close one has 0.5 m to go
    // and must stop there.
    struct Case {
        const char* name;
        Vector3 base;
        Vector3 afterOneSecond;
    };
    const Case cases[] = {
        {"far", {20, 0, 0}, {18, 0, 0}},
        {"diagonal", {0, 30, 40}, {0, 28.8f, 38.4f}},
        {"close", {0.5f, 0, 0}, {0, 0, 0}},  // reached exactly, no overshoot
    };
    for (bool car : {false, true}) {
        for (const Case& c : cases) {
            GameObject* base = Make("Base");
            base->transform()->SetPosition(c.base);
            Camera_ChangeCamera* zone = nullptr;
            // The concrete type is kept just long enough to set its points; the rest runs through
            // the base pointer for both kinds. CamPoint is a child of BasePoint, so it is dragged
            // along.
            if (car) {
                auto* z = Zone<Camera_ChangeCameraToFixedCar>("CarZone");
                z->BasePoint = base->transform();
                z->CamPoint = Make("CamPoint", base->transform())->transform();
                zone = z;
            } else {
                auto* z = Zone<Camera_ChangeCameraToFixed>("Zone");
                z->BasePoint = base->transform();
                z->CamPoint = Make("CamPoint", base->transform())->transform();
                zone = z;
            }
            zone->OnTriggerEnter(*body);
            Step(60, 1.0f / 60);
            EXPECT_NEAR(Vector3::Distance(base->transform()->position(), c.afterOneSecond), 0.0f, 1e-3f)
                << c.name << (car ? " car" : "");
            zone->OnTriggerExit(*body);
            const Vector3 left = base->transform()->position();
            Step(30, 1.0f / 60);
            EXPECT_EQ(base->transform()->position(), left) << c.name << ": stops once left";
            // Removed before the next case, so that an old zone can't act on the host or the
            // player any more.
            Object::Destroy(zone->gameObject());
            Steps(1);
        }
    }
}

TEST_F(CameraZoneWorld, FixedZoneEasesTheFieldOfViewAndTheCarZoneMovesItLinearly) {
    auto* smooth = Zone<Camera_ChangeCameraToFixed>("Zone");
    smooth->ChangeFOV = true;
    smooth->TargetFOV = 80;
    // No base point is assigned in this test, so dragging is switched off and just the field of
    // view is at work.
    smooth->MoveBasePoint = false;
    camera->fieldOfView = 60;
    smooth->OnTriggerEnter(*body);
    Step(1, 1.0f / 60);
    EXPECT_GT(camera->fieldOfView, 60.0f);
    EXPECT_LT(camera->fieldOfView, 62.0f);
    Step(180, 1.0f / 60);
    EXPECT_NEAR(camera->fieldOfView, 80.0f, 0.05f);
    // The first zone is left before the second is entered, so that they don't both write the
    // camera's field of view.
    smooth->OnTriggerExit(*body);

    auto* linear = Zone<Camera_ChangeCameraToFixedCar>("CarZone");
    linear->ChangeFOV = true;
    linear->TargetFOV = 40;
    linear->MoveBasePoint = false;
    camera->fieldOfView = 60;
    linear->OnTriggerEnter(*body);
    Step(30, 1.0f / 60);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.01f);  // 20 degrees a second
    // Sixty frames would allow another 20 degrees, but 10 remain. The value must stop at exactly
    // 40 and not run past it.
    Step(60, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

}  // namespace
}  // namespace heft::test
